#!/usr/bin/env bash
# Times the editor's find-next of a rare word from the top against grep -F -n -m1, and its
# replace-all of a word that occurs once per line over 2.5 M lines against sed, on the same file.
# grep and sed run as whole processes (best of 5 and of 3); the editor's figures leave out loading.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/rel
data=bench/data/replace.txt
rare=needle_rare
frequent=value
replacement=amount

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOR_SANITIZE=OFF -DVOR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target editor_search_bench >/dev/null

if [[ ! -f $data ]]; then
    mkdir -p "$(dirname "$data")"
    awk -v rare="$rare" 'BEGIN {
        for (i = 1; i <= 2500000; i++)
            printf "%d alpha beta %s gamma delta %s %d\n", i, (i == 2400000 ? rare : "value"), "epsilon", i * 7
    }' >"$data"
fi
cat "$data" >/dev/null

best_ms() {
    local runs=$1 best=999999 start end ms
    shift
    for ((k = 0; k < runs; k++)); do
        start=$(date +%s%N)
        "$@" >"$data.out" || true
        end=$(date +%s%N)
        ms=$(((end - start) / 1000000))
        ((ms < best)) && best=$ms
    done
    echo "$best"
}

"$build/bench/editor_search_bench" "$data" "$rare" "$frequent" "$replacement" >"$data.bench"
read -r _ find_ms find_line < <(sed -n 1p "$data.bench")
read -r _ replace_ms count undo_items rss_mb lines < <(sed -n 2p "$data.bench")
read -r _ buffer_mb < <(sed -n 3p "$data.bench")
grep_ms=$(LC_ALL=C best_ms 5 grep -F -n -m1 -- "$rare" "$data")
grep_line=$(LC_ALL=C grep -F -n -m1 -- "$rare" "$data" | cut -d: -f1)
sed_ms=$(LC_ALL=C best_ms 3 sed "s/$frequent/$replacement/g" "$data")

printf 'find-next %-12s editor %8s ms (line %s)   grep -F -n -m1 %6s ms (line %s)\n' \
    "$rare" "$find_ms" "$find_line" "$grep_ms" "$grep_line"
printf 'replace-all %-10s editor %8s ms (%s occurrences, %s lines, %s undo items kept, RSS +%s MB;' \
    "$frequent" "$replace_ms" "$count" "$lines" "$undo_items" "$rss_mb"
printf ' the rewritten lines alone in a bare buffer +%s MB)\n' "$buffer_mb"
printf '                       sed    %8s ms   ratio %s (target <= 10)\n' "$sed_ms" \
    "$(awk -v a="$replace_ms" -v b="$sed_ms" 'BEGIN { printf "%.2f", a / b }')"
rm -f "$data.out" "$data.bench"
