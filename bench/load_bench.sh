#!/usr/bin/env bash
# Compares loading, saving and editing in the line buffer with vim and cp on the same files.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$here/.."
cmake -S "$root" -B "$root/build/rel" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOR_BUILD_TESTS=OFF > /dev/null
cmake --build "$root/build/rel" --target bench_load > /dev/null
bash "$here/make_files.sh" > /dev/null
bin="$root/build/rel/bench/bench_load"
data="$here/data"

peak() { grep 'Maximum resident' "$1" | awk '{print $NF}'; }
wall() { grep 'Elapsed (wall' "$1" | awk '{print $NF}'; }

printf '%-16s %10s %12s %12s %12s %12s\n' file MB ours_s ours_KiB vim_s vim_KiB
for f in source.txt source-crlf.txt utf8.txt longline.txt short.txt; do
  size=$(stat -c %s "$data/$f")
  sync; cat "$data/$f" > /dev/null
  /usr/bin/time -v "$bin" load "$data/$f" > /dev/null 2> /tmp/vor-ours.txt
  /usr/bin/time -v vim -u NONE -N -n -i NONE -es '+normal G' '+q!' "$data/$f" 2> /tmp/vor-vim.txt || true
  printf '%-16s %10.1f %12s %12s %12s %12s\n' "$f" "$(echo "$size/1000000" | bc -l)" \
    "$(wall /tmp/vor-ours.txt)" "$(peak /tmp/vor-ours.txt)" "$(wall /tmp/vor-vim.txt)" "$(peak /tmp/vor-vim.txt)"
done

echo
"$bin" save "$data/source.txt" /tmp/vor-saved.txt
start=$(date +%s.%N); cp "$data/source.txt" /tmp/vor-copied.txt; sync /tmp/vor-copied.txt; end=$(date +%s.%N)
echo "cp + sync $(echo "$end - $start" | bc -l | cut -c1-5) s"
cmp "$data/source.txt" /tmp/vor-saved.txt && echo "saved file identical"
rm -f /tmp/vor-saved.txt /tmp/vor-copied.txt

echo
"$bin" edits 1000
"$bin" edits 2500000
