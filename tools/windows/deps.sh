#!/usr/bin/env bash
# Installs the Debian 12 packages the Windows build needs (and, with --test, its tests under Wine).
# Only what is missing is installed (install-packages.sh).
set -euo pipefail

# Qt's cross build takes its host tools from Debian's Qt, and finds them through the CMake files
# of qt6-base-dev (Qt6HostInfo).
packages=(cmake ninja-build dpkg-dev g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
          qt6-base-dev qt6-base-dev-tools qt6-l10n-tools nsis zip)
if [[ ${1:-} == --test ]]; then
    packages+=(wine wine64 xvfb xauth xdotool x11-utils xclip openbox imagemagick python3 unzip)
fi

exec "$(dirname "$0")/../install-packages.sh" "${packages[@]}"
