#!/usr/bin/env bash
# Runs the end-to-end test of the real program: e2e.py starts its own X display (tools/xdesk.py),
# session bus and accessibility bus; this script gives it a private home and the shared stand-in
# xdg-open (tests/doubles/bin) that records the addresses it is handed.
#   run_e2e.sh <path to cv-tamberlo> [bare|openbox|dark|wayland|hindi|orca]
set -euo pipefail
program=$(readlink -f "$1")
setup=${2:-bare}
here=$(cd "$(dirname "$0")" && pwd)

for tool in Xvfb dbus-daemon dbus-send xdotool xmodmap /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
needs=()
case $setup in
    openbox) needs=(openbox xprop) ;;
    wayland) needs=(weston weston-screenshooter Xwayland) ;;
    orca) needs=(orca speech-dispatcher espeak-ng openbox xprop) ;;
esac
for tool in "${needs[@]}"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
if [[ $setup == wayland ]] && ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null; then
    echo "SKIP: Qt's Wayland plugin (qt6-wayland) is not installed"; exit 77
fi

work=$(mktemp -d)
# E2E_KEEP=<folder>: the run's logs (Orca's debug log among them) are copied there for a look.
trap 'if [[ -n ${E2E_KEEP:-} ]]; then mkdir -p "$E2E_KEEP" && cp -r "$work"/*.txt "$E2E_KEEP"/ 2>/dev/null; fi; rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
# The stand-in xdg-open every whole-program test shares: it notes the addresses it is handed.
export PATH=$here/../doubles/bin:$PATH TAMBERLO_TEST_OPENED=$work/opened.txt
unset TAMBERLO_TEST_OPENER_FAILS BROWSER DEFAULT_BROWSER
export E2E_PROGRAM=$program E2E_OPENED=$work/opened.txt E2E_CONFIG=$work/config E2E_SETUP=$setup
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
unset QT_QPA_PLATFORM SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
export LANG=C.UTF-8 LC_ALL=C.UTF-8
locale=()
if [[ $setup == hindi ]]; then
    # The program reads its language from these; the C library need not know the locale (set
    # through env, so that this shell does not try to switch to it).
    locale=(LANG=hi_IN.UTF-8 LC_ALL=hi_IN.UTF-8 LANGUAGE=hi)
    export E2E_LANGUAGE=hi E2E_CATALOGUE=$here/../../translations/cv-tamberlo_hi.ts
fi
# In a sanitizer build, LeakSanitizer's own tracer crashes at exit while the accessibility bridge's
# D-Bus threads run; leaks are checked by every other test, so here only memory errors are.
if [[ -n ${ASAN_OPTIONS:-} ]]; then export ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0; fi

scenario=e2e.py
[[ $setup == wayland ]] && scenario=wayland.py
[[ $setup == orca ]] && scenario=heard.py
# Not exec: the trap above removes the private home (and keeps the logs if asked) afterwards.
status=0
env "${locale[@]}" /usr/bin/python3 "$here/$scenario" || status=$?
exit "$status"
