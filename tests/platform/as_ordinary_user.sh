#!/usr/bin/env bash
# Runs a test program as an ordinary user (nobody) when started as root: root ignores the file
# permissions that some cases are about. Started as any other user, the plain run covers them.
#   as_ordinary_user.sh <test program>
set -uo pipefail
program=$1
if ((EUID != 0)); then echo "SKIP: not root; the plain run is already an ordinary user's"; exit 77; fi
command -v setpriv >/dev/null || { echo "SKIP: setpriv is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/"
chown -R 65534:65534 "$work"
chmod 755 "$work"
cd "$work"
setpriv --reuid=65534 --regid=65534 --clear-groups \
    env HOME="$work" TMPDIR="$work" XDG_RUNTIME_DIR="$work" "./$(basename "$program")"
