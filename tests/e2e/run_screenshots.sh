#!/usr/bin/env bash
# Screenshots of every window in Hindi, at scale 1 and 2, for a person to look at; the test fails
# when a window could not be reached or shot.
#   run_screenshots.sh <path to cv-tamberlo> <output folder>
set -euo pipefail
program=$(readlink -f "$1")
out=$2
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool xmodmap import openbox xprop; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
export LC_ALL=C.UTF-8 LANG=C.UTF-8 # for xdotool; the program gets its own locale
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
rm -rf "$out"
for scale in 1 2; do
    /usr/bin/python3 "$here/../../tools/screenshots.py" "$program" "$out/hindi-scale$scale" --wm \
        --scale "$scale" --lang hi_IN.UTF-8 --name $'\u092e\u0940\u0930\u093e'
    shots=$(find "$out/hindi-scale$scale" -name '*.png' -size +1k | wc -l)
    [[ $shots == 6 ]] || { echo "FAIL: $shots of 6 windows shot at scale $scale"; exit 1; }
done
echo "PASS: every window shot in Hindi at scale 1 and 2, in $out"
