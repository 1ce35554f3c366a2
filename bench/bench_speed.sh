#!/usr/bin/env bash
# Saving, the first window and memory where users feel them, each figure a
# ratio against its peer (or a size against its aim), in one run:
#
#   bench/bench_speed.sh [BUILD_DIR]      (BUILD_DIR defaults to build/; use a Release build)
#
#   shift/exiftool, shift/exiv2
#            bench_shift.sh: each program shifts every date of the 1,000
#            camera JPEGs by an hour on its own copy, flushed; the peer's
#            time over chronoscribe-cli's (aims >= 100 and >= 60)
#   shift/Save All SMALL
#            chronoscribe-cli shift 0:0:0 1:0:0 over the SMALL (100,000)
#            small photos, the whole process, over the window's Apply (one
#            hour forward) and Save All of the same photos, timed in the
#            application (chronoscribe-bench save; the photos were read
#            when the window opened); aim <= 1
#   first window/display
#            a fresh process launched with one camera JPEG, to its window
#            shown on a virtual X screen (Xvfb; xdotool asks until a visible
#            window bears the photo's name), over ImageMagick's display of
#            the same; aim <= 1
#   memory SMALL
#            the window of the SMALL photos scrolled through, every thumbnail
#            made (chronoscribe-bench memory): its peak resident memory; aim
#            < 500 MB
#
# Best of RUNS rounds (default 3), FIRST_RUNS (10) for the first window. The photos are bench/out's (make_photos.py,
# which also puts their bytes back after each save). The shared thumbnail
# cache is refused during the memory run (a link in its place): the run would
# otherwise write about 12 GB of thumbnails for 100,000 photos; every
# thumbnail is then decoded from its photo. Missed aims are reported, not
# failed; the exit status is 1 when a program failed.
set -u -o pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo" || exit 1
build_dir=${1:-build}
cli="$build_dir/chronoscribe-cli"
app="$build_dir/chronoscribe"
bench="$build_dir/chronoscribe-bench"
out=bench/out
runs=${RUNS:-3}
large=${LARGE:-1000}
small=${SMALL:-100000}
# A first window takes a tenth of a second, so a busy machine sways it most:
# it gets more rounds.
first_runs=${FIRST_RUNS:-10}
status=0

# shellcheck source=bench/bench_lib.sh
. bench/bench_lib.sh
bench_require bench_speed exiftool:libimage-exiftool-perl exiv2:exiv2 jhead:jhead python3:python3 \
    Xvfb:xvfb xdotool:xdotool
for program in "$cli" "$app" "$bench"; do
    [ -x "$program" ] || { echo "bench_speed: $program is not built" >&2; exit 1; }
done

work=$(mktemp -d)
work=$(cd "$work" && pwd)
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_CACHE_HOME="$work/cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME" "$work/refused-target"
ln -sfn "$work/refused-target" "$XDG_CACHE_HOME/thumbnails"
xvfb=""
trap 'rm -rf "$work"; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null' EXIT

restore() { python3 bench/make_photos.py "$out" --large "$large" --small "$small" >/dev/null && sync || exit 1; }
restore
best_of() { printf '%s\n' "$@" | sort -g | head -n1; }
seconds() {  # seconds COMMAND...: its wall time; nothing when it fails
    local start=$EPOCHREALTIME
    if ! "$@" >/dev/null 2>"$work/last.err"; then
        echo "bench_speed: $* failed: $(head -3 "$work/last.err")" >&2
        return
    fi
    awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f\n", b - a }'
}

# Shift against the peers: bench_shift.sh's table of best seconds.
RUNS=$runs LARGE=$large SMALL=$small bench/bench_shift.sh "$build_dir" >"$work/shift.out" 2>&1 || status=1
shift_seconds() { awk -v name="$1" '$1 == name && NF == 3 && $2 ~ /^[0-9.]+$/ { print $2 }' "$work/shift.out"; }
chronoscribe_shift=$(shift_seconds chronoscribe)
exiftool_shift=$(shift_seconds exiftool)
exiv2_shift=$(shift_seconds exiv2)
restore

# The command line's shift against the window's Save All, on the small photos.
cli_runs=(); window_runs=()
for _ in $(seq "$runs"); do
    cli_runs+=("$(seconds "$cli" shift -q 0:0:0 1:0:0 "$out/small")"); restore
    window_runs+=("$(QT_QPA_PLATFORM=offscreen "$bench" save "$out/small" 2>&1 >/dev/null |
        sed -n 's/^chronoscribe-bench: apply and save in \([0-9.]*\) s.*/\1/p')"); restore
done

# The first window of a fresh process launched with one photo, against display's.
photo="$repo/$out/large/IMG_0001.jpg"
display_number=:$((50 + RANDOM % 400))
Xvfb "$display_number" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do DISPLAY=$display_number xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
first_window() {  # first_window COMMAND...: seconds to its first visible window named after the photo
    local start=$EPOCHREALTIME pid found=""
    DISPLAY=$display_number "$@" >/dev/null 2>&1 &
    pid=$!
    while [ -z "$found" ]; do
        DISPLAY=$display_number xdotool search --onlyvisible --name IMG_0001 >/dev/null 2>&1 && found=$EPOCHREALTIME
        awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { exit !(b - a > 20) }' && break
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    [ -n "$found" ] && awk -v a="$start" -v b="$found" 'BEGIN { printf "%.3f\n", b - a }'
}
display_available=1
command -v display >/dev/null 2>&1 || display_available=0
app_windows=(); display_windows=()
for _ in $(seq "$first_runs"); do
    # A runtime folder of its own: no running instance takes the photo over.
    app_windows+=("$(first_window env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$(mktemp -d -p "$work")" "$app" "$photo")")
    [ "$display_available" = 1 ] && display_windows+=("$(first_window display "$photo")")
done

memory_line=$(QT_QPA_PLATFORM=offscreen "$bench" memory "$out/small" 2>&1 >/dev/null | grep '^chronoscribe-bench: scrolled')
peak_kb=$(sed -n 's/.*peak \([0-9]*\) kB.*/\1/p' <<<"$memory_line")

echo
if [ -n "$chronoscribe_shift" ]; then
    bench_verdict "shift/exiftool" "$(bench_ratio "$exiftool_shift" "$chronoscribe_shift")" "x" ">=" 100 \
        "$large camera JPEGs, flushed: exiftool ${exiftool_shift} s against ${chronoscribe_shift} s"
    bench_verdict "shift/exiv2" "$(bench_ratio "$exiv2_shift" "$chronoscribe_shift")" "x" ">=" 60 \
        "$large camera JPEGs, flushed: exiv2 ${exiv2_shift} s against ${chronoscribe_shift} s"
else
    echo "shift/exiftool, shift/exiv2: no figure (bench_shift.sh: $(tail -3 "$work/shift.out" | tr '\n' ' '))"
    status=1
fi
c=$(best_of "${cli_runs[@]}"); w=$(best_of "${window_runs[@]}")
if [ -n "$c" ] && [ -n "$w" ]; then
    bench_verdict "shift/Save All $small" "$(bench_ratio "$c" "$w")" "x" "<=" 1 \
        "chronoscribe-cli shift ${c} s, the whole process, against the window's Apply and Save All ${w} s"
else
    echo "shift/Save All $small: no figure (a shift failed, or chronoscribe-bench save reported no time)"
    status=1
fi
a=$(best_of "${app_windows[@]}")
if [ "$display_available" = 1 ] && [ -n "$a" ]; then
    d=$(best_of "${display_windows[@]}")
    bench_verdict "first window/display" "$(bench_ratio "$a" "$d")" "x" "<=" 1 \
        "one camera JPEG, launch to a visible window: ${a} s against display's ${d} s"
elif [ -n "$a" ]; then
    echo "first window/display: ImageMagick's display is not installed; the first window took ${a} s"
else
    echo "first window/display: no figure (no window of chronoscribe showed within 20 s)"
    status=1
fi
if [ -n "$peak_kb" ]; then
    bench_verdict "memory $small" "$((peak_kb / 1024))" " MB" "<" 500 "${memory_line#chronoscribe-bench: }"
else
    echo "memory $small: no figure (chronoscribe-bench memory reported nothing)"
    status=1
fi
exit "$status"
