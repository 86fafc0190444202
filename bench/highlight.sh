#!/usr/bin/env bash
# Highlighting speed and memory, one row per language (the table below): a file of real text of
# each language, about 10 MB (Pascal also 100 MB), made under bench/data/ by the row's corpus
# function, highlighted line by line with range states carried over, in-process (bench_highlight)
# and as a whole process (vormelin-tokens --summary), compared in the same run with the
# command-line highlighter of libkf5syntaxhighlighting-tools, a peer used for timing only.
# Targets: at least 100 MB/s line by line, at least 10x the peer's throughput; the highlighting
# pass adds at most 0.1x the file size to peak memory.
# Run for some languages only by naming their keys: bash bench/highlight.sh pascal cpp
set -euo pipefail
cd "$(dirname "$0")/.."

# key | language name (ours) | the peer's syntax name | file extension | sizes in MB
languages=(
  "pascal|ObjectPascal|Pascal|pas|10 100"
  "python|Python|Python|py|10"
  "php|PHP|PHP/PHP|php|10"
  "cache|Cache Object script|-|mac|10"
  "general|General|-|txt|10"
)

# Each corpus function writes a piece of real text of its language to stdout; it is repeated until
# the file is large enough.
corpus_pascal() {
  # The reference inputs; the asm input ends inside a comment, so a closing brace follows it.
  local inputs=tests/data/highlight/pascal
  cat "$inputs"/keywords.pas "$inputs"/contexts.pas "$inputs"/comments.pas "$inputs"/literals.pas \
      "$inputs"/program.dpr "$inputs"/library.dpr "$inputs"/asm.pas
  printf '}\nend;\n'
}

corpus_python() {
  # The standard library.
  find /usr/lib/python3* -name '*.py' -not -path '*/dist-packages/*' | sort | head -n 1500 | xargs cat
}

corpus_php() {
  # The sources of the php-getid3 package, installed below when missing.
  cat /usr/share/php/getid3/*.php
}

corpus_cache() {
  # No Cache routines come with this machine: the reference inputs.
  cat tests/data/highlight/cache/*.mac
}

corpus_general() {
  # Any text does: the C library's headers.
  find /usr/include -maxdepth 1 -name '*.h' | sort | xargs cat
}

build=build/rel
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOR_SANITIZE=OFF -DVOR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target bench_highlight vormelin-tokens >/dev/null

peer=kate-syntax-highlighter
# The peer, and the PHP sources the PHP corpus is made of.
if ! command -v "$peer" >/dev/null || [ ! -d /usr/share/php/getid3 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends libkf5syntaxhighlighting-tools php-getid3 >/dev/null
fi

data=bench/data
mkdir -p "$data"

# Makes $data/<key>-<mb>MB.<ext> from the corpus, cut to exactly that size at a line end.
make_file() {
  local key=$1 ext=$2 mb=$3
  local file="$data/$key-${mb}MB.$ext" bytes=$((mb * 1000000))
  if [ ! -s "$file" ]; then
    : >"$file.tmp"
    while [ "$(stat -c %s "$file.tmp")" -lt "$bytes" ]; do "corpus_$key" >>"$file.tmp"; done
    head -c "$bytes" "$file.tmp" | sed '$d' >"$file"
    rm -f "$file.tmp"
  fi
  echo "$file"
}

wanted=("$@")
rows=()
for row in "${languages[@]}"; do
  IFS='|' read -r key _ _ _ _ <<<"$row"
  if [ ${#wanted[@]} -eq 0 ] || [[ " ${wanted[*]} " == *" $key "* ]]; then rows+=("$row"); fi
done

echo "== in-process: line by line with range states (bench_highlight)"
args=()
for row in "${rows[@]}"; do
  IFS='|' read -r key language _ ext sizes <<<"$row"
  for mb in $sizes; do args+=("$language=$(make_file "$key" "$ext" "$mb")"); done
done
"$build/bench/bench_highlight" "${args[@]}"

# Wall seconds and peak resident kilobytes of a command.
measure() {
  /usr/bin/time -f '%e %M' -o "$data/time.out" "$@" >/dev/null
  cat "$data/time.out"
}

echo
echo "== whole process"
printf '%-22s %-24s %10s %10s %12s %14s\n' file program seconds MB/s peak_MB peak/file
for row in "${rows[@]}"; do
  IFS='|' read -r key language syntax ext sizes <<<"$row"
  for mb in $sizes; do
    file=$(make_file "$key" "$ext" "$mb")
    size=$(stat -c %s "$file")
    read -r ours_s ours_kb < <(measure "$build/tools/vormelin-tokens/vormelin-tokens" --language "$language" --summary "$file")
    rs=("vormelin-tokens $ours_s $ours_kb")
    # A language the peer does not know ("-") is timed on its own.
    if [ "$syntax" != "-" ]; then
      read -r peer_s peer_kb < <(measure "$peer" -s "$syntax" -f ansi -o /dev/null "$file")
      rs+=("$peer $peer_s $peer_kb")
    fi
    for r in "${rs[@]}"; do
      read -r name s kb <<<"$r"
      awk -v f="$(basename "$file")" -v n="$name" -v s="$s" -v kb="$kb" -v size="$size" \
        'BEGIN { printf "%-22s %-24s %10.2f %10.1f %12.1f %14.2f\n", f, n, s, size / 1e6 / (s > 0 ? s : 0.01), kb / 1024, kb * 1024 / size }'
    done
    if [ "$syntax" != "-" ]; then
      awk -v a="$ours_s" -v b="$peer_s" 'BEGIN { printf "%-22s speed-up over the peer: %.1fx (target 10x)\n", "", b / (a > 0 ? a : 0.01) }'
    fi
  done
done
