#!/usr/bin/env bash
# Generates the benchmark inputs under bench/data (git-ignores them):
#   source.txt       ~100 MB of real C headers, LF breaks
#   source-crlf.txt  the same with CR LF breaks
#   utf8.txt         source.txt less its bytes of no valid UTF-8 sequence: valid UTF-8 throughout
#   longline.txt     one 20 MB line
#   short.txt        10 M lines of 1 to 8 characters
set -euo pipefail
data="$(dirname "$0")/data"
mkdir -p "$data"
cd "$data"
if [ ! -s source.txt ]; then
  find /usr/include -name '*.h' -type f -print0 | sort -z | xargs -0 cat | tr -d '\r' > one-pass.txt
  : > source.txt
  while [ "$(stat -c %s source.txt)" -lt 100000000 ]; do cat one-pass.txt >> source.txt; done
  { head -c 99999999 source.txt; echo; } > cut.txt && mv cut.txt source.txt && rm one-pass.txt
fi
[ -s source-crlf.txt ] || sed 's/$/\r/' source.txt > source-crlf.txt
[ -s utf8.txt ] || iconv -c -f UTF-8 -t UTF-8 source.txt > utf8.txt || [ -s utf8.txt ]
[ -s longline.txt ] || { head -c 20000000 /dev/zero | tr '\0' 'x'; echo; } > longline.txt
[ -s short.txt ] || awk 'BEGIN { srand(1); for (i = 0; i < 10000000; i++) print substr("abcdefgh", 1, 1 + int(rand() * 8)) }' > short.txt
ls -l "$PWD"
