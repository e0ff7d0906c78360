#!/usr/bin/env bash
# Installs what is missing, builds in Release with the tests and runs every test through CTest,
# headless (widget tests offscreen; the tests that need a display start their own Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --test
build=${TAMBERLO_BUILD_DIR:-build-test}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAMBERLO_WERROR=ON ${TAMBERLO_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" ${TAMBERLO_CTEST_ARGS:-}
