#!/usr/bin/env bash
# The editor's start-up as whole processes: `kestrix-editor <project> -ExecutePythonScript=pass`
# against a bare `python3 -c pass` of the Python the editor embeds, on a project that has started
# once before. Both commands are timed by hyperfine in interleaved rounds (warm-up runs first in
# each round, the order of the two commands alternating from round to round), so that a change in
# the machine's load weighs on both alike. Prints the medians over every timed run and their
# ratio; the target is at most 2.
#
#   Benchmarks/StartupBenchmark.sh [build folder, default build-release]
#
# The build folder is configured and built as a Release build of the editor. Prefix the command
# with `taskset -c 0,1` to pin both programs to the same cores.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(realpath -m "${1:-$ROOT/build-release}")"
ROUNDS="${KESTRIX_STARTUP_ROUNDS:-10}"
RUNS_PER_ROUND="${KESTRIX_STARTUP_RUNS:-5}"
"$ROOT/Scripts/install-deps.sh"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$BUILD" --target kestrix-editor > /dev/null
EDITOR="$BUILD/bin/kestrix-editor"
PYTHON="$(sed -n 's/^Python3_EXECUTABLE:[A-Z]*=//p' "$BUILD/CMakeCache.txt")"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
# The first start copies the default content into the project; the measured ones find it there.
"$EDITOR" "$WORK/Project" -Quiet > /dev/null

EDITOR_COMMAND="$EDITOR $WORK/Project -ExecutePythonScript=pass"
PYTHON_COMMAND="$PYTHON -c pass"
for ((Round = 0; Round < ROUNDS; ++Round)); do
  if ((Round % 2 == 0)); then Commands=("$EDITOR_COMMAND" "$PYTHON_COMMAND"); else Commands=("$PYTHON_COMMAND" "$EDITOR_COMMAND"); fi
  hyperfine --shell=none --style=none --warmup 2 --runs "$RUNS_PER_ROUND" --export-json "$WORK/round-$Round.json" "${Commands[@]}" > /dev/null 2>&1 \
    || { echo "hyperfine failed on: ${Commands[*]}" >&2; exit 1; }
done

"$PYTHON" - "$EDITOR_COMMAND" "$WORK"/round-*.json <<'EOF'
import json, statistics, sys
editor_command, rounds = sys.argv[1], sys.argv[2:]
times = {"editor": [], "python": []}
for path in rounds:
    for result in json.load(open(path))["results"]:
        times["editor" if result["command"] == editor_command else "python"] += result["times"]
editor, python = statistics.median(times["editor"]), statistics.median(times["python"])
ratio = editor / python
print(f"Start-up: editor {editor * 1000:.1f} ms, python {python * 1000:.1f} ms (medians of {len(times['editor'])} runs each), "
      f"ratio {ratio:.2f} (target at most 2: {'met' if ratio <= 2 else 'missed'})")
EOF
