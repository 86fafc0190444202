#!/usr/bin/env bash
# Regular-expression search and Find in Files as whole processes, beside grep and ripgrep in the
# same run (best of 5 each): counting matching lines in the ~100 MB file of C headers that
# make_files.sh makes (as bytes: it is no valid UTF-8; and its valid UTF-8 copy), and FILE:LINE:TEXT
# over /usr/include. ripgrep is the peer of the second table only and is installed here for it.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/rel
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOR_SANITIZE=OFF -DVOR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target vormelin-find >/dev/null
bash bench/make_files.sh >/dev/null
command -v rg >/dev/null || apt-get install -y ripgrep >/dev/null
find=$build/tools/vormelin-find/vormelin-find

best_ms() {
    local best=999999 start end ms
    for _ in 1 2 3 4 5; do
        start=$(date +%s%N)
        "$@" >/tmp/vormelin-find.out 2>/dev/null || true
        end=$(date +%s%N)
        ms=$(((end - start) / 1000000))
        ((ms < best)) && best=$ms
    done
    echo "$best"
}

echo "| file | pattern | vormelin-find -c | grep -E -c | grep -P -c | vs -E | vs -P |"
echo "|---|---|---|---|---|---|---|"
for file in bench/data/source.txt bench/data/utf8.txt; do
    cat "$file" >/dev/null
    for pattern in 'dead[a-z]+lock' '\bthe\b'; do
        ours=$(best_ms "$find" -c "$pattern" "$file")
        ere=$(best_ms grep -E -c "$pattern" "$file")
        pcre=$(best_ms grep -P -c "$pattern" "$file")
        echo "| $(basename "$file") | \`$pattern\` | $ours ms | $ere ms | $pcre ms | $(echo "scale=2; $ours / $ere" | bc) | $(echo "scale=2; $ours / $pcre" | bc) |"
    done
done

echo
echo "| /usr/include | vormelin-find -r | grep -rn | rg -n | vs grep | vs rg |"
echo "|---|---|---|---|---|---|"
for pattern in -F:pthread_mutexattr_setrobust -E:'dead[a-z]+lock' -E:'\bthe\b'; do
    kind=${pattern%%:*}
    text=${pattern#*:}
    if [ "$kind" = -F ]; then ours=$(best_ms "$find" -F -r "$text" /usr/include); else ours=$(best_ms "$find" -r "$text" /usr/include); fi
    grepped=$(best_ms grep -rn "$kind" "$text" /usr/include)
    if [ "$kind" = -F ]; then ripped=$(best_ms rg -n -F "$text" /usr/include); else ripped=$(best_ms rg -n "$text" /usr/include); fi
    echo "| \`$text\` | $ours ms | $grepped ms | $ripped ms | $(echo "scale=2; $ours / $grepped" | bc) | $(echo "scale=2; $ours / $ripped" | bc) |"
done
