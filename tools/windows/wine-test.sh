#!/usr/bin/env bash
# Runs one cross-built Windows test program under Wine, in a Wine prefix made for it alone and
# removed afterwards, so that nothing a test leaves in its registry or files reaches another.
# CTest's emulator for the Windows build:
#   wine-test.sh --path DIR[:DIR...] PROGRAM.exe ARGS...
# where the folders are searched for DLLs (Qt's and the MinGW runtime's).
set -euo pipefail
[[ $1 == --path ]] || { echo "usage: $0 --path DIRS PROGRAM ARGS..." >&2; exit 2; }
dirs=$2
shift 2
winepath=
IFS=: read -ra folders <<<"$dirs"
for folder in "${folders[@]}"; do winepath+="${winepath:+;}Z:${folder//\//\\}"; done

# Wine makes even a Qt program on the offscreen platform a few windows of its own (the event
# dispatcher's, its desktop's): it needs an X display, a private one with its own cookie.
coproc DESK { exec python3 "$(dirname "$0")/../xdesk.py"; }
desk_pid=$DESK_PID
IFS= read -r line <&"${DESK[0]}" || { echo "wine-test: no X display could be started" >&2; exit 1; }
IFS=$'\t' read -r display xauthority <<<"$line"
export "$display" "$xauthority"

prefix=$(mktemp -d "${TMPDIR:-/tmp}/cv-tamberlo-wine.XXXXXX")
export WINEPREFIX=$prefix WINEARCH=win64 WINEPATH=$winepath
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
    local input=${DESK[1]}
    exec {input}>&- # the desk ends when its input closes
    wait "$desk_pid" 2>/dev/null || true
}
trap cleanup EXIT
# Two fresh prefixes starting at once can trip over Wine's shared socket folder: the prefix is
# made again when its first start fails, and a failure is told, never silent.
booted=
for attempt in 1 2 3; do
    if wineboot -i >"$prefix/boot.log" 2>&1 && wineserver -w; then
        booted=yes
        break
    fi
    wineserver -k 2>/dev/null || true
    echo "wine-test: the Wine prefix did not start (try $attempt)" >&2
done
[[ -n $booted ]] || { tail -n 20 "$prefix/boot.log" >&2; exit 1; }
# QtTest's output to standard output is lost between the Windows program and the pipe CTest
# reads: it is written to a file and shown from there.
program=$1
shift
log=$prefix/test-output.txt
status=0
wine "$program" -o "Z:${log//\//\\},txt" "$@" || status=$?
[[ -f $log ]] && cat "$log"
exit "$status"
