#!/usr/bin/env bash
# Highlighting speed and memory: Pascal files of 10 MB and 100 MB (made here from the Pascal
# reference inputs, under bench/data/) highlighted line by line with range states carried over,
# in-process (bench_highlight) and as a whole process (vormelin-tokens --summary), compared in the
# same run with the command-line highlighter of libkf5syntaxhighlighting-tools, a peer used for
# timing only. Targets: at least 10x the peer's throughput; the highlighting pass adds at most
# 0.1x the file size to peak memory.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/rel
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOR_SANITIZE=OFF -DVOR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target bench_highlight vormelin-tokens >/dev/null

peer=kate-syntax-highlighter
if ! command -v "$peer" >/dev/null; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends libkf5syntaxhighlighting-tools >/dev/null
fi

# One block of about 1 MB from the reference inputs; the asm input ends inside a comment, so a
# closing brace follows it.
data=bench/data
mkdir -p "$data"
block="$data/block.pas"
if [ ! -s "$block" ]; then
  : >"$block.tmp"
  inputs=tests/data/highlight/pascal
  while [ "$(stat -c %s "$block.tmp")" -lt 1000000 ]; do
    cat "$inputs"/keywords.pas "$inputs"/contexts.pas "$inputs"/comments.pas "$inputs"/literals.pas \
        "$inputs"/program.dpr "$inputs"/library.dpr "$inputs"/asm.pas >>"$block.tmp"
    printf '}\nend;\n' >>"$block.tmp"
  done
  mv "$block.tmp" "$block"
fi
for mb in 10 100; do
  file="$data/pascal-${mb}MB.pas"
  if [ ! -s "$file" ]; then
    for ((i = 0; i < mb; i++)); do cat "$block"; done >"$file"
  fi
done

echo "== in-process: line by line with range states (bench_highlight)"
"$build/bench/bench_highlight" "$data/pascal-10MB.pas" "$data/pascal-100MB.pas"

# Wall seconds and peak resident kilobytes of a command.
measure() {
  /usr/bin/time -f '%e %M' -o "$data/time.out" "$@" >/dev/null
  cat "$data/time.out"
}

echo
echo "== whole process"
printf '%-22s %-16s %10s %10s %12s %14s\n' file program seconds MB/s peak_MB peak/file
for mb in 10 100; do
  file="$data/pascal-${mb}MB.pas"
  size=$(stat -c %s "$file")
  read -r ours_s ours_kb < <(measure "$build/tools/vormelin-tokens/vormelin-tokens" --summary "$file")
  read -r peer_s peer_kb < <(measure "$peer" -s Pascal -f ansi -o /dev/null "$file")
  for row in "vormelin-tokens $ours_s $ours_kb" "$peer $peer_s $peer_kb"; do
    read -r name s kb <<<"$row"
    awk -v f="$(basename "$file")" -v n="$name" -v s="$s" -v kb="$kb" -v size="$size" \
      'BEGIN { printf "%-22s %-16s %10.2f %10.1f %12.1f %14.2f\n", f, n, s, size / 1e6 / (s > 0 ? s : 0.01), kb / 1024, kb * 1024 / size }'
  done
  awk -v a="$ours_s" -v b="$peer_s" 'BEGIN { printf "%-22s speed-up over the peer: %.1fx (target 10x)\n", "", b / (a > 0 ? a : 0.01) }'
done
