#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine and runs the whole test
# suite: the tests, the core tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz target on the sample photos.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
fuzz_seconds="${CHS_FUZZ_SECONDS:-60}"

scripts/setup.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
(cd build && ctest --output-on-failure -j"$jobs") | tee "$logs/ctest.txt"

echo "== sanitizer build (clang, ASan + UBSan, fuzz target)"
CC=clang-14 CXX=clang++-14 cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCHS_SANITIZE=ON -DCHS_FUZZ=ON >/dev/null
cmake --build build-asan -j"$jobs" --target core_tests fuzz_photo
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build-asan/tests/core_tests --gtest_brief=1 | tee "$logs/asan.txt"

echo "== fuzzing photo loading for ${fuzz_seconds}s"
seeds="$logs/seeds"
fuzz/make_seeds.sh "$seeds"
mkdir -p build-asan/fuzz-findings
build-asan/fuzz/fuzz_photo -max_total_time="$fuzz_seconds" -max_len=262144 -rss_limit_mb=2048 \
  -artifact_prefix=build-asan/fuzz-findings/ -print_final_stats=1 "$seeds" 2>&1 | tail -n 15
echo "fuzzing found nothing"

# One closing line for the whole suite; every step above stops the run on a failure.
tests=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$logs/ctest.txt" | tail -n 1)
sanitized=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) test.*/\1/p' "$logs/asan.txt" | tail -n 1)
echo "suite: $(( ${tests:-0} + ${sanitized:-0} )) passed, 0 failed"
