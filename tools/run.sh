#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTAMBERLO_BUILD_TESTS=OFF -DTAMBERLO_BUILD_BENCH=OFF >/dev/null
cmake --build build-release -j"$(nproc)" --target cv-tamberlo
exec build-release/cv-tamberlo
