#!/usr/bin/env bash
# Times the search engine's pass over every line of the ~100 MB file of C headers that make_files.sh
# makes, against grep -F on the same file (grep as a whole process, the engine's pass without
# loading). Best of 5 runs each.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/rel
data=bench/data/source.txt
rare=pthread_mutexattr_setrobust
frequent=the

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOR_SANITIZE=OFF -DVOR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target search_bench >/dev/null

bash bench/make_files.sh >/dev/null
cat "$data" >/dev/null

best_ms() {
    local best=999999 start end ms
    for _ in 1 2 3 4 5; do
        start=$(date +%s%N)
        # Not /dev/null: grep notices it and stops at the first match.
        "$@" >"$data.out" || true
        end=$(date +%s%N)
        ms=$(((end - start) / 1000000))
        ((ms < best)) && best=$ms
    done
    echo "$best"
}

# Rows of: pattern, the engine's flags (i ignore case, w whole word, b last line first, - none),
# grep's options.
cases=(
    "$rare" - ""
    "$rare" i -i
    "$rare" w -w
    "$rare" b ""
    "$rare" ib -i
    "$frequent" - ""
    "$frequent" i -i
    "$frequent" w -w
    "$frequent" b ""
    "$frequent" ib -i
)

args=()
for ((k = 0; k < ${#cases[@]}; k += 3)); do
    args+=("${cases[k + 1]}" "${cases[k]}")
done
mapfile -t engine < <("$build/bench/search_bench" "$data" "${args[@]}")

printf '%-28s %-3s %9s %9s %7s %10s %10s\n' pattern how engine_ms grep_ms ratio lines grep_lines
for ((k = 0; k < ${#cases[@]}; k += 3)); do
    read -r _ _ ms _ lines <<<"${engine[k / 3]}"
    # shellcheck disable=SC2086  # the options are meant to split
    grep_ms=$(LC_ALL=C best_ms grep -F -c ${cases[k + 2]} -- "${cases[k]}" "$data")
    # shellcheck disable=SC2086
    grep_lines=$(LC_ALL=C grep -F -c ${cases[k + 2]} -- "${cases[k]}" "$data" || true)
    ratio=$(awk -v a="$ms" -v b="$grep_ms" 'BEGIN { printf "%.2f", a / b }')
    printf '%-28s %-3s %9s %9s %7s %10s %10s\n' "${cases[k]}" "${cases[k + 1]}" "$ms" "$grep_ms" "$ratio" \
        "$lines" "$grep_lines"
done
rm -f "$data.out"
