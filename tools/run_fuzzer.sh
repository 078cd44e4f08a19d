#!/usr/bin/env bash
# One fuzzer of a fuzz build for a while: tools/run_fuzzer.sh BUILD_FUZZ fuzz_NAME SECONDS.
# Seeded from fuzz/corpus/NAME (read-only); what it adds goes to BUILD_FUZZ/corpus/fuzz_NAME, its
# output to BUILD_FUZZ/fuzz_NAME.log, its exit status to BUILD_FUZZ/fuzz_NAME.rc; crash and
# leak inputs are kept in BUILD_FUZZ/artifacts/.
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1" name="$2" seconds="$3"
seeds="$root/fuzz/corpus/${name#fuzz_}"
corpus="$build/corpus/$name"
mkdir -p "$corpus" "$build/artifacts"
rm -f "$build/$name.rc"
dirs=("$corpus")
[ -d "$seeds" ] && dirs+=("$seeds")
"$build/bin/$name" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 \
  -artifact_prefix="$build/artifacts/$name-" "${dirs[@]}" >/dev/null 2>"$build/$name.log"
echo $? >"$build/$name.rc"
