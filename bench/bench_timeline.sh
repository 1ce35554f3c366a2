#!/usr/bin/env bash
# The timeline of SMALL (default 100,000) photos of three cameras, drawn
# off-screen while it pans and zooms (chronoscribe-bench-timeline, see
# bench/timeline_main.cpp):
#
#   bench/bench_timeline.sh [BUILD_DIR]       (BUILD_DIR defaults to build/)
#
# Prints how long building the lanes took, then the mean of 240 frames of
# 1600 pixels panning (a day across the width) and of 240 frames zooming
# (from the whole span to seconds and back), each with its verdict against
# the aim of 16 ms a frame (60 frames a second), judged on the 95th
# percentile, which follows. The photos are written once to OUT
# (default bench/out/timeline-SMALL).
set -u -o pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo" || exit 1
build_dir=${1:-build}
bench="$build_dir/chronoscribe-bench-timeline"
small=${SMALL:-100000}
out=${OUT:-bench/out/timeline-$small}
[ -x "$bench" ] || { echo "bench_timeline: $bench is not built" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
mkdir -p "$out" || exit 1
"$bench" "$out" "$small"
