#!/usr/bin/env bash
# Builds CV Tamberlo for 64-bit Windows on Debian 12, into build-windows/: the program, its setup
# program (cv-tamberlo-<version>-setup.exe) and a portable zip. Installs what is missing and
# builds Qt for Windows from Debian's source the first time (kept in a cache folder afterwards).
#   --test   also builds the unit and widget tests and runs them under Wine, then installs the
#            setup program into a fresh Wine prefix and uses the program there (tests/windows).
set -euo pipefail
cd "$(dirname "$0")/.."
testing=OFF
[[ ${1:-} == --test ]] && testing=ON

if [[ $testing == ON ]]; then tools/windows/deps.sh --test; else tools/windows/deps.sh; fi
qt=$(tools/windows/build-qt.sh | tail -n 1)

out=${TAMBERLO_WINDOWS_OUT:-build-windows}
build=$out/build
version=$(sed -n 's/^ *VERSION \([0-9][0-9.]*\)$/\1/p' CMakeLists.txt | head -n 1)
# Qt's toolchain file finds Qt and the host's tools; ours, chained to it, the MinGW compilers.
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DTAMBERLO_WERROR=ON -DTAMBERLO_BUILD_BENCH=OFF \
    -DTAMBERLO_BUILD_TESTS=$testing ${TAMBERLO_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"

stage=$build/stage
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" --strip >/dev/null
# The libraries come as they were built, symbols and all.
find "$stage" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
tools/windows/package.sh "$build" "$stage" "$out" "$version"

if [[ $testing == ON ]]; then
    (cd "$build" && ctest --output-on-failure -j"$(nproc)" ${TAMBERLO_CTEST_ARGS:-})
    tests/windows/run_e2e_wine.sh "$out" "$out/screenshots"
fi
