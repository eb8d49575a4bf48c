#!/usr/bin/env bash
# Sets up a fresh machine, builds the tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test suite. Fails when a build step or a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD=${BUILD_DIR:-build-test}
# The benchmarks are left out: their figures come from a Release build only (see the README).
# The sanitized build compiles with clang: unoptimised and instrumented, it compiles this tree in
# about half the time and memory GCC takes. The Release build (scripts/run.sh) stays with GCC.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DCLIENT_SANITIZE=ON -DCLIENT_BUILD_BENCH=OFF
cmake --build "$BUILD"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)" --timeout 300
# The client boots headless and stops by itself.
"$BUILD"/src/app/client --frames 10
