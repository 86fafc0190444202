#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the editor with the files given.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

bash "$root/scripts/setup.sh"
if [ ! -f "$root/build/rel/build.ninja" ]; then
    echo "run.sh: the first build takes a few minutes; later starts only rebuild what changed." >&2
fi
cmake -S "$root" -B "$root/build/rel" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOR_SANITIZE=OFF > /dev/null
cmake --build "$root/build/rel" -j "$(nproc)" --target vormelin
exec "$root/build/rel/src/app/vormelin" "$@"
