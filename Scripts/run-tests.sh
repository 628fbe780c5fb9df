#!/usr/bin/env bash
# Installs, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every
# test: the C++ suites and the Python end-to-end suite inside the headless editor.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/Scripts/install-deps.sh"
BUILD="$ROOT/build-tests"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTRIX_SANITIZE=ON -DKESTRIX_BENCHMARKS=ON
cmake --build "$BUILD"
cd "$BUILD"
ctest --output-on-failure --timeout 900
