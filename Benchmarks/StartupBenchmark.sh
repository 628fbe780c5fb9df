#!/usr/bin/env bash
# The editor's start-up as whole processes: `kestrix-editor <project> -ExecutePythonScript=pass`
# against a bare `python3 -c pass` of the Python the editor embeds, on a project that has started
# once before; then the same editor start on a copy of that project whose Saved folder also holds
# many files of no concern to the editor (KESTRIX_STARTUP_UNRELATED_FILES, default 100,000) against
# the start on the project as it is. Each pair of commands is timed by hyperfine in interleaved
# rounds (warm-up runs first in each round, the order of the two commands alternating from round to
# round), so that a change in the machine's load weighs on both alike. Prints the medians over every
# timed run and their ratio; the targets are at most 2 against Python and at most 1.1 among the
# unrelated files.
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
UNRELATED_FILES="${KESTRIX_STARTUP_UNRELATED_FILES:-100000}"
"$ROOT/Scripts/install-deps.sh"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$BUILD" --target kestrix-editor > /dev/null
EDITOR="$BUILD/bin/kestrix-editor"
PYTHON="$(sed -n 's/^Python3_EXECUTABLE:[A-Z]*=//p' "$BUILD/CMakeCache.txt")"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
# The first start copies the default content into the project; the measured ones find it there.
"$EDITOR" "$WORK/Project" -Quiet > /dev/null
cp -a "$WORK/Project" "$WORK/Crowded"
mkdir -p "$WORK/Crowded/Saved/Unrelated"
(cd "$WORK/Crowded/Saved/Unrelated" && seq -f "file%.0f.txt" 1 "$UNRELATED_FILES" | xargs touch)

# Compare <name> <target> <measured command> <baseline command>: interleaved rounds of the two,
# then their medians and ratio.
Compare()
{
  local Name="$1" Target="$2" Measured="$3" Baseline="$4" Round
  for ((Round = 0; Round < ROUNDS; ++Round)); do
    if ((Round % 2 == 0)); then Commands=("$Measured" "$Baseline"); else Commands=("$Baseline" "$Measured"); fi
    hyperfine --shell=none --style=none --warmup 2 --runs "$RUNS_PER_ROUND" --export-json "$WORK/$Name-round-$Round.json" "${Commands[@]}" > /dev/null 2>&1 \
      || { echo "hyperfine failed on: ${Commands[*]}" >&2; exit 1; }
  done
  "$PYTHON" - "$Name" "$Target" "$Measured" "$WORK/$Name"-round-*.json <<'EOF'
import json, statistics, sys
name, target, measured_command, rounds = sys.argv[1], float(sys.argv[2]), sys.argv[3], sys.argv[4:]
times = {"measured": [], "baseline": []}
for path in rounds:
    for result in json.load(open(path))["results"]:
        times["measured" if result["command"] == measured_command else "baseline"] += result["times"]
measured, baseline = statistics.median(times["measured"]), statistics.median(times["baseline"])
ratio = measured / baseline
print(f"{name}: {measured * 1000:.1f} ms against {baseline * 1000:.1f} ms (medians of {len(times['measured'])} runs each), "
      f"ratio {ratio:.2f} (target at most {target:g}: {'met' if ratio <= target else 'missed'})")
EOF
}

Compare "Start-up against Python" 2 "$EDITOR $WORK/Project -ExecutePythonScript=pass" "$PYTHON -c pass"
Compare "Start-up among $UNRELATED_FILES unrelated files" 1.1 "$EDITOR $WORK/Crowded -ExecutePythonScript=pass" "$EDITOR $WORK/Project -ExecutePythonScript=pass"
