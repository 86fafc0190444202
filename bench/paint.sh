#!/usr/bin/env bash
# Painting speed under the offscreen platform: a full 1280 x 800 repaint of highlighted Pascal and a
# one-line repaint after typing, against QPlainTextEdit with a QSyntaxHighlighter in the same run.
# Target: our full repaint no slower than the peer's.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/rel
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOR_SANITIZE=OFF -DVOR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target bench_paint >/dev/null
"$build/bench/bench_paint" "$@"
