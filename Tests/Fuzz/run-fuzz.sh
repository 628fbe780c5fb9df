#!/bin/sh
# Builds every fuzz target of this folder (each *Fuzz.cpp) with clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer, then runs each one for a bounded time. Not part of the regular
# build or test run.
#
# Usage: Tests/Fuzz/run-fuzz.sh [seconds per target, default 60] [target name ...]
# The build goes to build-fuzz at the repository root (KESTRIX_FUZZ_BUILD overrides it). Each
# target keeps what it finds in <build>/Corpus/<target>; its seeds are the folders FuzzTargets.cmake
# names for it (Tests/Fuzz/<Base>Corpus and, for some, test fixtures), listed in <build>/bin/<target>.seeds;
# a <target>.dict beside the source is its dictionary. The regular sanitized build replays the same
# seeds at every test run (FuzzReplay.<target>).
# A crash, hang or sanitizer report stops the script with the failing input in <build>/Findings.
set -eu
Fuzz=$(cd "$(dirname "$0")" && pwd)
Repo=$(cd "$Fuzz/../.." && pwd)
Build=${KESTRIX_FUZZ_BUILD:-$Repo/build-fuzz}
Seconds=${1:-60}
[ $# -gt 0 ] && shift

cmake -S "$Fuzz" -B "$Build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	-DCMAKE_CXX_COMPILER=clang++ >/dev/null

Targets=${*:-$(for Source in "$Fuzz"/*Fuzz.cpp; do basename "$Source" .cpp; done)}
ninja -C "$Build" $Targets

Seeds()
{
	cat "$Build/bin/$1.seeds"
}

# The plug-in's library reads the project folder when it loads; give it one of its own.
export KESTRIX_PROJECT_DIR="$Build/FuzzProject"
export LSAN_OPTIONS="suppressions=$Repo/Tests/lsan.supp"
mkdir -p "$KESTRIX_PROJECT_DIR" "$Build/Findings"
# Targets that write files (the tool JSON loader's) run several times faster in memory.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
for Target in $Targets; do
	Corpus="$Build/Corpus/$Target"
	mkdir -p "$Corpus"
	Dict=
	[ -f "$Fuzz/$Target.dict" ] && Dict="-dict=$Fuzz/$Target.dict"
	echo "== $Target for $Seconds s"
	(cd "$Build" && "$Build/bin/$Target" $Dict -max_total_time="$Seconds" -max_len=8192 -timeout=10 \
		-rss_limit_mb=2048 -artifact_prefix="$Build/Findings/$Target-" -print_final_stats=1 \
		"$Corpus" $(Seeds "$Target") </dev/null)
done
