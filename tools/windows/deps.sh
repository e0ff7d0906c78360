#!/usr/bin/env bash
# Installs the Debian 12 packages the Windows build needs (and, with --test, its tests under Wine).
# Only what is missing is installed; through sudo when not root.
set -euo pipefail

packages=(cmake ninja-build dpkg-dev g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
          qt6-base-dev-tools qt6-l10n-tools nsis zip)
if [[ ${1:-} == --test ]]; then
    packages+=(wine wine64 xvfb xauth xdotool x11-utils xclip openbox imagemagick python3 unzip)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
((${#missing[@]} == 0)) && exit 0

sudo=()
if ((EUID != 0)); then sudo=(sudo); fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
