#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine and runs the whole test
# suite: the tests (among them the replays of every kept fuzz input), the
# Debian package built and checked (scripts/package.sh), the
# core tests again under AddressSanitizer and UndefinedBehaviorSanitizer, the
# kept fuzz inputs under them, and each fuzz target for CHS_FUZZ_SECONDS
# (default 60) from its starting points.
#
# A failing step does not stop the others. The last line counts what ran,
# taken from the runs' own reports:
#   N passed, N failed, N skipped
# and the exit status is non-zero when anything failed.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
fuzz_seconds="${CHS_FUZZ_SECONDS:-60}"
passed=0 failed=0 skipped=0

# count STEP PASSED FAILED SKIPPED
count() {
  passed=$((passed + $2)) failed=$((failed + $3)) skipped=$((skipped + $4))
  echo "== $1: $2 passed, $3 failed, $4 skipped"
}

# A step that gives no report of its own counts as one check.
step() {
  local name="$1"
  shift
  if "$@"; then count "$name" 1 0 0; else count "$name" 0 1 0; fi
}

# tests REPORT STATUS NAME: counts a ctest or gtest XML report; a run that
# failed while its report shows no failure (a crash, a report never written)
# counts one failure more.
tests() {
  local counts
  if counts=$(python3 scripts/count_results.py "$1"); then
    read -r p f s <<<"$counts"
  else
    p=0 f=0 s=0
  fi
  [ "$2" -eq 0 ] || [ "$f" -gt 0 ] || f=$((f + 1))
  count "$3" "$p" "$f" "$s"
}

logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

if step "build" scripts/setup.sh; then
  ctest --preset ci -j"$jobs" --output-junit "$logs/ctest.xml"
  tests "$logs/ctest.xml" $? "tests"
fi

echo "== Debian package (from the tested build)"
step "package" scripts/package.sh build

echo "== sanitizer build (clang, ASan + UBSan, fuzz targets)"
fuzzers=()
for source in fuzz/fuzz_*.cpp; do
  fuzzers+=("$(basename "$source" .cpp)")
done
# The presets (CMakePresets.json) hold the sanitizer build's settings and the
# options of the sanitizers in its tests; the fuzz runs take the same options.
if step "sanitizer build" bash -c 'cmake --preset sanitize >/dev/null && cmake --build --preset sanitize -j"$1"' _ "$jobs"; then
  ctest --preset sanitize -j"$jobs" --output-junit "$logs/asan.xml"
  tests "$logs/asan.xml" $? "core tests under the sanitizers"
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

  seeds="$logs/seeds"
  fuzz/make_seeds.sh "$seeds"
  for fuzzer in "${fuzzers[@]}"; do
    kept=(fuzz/regressions/"$fuzzer"/*)
    if [ -e "${kept[0]}" ]; then
      build-asan/fuzz/"$fuzzer" "${kept[@]}" >"$logs/$fuzzer-kept.txt" 2>&1
      status=$?
      replayed=$(grep -c '^Executed ' "$logs/$fuzzer-kept.txt")
      if [ "$status" -eq 0 ]; then
        count "$fuzzer, kept inputs under the sanitizers" "$replayed" 0 0
      else
        tail -n 30 "$logs/$fuzzer-kept.txt"
        count "$fuzzer, kept inputs under the sanitizers" "$replayed" 1 0
      fi
    fi

    echo "== fuzzing $fuzzer for ${fuzz_seconds}s"
    starts=("$seeds")
    options=(-max_len=262144)
    # The readers of one container or packet start from files of their kind.
    case "$fuzzer" in
      fuzz_xmp | fuzz_iptc) starts=(tests/fixtures/twins) ;;
      fuzz_isobmff | fuzz_riff | fuzz_png | fuzz_raw_magic | fuzz_additions) starts=(tests/fixtures/containers tests/fixtures/previews) ;;
    esac
    if [ -d "fuzz/seeds/$fuzzer" ]; then
      starts=("fuzz/seeds/$fuzzer")
      options=()
    fi
    [ -e "${kept[0]}" ] && starts+=("fuzz/regressions/$fuzzer")
    findings="build-asan/fuzz-findings/$fuzzer"
    mkdir -p "$findings" "$logs/corpus-$fuzzer"
    build-asan/fuzz/"$fuzzer" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/" "${options[@]}" "$logs/corpus-$fuzzer" "${starts[@]}" >"$logs/$fuzzer.txt" 2>&1
    status=$?
    grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::(number_of_executed_units|average_exec_per_sec)' "$logs/$fuzzer.txt"
    if [ "$status" -eq 0 ]; then
      count "fuzzing $fuzzer" 1 0 0
    else
      tail -n 40 "$logs/$fuzzer.txt"
      echo "finding kept in $findings/; once mended, keep it as a regression in fuzz/regressions/$fuzzer/"
      count "fuzzing $fuzzer" 0 1 0
    fi
  done
fi

echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
