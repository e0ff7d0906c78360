#!/usr/bin/env bash
# Runs the Windows build's end-to-end test under Wine on the artefacts of tools/build-windows.sh:
# the installer (and the portable zip beside it, which e2e_wine.py finds itself).
#   run_e2e_wine.sh [build folder (build-windows)] [screenshot folder (<build folder>/wine-screenshots)]
# Exit status: 0 all passed, 1 a check failed, 77 Wine or an X tool is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(readlink -f "${1:-$here/../../build-windows}")
shots=${2:-$build/wine-screenshots}

setup=$(find "$build" -maxdepth 1 -name 'cv-tamberlo-*-setup.exe' | sort | tail -n1)
[[ -n $setup ]] || { echo "FAIL: no cv-tamberlo-*-setup.exe in $build"; exit 1; }

# The test makes its own display, home and Wine prefix; nothing of the caller's may leak in.
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY WINEPREFIX WINEARCH WINEDLLOVERRIDES WINESERVER
exec /usr/bin/python3 "$here/e2e_wine.py" "$setup" "$shots"
