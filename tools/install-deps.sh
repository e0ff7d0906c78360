#!/usr/bin/env bash
# Installs the Debian 12 packages the program needs to build (and, with --test, to test).
# Only what is missing is installed; through sudo when not root.
set -euo pipefail

packages=(cmake make g++ qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools libgl-dev qt6-qpa-plugins
          fonts-dejavu-core fonts-noto-core)
if [[ ${1:-} == --test ]]; then
    packages+=(xvfb xauth xdotool openbox x11-utils x11-xserver-utils imagemagick weston xwayland qt6-wayland
               dbus dbus-x11 at-spi2-core python3 python3-pyatspi orca speech-dispatcher espeak-ng python3-speechd
               desktop-file-utils appstream dpkg-dev lintian file
               clang libclang-rt-14-dev clang-format clang-tidy valgrind libgif-dev)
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
