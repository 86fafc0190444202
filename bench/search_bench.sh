#!/usr/bin/env bash
# Times the search passes over every line of the ~100 MB files that make_files.sh makes (C headers
# as bytes, with CR LF breaks, and as valid UTF-8): the engine line by line, the editor's walk with
# the block search, and the editor's count of every occurrence, against grep -F -c on the same file
# (grep as a whole process, the passes without loading). Best of 5 runs each.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/rel
rare=pthread_mutexattr_setrobust
frequent=the

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOR_SANITIZE=OFF -DVOR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target search_bench >/dev/null

bash bench/make_files.sh >/dev/null

best_ms() {
    local best=999999 start end ms
    for _ in 1 2 3 4 5; do
        start=$(date +%s%N)
        # Not /dev/null: grep notices it and stops at the first match.
        "$@" >"${@: -1}.out" || true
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
printf '%-16s %-28s %-3s %8s %8s %8s %8s %7s %7s %9s %9s\n' file pattern how line_ms block_ms count_ms grep_ms \
    block/g count/g lines grep_lines
for data in bench/data/source.txt bench/data/source-crlf.txt bench/data/utf8.txt; do
    cat "$data" >/dev/null
    mapfile -t engine < <("$build/bench/search_bench" "$data" "${args[@]}")
    for ((k = 0; k < ${#cases[@]}; k += 3)); do
        read -r _ _ line_ms block_ms count_ms _ lines _ <<<"${engine[k / 3]}"
        # shellcheck disable=SC2086  # the options are meant to split
        grep_ms=$(LC_ALL=C best_ms grep -F -c ${cases[k + 2]} -- "${cases[k]}" "$data")
        # shellcheck disable=SC2086
        grep_lines=$(LC_ALL=C grep -F -c ${cases[k + 2]} -- "${cases[k]}" "$data" || true)
        ratio() { awk -v a="$1" -v b="$grep_ms" 'BEGIN { printf "%.2f", a / b }'; }
        printf '%-16s %-28s %-3s %8s %8s %8s %8s %7s %7s %9s %9s\n' "$(basename "$data")" "${cases[k]}" \
            "${cases[k + 1]}" "$line_ms" "$block_ms" "$count_ms" "$grep_ms" "$(ratio "$block_ms")" \
            "$(ratio "$count_ms")" "$lines" "$grep_lines"
    done
done
rm -f bench/data/*.out
