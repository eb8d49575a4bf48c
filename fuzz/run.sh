#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs the frame decoder's for N seconds (default
# 60) from the seed corpus. Fails when the fuzzer finds a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TO_RUN=${1:-60}
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCLIENT_BUILD_FUZZ=ON -DCLIENT_BUILD_TESTS=OFF -DCLIENT_BUILD_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$BUILD" --target frame_fuzz
# Work on a copy: the fuzzer adds what it finds to its corpus folder.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp fuzz/corpus/* "$work"/
"$BUILD"/fuzz/frame_fuzz -max_total_time="$SECONDS_TO_RUN" -artifact_prefix="$BUILD"/ "$work"
echo "fuzz: frame decoder ran ${SECONDS_TO_RUN} s without a crash"
