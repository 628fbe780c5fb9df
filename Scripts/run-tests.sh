#!/usr/bin/env bash
# Installs, then builds and runs every test (the C++ suites, one CTest entry per test case, and
# the Python end-to-end suite inside the headless editor) twice: with AddressSanitizer and
# UndefinedBehaviorSanitizer, then optimised (RelWithDebInfo, no sanitizers), where faults that
# only the optimiser brings out show.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/Scripts/install-deps.sh"
JOBS="$(nproc)"
FAILED=0
# Builds one configuration and runs its tests; a failure is reported after both have run.
run()
{
  local BUILD="$1"
  shift
  cmake -S "$ROOT" -B "$BUILD" -G Ninja "$@"
  cmake --build "$BUILD"
  (cd "$BUILD" && ctest --output-on-failure --timeout 900 -j "$JOBS") || FAILED=1
}
run "$ROOT/build-tests" -DCMAKE_BUILD_TYPE=Debug -DKESTRIX_TESTS=ON -DKESTRIX_SANITIZE=ON -DKESTRIX_BENCHMARKS=ON
run "$ROOT/build-tests-optimised" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRIX_TESTS=ON -DKESTRIX_SANITIZE=OFF
exit "$FAILED"
