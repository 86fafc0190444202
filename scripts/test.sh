#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan, builds and briefly runs the fuzz
# targets, then runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
if [ ! -f build/test/build.ninja ]; then
    echo "test.sh: the first build takes a few minutes; later runs only rebuild what changed." >&2
fi
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVOR_SANITIZE=ON -DVOR_BUILD_BENCH=OFF
cmake --build build/test -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The fuzz targets keep building, and a quick run of each (15 s, side by side) fails on a finding.
bash scripts/fuzz.sh 15
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
