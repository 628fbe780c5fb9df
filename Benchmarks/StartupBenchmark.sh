#!/usr/bin/env bash
# The editor's start-up as whole processes: `kestrix-editor <project> -ExecutePythonScript=pass`
# against a bare `python3 -c pass` of the Python the editor embeds, both in one hyperfine run
# (warm-up runs first), on a project that has started once before. Prints the medians and their
# ratio; the target is at most 2.
#
#   Benchmarks/StartupBenchmark.sh [build folder, default build-release]
#
# The build folder is configured and built as a Release build of the editor. Prefix the command
# with `taskset -c 0,1` to pin both programs to the same cores.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(realpath -m "${1:-$ROOT/build-release}")"
RUNS="${KESTRIX_STARTUP_RUNS:-40}"
"$ROOT/Scripts/install-deps.sh"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$BUILD" --target kestrix-editor > /dev/null
EDITOR="$BUILD/bin/kestrix-editor"
PYTHON="$(sed -n 's/^Python3_EXECUTABLE:[A-Z]*=//p' "$BUILD/CMakeCache.txt")"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
# The first start copies the default content into the project; the measured ones find it there.
"$EDITOR" "$WORK/Project" -Quiet > /dev/null

hyperfine --shell=none --warmup 5 --runs "$RUNS" --export-json "$WORK/times.json" \
  "$EDITOR $WORK/Project -ExecutePythonScript=pass" "$PYTHON -c pass"

"$PYTHON" - "$WORK/times.json" <<'EOF'
import json, sys
editor, python = json.load(open(sys.argv[1]))["results"]
ratio = editor["median"] / python["median"]
print(f"Start-up: editor {editor['median'] * 1000:.0f} ms, python {python['median'] * 1000:.0f} ms (medians), "
      f"ratio {ratio:.2f} (target at most 2: {'met' if ratio <= 2 else 'missed'})")
EOF
