#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (Core, Gui, Widgets and Test, the windows platform plugin and the
# Windows styles) from Debian's own qt6-base source, at the version of the host's Qt tools, and
# keeps the result in a cache folder that later runs reuse. A build tool, never part of the
# product. Prints the Qt prefix on its last line.
#
# The source is fetched with apt-get source from a private deb-src list, with apt's state in a
# folder of our own, so that the machine's apt set-up is left as it was.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)

version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)   # e.g. 6.4.2+dfsg-10
upstream=${version%%+*}
# A change to how Qt is built (this script, the toolchain file) builds it again.
recipe=$(cat "$0" "$here/cmake/mingw-w64-x86_64.cmake" | sha256sum | cut -c1-12)
cache=${TAMBERLO_WINDOWS_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cv-tamberlo-build}/qt-$version-mingw-x86_64-$recipe
prefix=$cache/qt
if [[ -f $prefix/.built ]]; then
    echo "Qt for Windows: reusing $prefix" >&2
    echo "$prefix"
    exit 0
fi

work=$cache/work
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/source"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    >"$work/apt/sources.list"
apt=(apt-get -q
     -o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
     -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt"
     -o Dir::Cache::Archives="$work/apt/archives" -o Debug::NoLocking=true
     -o APT::Sandbox::User="$(id -un)")
"${apt[@]}" update >&2
(cd "$work/source" && "${apt[@]}" source --only-source "qt6-base=$version" >&2)
src=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name "qt6-base-*" | head -n1)
[[ -d $src ]] || { echo "qt6-base source was not unpacked" >&2; exit 1; }

# Tablet support is off: Debian's source leaves out the wintab headers it needs.
cmake -S "$src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF \
    -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_sql_sqlite=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_md4c=OFF >"$work/configure.log" 2>&1 ||
    { tail -n 40 "$work/configure.log" >&2; exit 1; }
# Qt's own sources warn a lot under MinGW: the log is kept, and shown when the build fails.
echo "Qt for Windows: building $upstream from Debian's source (about 1,100 files)" >&2
nice -n 10 cmake --build "$work/build" -j"$(nproc)" >"$work/build.log" 2>&1 ||
    { grep -B2 -A20 -m3 'FAILED:' "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail -n 40 "$work/install.log" >&2; exit 1; }
echo "$upstream ($version, Debian qt6-base)" >"$prefix/.built"
rm -rf "$work"
echo "$prefix"
