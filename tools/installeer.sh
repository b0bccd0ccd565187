#!/bin/sh
# Installs the Debian packages of debian-packages.txt that are not installed yet.
# Uses sudo when not run as root; does nothing when everything is there.
set -e
hier=$(cd "$(dirname "$0")/.." && pwd)
ontbrekend=""
for pakket in $(grep -v '^#' "$hier/debian-packages.txt"); do
    if ! dpkg-query -W -f='${Status}' "$pakket" 2>/dev/null | grep -q "install ok installed"; then
        ontbrekend="$ontbrekend $pakket"
    fi
done
[ -z "$ontbrekend" ] && exit 0
echo "Installing:$ontbrekend"
als_root=""
[ "$(id -u)" -ne 0 ] && als_root="sudo"
export DEBIAN_FRONTEND=noninteractive
$als_root apt-get update
# shellcheck disable=SC2086
$als_root apt-get install -y --no-install-recommends $ontbrekend
