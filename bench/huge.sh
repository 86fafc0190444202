#!/usr/bin/env bash
# Huge files, beside the command-line tools in the same run (page cache warm, best of 3 unless said):
#   - the line index of the 1 GB C file and of the 1 GB log against `wc -l`: bench_load index (the
#     first lines, then the background index until every line is known) and load (LoadFromFile); GB/s and peak resident memory (all of it, and the
#     anonymous part: the pages of a mapped file count in the first only);
#   - saving the unmodified and the once-edited 1 GB C file (bench_load save / save-edited) against
#     `cp` + sync, to the disk and to memory (/dev/shm); time and the whole process's peak memory;
#   - a rare literal in the 100 MB and the 1 GB C file: the search engine's pass over every line
#     (search_bench) against `grep -F -c`;
#   - typing on a line of 5 MB: bench_typing's TypingLongLine rows (the engine, no painting), and
#     bench_paint's rows (each key painted, without and with word wrap).
# The files are those of launch.sh (made here when missing); --clean deletes the 1 GB ones after.
#   bash bench/huge.sh [--clean]
set -euo pipefail
cd "$(dirname "$0")/.."

clean=${1:-}
build=build/rel
data=$PWD/bench/data
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOR_SANITIZE=OFF -DVOR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j6 --target bench_load search_bench bench_typing bench_paint >/dev/null
bash bench/make_files.sh >/dev/null
c1g=$data/c-1GB.c
log1g=$data/log-1GB.log
[ "$(stat -c %s "$c1g" 2>/dev/null || echo 0)" -eq 1000000000 ] ||
    for k in 1 2 3 4 5 6 7 8 9 10; do cat "$data/source.txt"; done >"$c1g"
[ -s "$log1g" ] || awk 'BEGIN { split("INFO WARN DEBUG ERROR", level, " "); n = int(1000000000 / 55)
    for (i = 0; i < n; i++) { s = int(i / 10)
        printf "2026-12-31 %02d:%02d:%02d.%03d %-5s worker%02d request %07d\n", int(s / 3600) % 24,
            int(s / 60) % 60, s % 60, (i * 7) % 1000, level[1 + i % 4], i % 16, i % 10000000 } }' >"$log1g"
saved=$data/saved.out
trap 'rm -f "$saved" "$saved.cp" /dev/shm/vormelin-bench-saved.out*; [ "$clean" = --clean ] && rm -f "$c1g" "$log1g"; true' EXIT

# Seconds of the best of N runs of a command (its output thrown away, not to /dev/null: grep and wc
# notice that).
best_s() {
    local runs=$1 best=999999 start end ms
    shift
    for ((k = 0; k < runs; k++)); do
        start=$(date +%s%N)
        "$@" >"$data/best.out" 2>&1 || true
        end=$(date +%s%N)
        ms=$(((end - start) / 1000000))
        ((ms < best)) && best=$ms
    done
    rm -f "$data/best.out"
    awk -v ms="$best" 'BEGIN { printf "%.3f", ms / 1000 }'
}
gbps() { awk -v b="$(stat -c %s "$1")" -v s="$2" 'BEGIN { printf "%.2f", (s > 0 ? b / 1e9 / s : 0) }'; }

echo "machine: $(nproc) cores; load before: $(cut -d' ' -f1-3 /proc/loadavg); commit $(git rev-parse --short HEAD)"
echo
# The number after WORD in a line of bench_load, as GB.
field_gb() { awk -v w="$1" '{ gsub(/,/, ""); for (i = 1; i < NF; i++) if ($i == w) { printf "%.2f", $(i + 1) / 1048576; exit } }'; }

echo "| line index | bench_load | whole | first lines | GB/s | peak RSS | anonymous | wc -l | GB/s | ratio |"
echo "|---|---|---|---|---|---|---|---|---|---|"
for file in "$c1g" "$log1g"; do
    cat "$file" >/dev/null
    wc_s=$(LC_ALL=C best_s 3 wc -l "$file")
    # index: StartLoadingFile, then WaitUntilWhole (the background index); load: LoadFromFile.
    for mode in index load; do
        best=999 line=
        for _ in 1 2 3; do
            run=$("$build/bench/bench_load" "$mode" "$file")
            s=$(echo "$run" | awk '{ print $2 }')
            if awk -v a="$s" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$s line=$run; fi
        done
        first=$(echo "$line" | awk '{ for (i = 1; i < NF; i++) if ($i == "after") print $(i + 1) " s" }')
        echo "| $(basename "$file") | $mode | $best s | ${first:--} | $(gbps "$file" "$best") | $(echo "$line" | field_gb peak) GB |" \
            "$(echo "$line" | field_gb anonymous) GB | $wc_s s | $(gbps "$file" "$wc_s") |" \
            "$(awk -v a="$best" -v b="$wc_s" 'BEGIN { printf "%.1f", a / b }') |"
    done
done

# To the disk, and to memory (/dev/shm: the sync costs nothing there, what is left is the writing).
echo
echo "| save of c-1GB.c | to | time | peak RSS | anonymous | peak before saving |"
echo "|---|---|---|---|---|---|"
for target in "$saved" /dev/shm/vormelin-bench-saved.out; do
    where=disk
    [ "$target" = "$saved" ] || where=memory
    for mode in save save-edited; do
        for _ in 1 2; do
            cat "$c1g" >/dev/null
            line=$("$build/bench/bench_load" "$mode" "$c1g" "$target")
            echo "| $mode | $where | $(echo "$line" | awk '{ print $2 }') s | $(echo "$line" | field_gb peak) GB |" \
                "$(echo "$line" | field_gb anonymous) GB | $(echo "$line" | field_gb saving) GB |"
        done
        if [ "$mode" = save ]; then
            cmp -s "$c1g" "$target" && echo "|   (saved file identical to the source) | | | | | |" ||
                echo "|   SAVED FILE DIFFERS | | | | | |"
        fi
    done
    rm -f "$target"
    start=$(date +%s%N); cp "$c1g" "$target.cp"; sync "$target.cp"; end=$(date +%s%N)
    echo "| cp + sync | $where | $(awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }') s | | | |"
    rm -f "$target.cp"
done

echo
echo "| rare literal | search_bench line by line | block search | count | grep -F -c | line / grep | block / grep |"
echo "|---|---|---|---|---|---|---|"
rare=pthread_mutexattr_setrobust
for file in "$data/source.txt" "$c1g"; do
    cat "$file" >/dev/null
    # Either "FLAGS PATTERN MS OCCURRENCES LINES" or, with the block search,
    # "FLAGS PATTERN LINE_MS BLOCK_MS COUNT_MS OCCURRENCES LINES ...".
    read -r -a f < <("$build/bench/search_bench" "$file" - "$rare")
    if [ ${#f[@]} -ge 8 ]; then
        line_ms=${f[2]} block_ms=${f[3]} count_ms=${f[4]} lines=${f[6]}
    else
        line_ms=${f[2]} block_ms=- count_ms=- lines=${f[4]}
    fi
    grep_s=$(LC_ALL=C best_s 3 grep -F -c -- "$rare" "$file")
    ratio() { awk -v a="$1" -v b="$grep_s" 'BEGIN { if (a == "-") print "-"; else printf "%.2f", a / (b * 1000) }'; }
    echo "| $(basename "$file") ($lines lines) | $line_ms ms | $block_ms ms | $count_ms ms |" \
        "$(awk -v s="$grep_s" 'BEGIN { printf "%.0f", s * 1000 }') ms | $(ratio "$line_ms") | $(ratio "$block_ms") |"
done

echo
echo "typing on a 5 MB line (engine, 64 characters a batch; target <= 0.2 ms a key):"
"$build/bench/bench_typing" --benchmark_filter=TypingLongLine --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true 2>/dev/null | grep -E 'TypingLongLine.*(median|min)' || true
echo "and with the window painted after each key (bench_paint; target with wrap: 5 ms a key):"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_paint" 2>/dev/null | sed -n '/^typing on one line/,$p'
echo
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
