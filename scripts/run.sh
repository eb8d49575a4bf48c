#!/usr/bin/env bash
# Sets up a fresh machine, builds the client optimised and runs it.
# Extra arguments go to the client (for example --window or --snapshot out.png).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD=${BUILD_DIR:-build-release}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCLIENT_BUILD_TESTS=OFF -DCLIENT_BUILD_BENCH=OFF
cmake --build "$BUILD" --target client
args=("$@")
[ ${#args[@]} -gt 0 ] || args=(--frames 120)
CLIENT_DEVELOPMENT=${CLIENT_DEVELOPMENT:-true} exec "$BUILD"/src/app/client "${args[@]}"
