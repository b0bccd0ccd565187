#!/bin/sh
# Renders every picture the program shows into content/Beeld, Beeld3, Beeld4 and Beeld5.
# Needs Debian's stellarium-data, python3-numpy, python3-pil and python3-scipy.
set -e
hier=$(dirname "$0")
doel=${1:-"$hier/../../content"}
/usr/bin/python3 "$hier/ruimte.py" "$doel"
/usr/bin/python3 "$hier/tekeningen.py" "$doel"
