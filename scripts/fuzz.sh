#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang-14, AddressSanitizer and UBSan in build/fuzz,
# and runs them all side by side for SECONDS each (default 60), each from its corpus under
# fuzz/corpus/. New inputs collect in build/fuzz/corpus/, the repository's corpus stays as it is.
# A crash, leak, sanitizer report, hang or broken invariant fails the script; the input that
# caused it is kept in build/fuzz/findings/. Prints the runs of each target.
# usage: bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
targets=(fuzz_highlight fuzz_search fuzz_ini fuzz_load)
build=build/fuzz

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
      -DVOR_BUILD_FUZZ=ON -DVOR_BUILD_TESTS=OFF -DVOR_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}"

# The INI and load targets write a file per input: memory is quicker than a disk.
scratch="$(mktemp -d "$( [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}" )/vor-fuzz.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$build/findings"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1

pids=()
for t in "${targets[@]}"; do
  name="${t#fuzz_}"
  mkdir -p "$build/corpus/$name"
  TMPDIR="$scratch" "$build/fuzz/$t" "$build/corpus/$name" "fuzz/corpus/$name" \
      -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$name-" >"$build/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$t.log")
    echo "$t: ${runs:-?} runs in ${seconds} s, no finding"
  else
    failed=1
    echo "$t: FAILED (log: $build/$t.log, input in $build/findings/)"
    grep -E "ERROR|invariant|SUMMARY" "$build/$t.log" | head -5 || true
  fi
done
exit "$failed"
