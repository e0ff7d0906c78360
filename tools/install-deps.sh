#!/usr/bin/env bash
# Installs the Debian 12 packages the program needs to build (and, with --test, to test).
# Only what is missing is installed (install-packages.sh).
set -euo pipefail

packages=(cmake make g++ qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools libgl-dev libxcb1-dev
          qt6-qpa-plugins fonts-dejavu-core fonts-noto-core)
if [[ ${1:-} == --test ]]; then
    packages+=(xvfb xauth xdotool openbox x11-utils x11-xserver-utils imagemagick weston xwayland qt6-wayland
               dbus dbus-x11 at-spi2-core python3 python3-pyatspi orca speech-dispatcher espeak-ng python3-speechd
               desktop-file-utils appstream dpkg-dev lintian file
               clang libclang-rt-14-dev clang-format clang-tidy valgrind libgif-dev)
fi

exec "$(dirname "$0")/install-packages.sh" "${packages[@]}"
