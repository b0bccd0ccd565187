#!/bin/sh
# Builds the Debian package from a copy of the source tree (without its tests), checks it with
# lintian and the desktop and AppStream validators, unpacks it into a scratch root and starts
# the unpacked program from an empty folder under Xvfb (start.sh). Everything it writes lies in
# one temporary folder, removed at the end.
#   pakket.sh <source folder>
set -eu
bron=$(cd "$1" && pwd)
hier=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fout() { echo "FOUT: $1"; exit 1; }

versie=$(dpkg-parsechangelog -l "$bron/debian/changelog" -S Version)
kopie="$tmp/sterrenpad-$versie"
mkdir "$kopie"
# The files git knows (committed or new, not ignored); without git, the tree minus build folders.
if git -C "$bron" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$bron" ls-files -z --cached --others --exclude-standard |
        tar -C "$bron" --null --ignore-failed-read -T - -cf - | tar -C "$kopie" -xf -
else
    tar -C "$bron" --exclude=./.git --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C "$kopie" -xf -
fi

# ccache keeps the package build fast when it is there; debhelper gives the build a HOME of its
# own, so the cache folder is named outright.
if command -v ccache >/dev/null 2>&1; then
    CCACHE_DIR=$(ccache -k cache_dir)
    CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$kopie" CCACHE_NOHASHDIR=1
    export CCACHE_DIR CMAKE_CXX_COMPILER_LAUNCHER CCACHE_BASEDIR CCACHE_NOHASHDIR
fi
echo "== dpkg-buildpackage"
begin=$(date +%s)
(cd "$kopie" && DEB_BUILD_OPTIONS="nocheck parallel=2" dpkg-buildpackage -us -uc -b >"$tmp/bouw.log" 2>&1) ||
    { tail -n 60 "$tmp/bouw.log"; fout "het pakket bouwt niet"; }
echo "gebouwd in $(($(date +%s) - begin)) s"
deb=$(ls "$tmp"/sterrenpad_"$versie"_*.deb)

echo "== lintian"
lintian --fail-on error,warning --info "$deb" || fout "lintian meldt fouten of waarschuwingen"

echo "== uitpakken"
wortel="$tmp/wortel"
dpkg -x "$deb" "$wortel"
# Every link inside the package is relative and leads to something in the package; only LICENSE
# points at Debian's own copy of the GPL.
find "$wortel" -type l | while read -r link; do
    doel=$(readlink "$link")
    case "$doel" in /*) fout "absolute link: ${link#"$wortel"} -> $doel" ;; esac
    [ "${link#"$wortel"}" = /usr/lib/sterrenpad/LICENSE ] && continue
    [ -e "$link" ] || fout "link leidt nergens heen: ${link#"$wortel"} -> $doel"
done
[ "$(readlink "$wortel/usr/lib/sterrenpad/LICENSE")" = ../../share/common-licenses/GPL-3 ] ||
    fout "LICENSE wijst niet naar de GPL van Debian"
for bestand in usr/lib/sterrenpad/sterrenpad usr/lib/sterrenpad/sterrenpad-media.so usr/bin/sterrenpad \
    usr/lib/sterrenpad/CREDITS \
    usr/lib/sterrenpad/Beeld2/sterren01.gif usr/lib/sterrenpad/Geluid/ballet.mid \
    usr/lib/sterrenpad/Geluid/klankbank.sf2 \
    usr/lib/sterrenpad/Data/woordenlijst.txt usr/lib/sterrenpad/Data/vragen.txt \
    usr/share/doc/sterrenpad/copyright \
    usr/share/icons/hicolor/scalable/apps/sterrenpad.svg usr/share/man/man6/sterrenpad.6.gz; do
    [ -e "$wortel/$bestand" ] || fout "ontbreekt in het pakket: /$bestand"
done

echo "== desktop-file-validate, appstreamcli"
uitvoer=$(desktop-file-validate "$wortel/usr/share/applications/sterrenpad.desktop") || fout "$uitvoer"
# A hint is not a fault: Education and Science are both main categories, as intended.
echo "$uitvoer" | grep -v ': hint: ' | grep . && fout "desktop-file-validate meldt iets"
appstreamcli validate --no-net "$wortel"/usr/share/metainfo/*.metainfo.xml || fout "appstreamcli keurt af"

echo "== starten onder Xvfb"
xvfb-run -a -s "-screen 0 1280x800x24" "$hier/start.sh" "$wortel" "$tmp"
