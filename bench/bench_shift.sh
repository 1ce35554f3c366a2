#!/usr/bin/env bash
# shellcheck disable=SC2317  # the run_* functions are called as "run_$name"
# Shifting dates: chronoscribe-cli shift against exiftool, exiv2 and jhead.
#
#   bench/bench_shift.sh [BUILD_DIR]      (BUILD_DIR defaults to build/ of this repository)
#
# Each program shifts every date of the same 1,000 camera-sized photos forward
# by one hour, on its own fresh copy of bench/out/large:
#   chronoscribe-cli shift 0:0:0 1:0:0 DIR
#   exiftool "-AllDates+=0:0:0 1:0:0" -overwrite_original FILES
#   exiv2 -a 1:00:00 ad FILES
#   jhead -ta+1:00 FILES
# Every timed run ends with `sync -f` on the copy, so each figure includes
# getting the changes to disk (chronoscribe flushes by itself before it
# reports success; its sync then finds little left to do). The copy is synced
# before the first run, so no program pays for the copying. Best of RUNS
# rounds (default 3), each round one more hour on the same copy.
#
# chronoscribe journals every save; its journal is kept in the work folder
# (XDG_STATE_HOME), on the photos' own filesystem, so that the bench neither
# fills the user's journal nor leaves an unfinished save there.
#
# Afterwards ExifTool reads every copy: chronoscribe's photos must all show
# each date moved by RUNS hours, or its figure is left out and the exit status
# is 1; the peers' results are reported. Missed aims are reported, not failed.
set -u -o pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo" || exit 1
build_dir=${1:-build}
cli="$build_dir/chronoscribe-cli"
out=bench/out
runs=${RUNS:-3}
large=${LARGE:-1000}
small=${SMALL:-10000}
status=0

# shellcheck source=bench/bench_lib.sh
. bench/bench_lib.sh
bench_require bench_shift jhead:jhead exiv2:exiv2 exiftool:libimage-exiftool-perl python3:python3 \
    identify:imagemagick

names=(exiftool exiv2 jhead)
if [ -x "$cli" ]; then
    names=(chronoscribe "${names[@]}")
else
    echo "bench_shift: SKIPPING chronoscribe: $cli is not built" \
         "(cmake -S . -B $build_dir -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build $build_dir)"
fi

python3 bench/make_photos.py "$out" --large "$large" --small "$small" || exit 1
work=$(mktemp -d -p "$out" shift-work.XXXXXX)
# Absolute: a relative XDG_STATE_HOME is ignored, and the journal would be the user's.
work=$(cd "$work" && pwd)
trap 'rm -rf "$work"' EXIT
echo "bench_shift: $large photos of $(du -sh "$out/large" | cut -f1); best of $runs"

# The peers get the files as arguments through xargs; a peer's complaint about
# a photo without dates (xargs then exits 123) is no failure of the run.
files() { find "$1" -type f -name '*.jpg' -print0 | sort -z; }
run_chronoscribe() { XDG_STATE_HOME="$work/state" "$cli" shift 0:0:0 1:0:0 "$1"; }
run_exiftool()     { files "$1" | xargs -0 exiftool -q -q "-AllDates+=0:0:0 1:0:0" -overwrite_original; }
run_exiv2()        { files "$1" | xargs -0 exiv2 -a 1:00:00 ad; }
run_jhead()        { files "$1" | xargs -0 jhead -q -ta+1:00; }

now_ns() { date +%s%N; }
seconds() { awk -v ns="$1" 'BEGIN { printf "%.3f", ns / 1e9 }'; }

declare -A best
for name in "${names[@]}"; do
    copy="$work/$name"
    cp -r "$out/large" "$copy"
    sync -f "$copy"
    for ((round = 1; round <= runs; round++)); do
        start=$(now_ns)
        "run_$name" "$copy" >"$work/$name.out" 2>"$work/$name.err"
        rc=$?
        sync -f "$copy"
        elapsed=$(($(now_ns) - start))
        if [ "$rc" -ne 0 ] && { [ "$name" = chronoscribe ] || [ "$rc" -ne 123 ]; }; then
            echo "bench_shift: $name exited with $rc: $(head -3 "$work/$name.err")" >&2
            [ "$name" = chronoscribe ] && status=1
        fi
        if [ -z "${best[$name]:-}" ] || [ "$elapsed" -lt "${best[$name]}" ]; then
            best[$name]=$elapsed
        fi
    done
    (cd "$copy" && find . -type f -name '*.jpg' -printf '%P\0' | sort -z |
        xargs -0 exiftool -T -FileName -EXIF:DateTimeOriginal -EXIF:CreateDate -EXIF:ModifyDate) >"$work/$name.dates"
    echo "$name:"
    python3 bench/check_shifted.py "$out" "$runs" "$work/$name.dates"
    rc=$?
    if [ "$rc" -ne 0 ] && [ "$name" = chronoscribe ]; then
        echo "bench_shift: chronoscribe's dates are wrong; its figure is left out" >&2
        unset "best[chronoscribe]"
        status=1
    fi
    rm -rf "$copy"
done

echo
printf '%-14s %10s %14s\n' program seconds "per photo ms"
for name in "${names[@]}"; do
    [ -n "${best[$name]:-}" ] || continue
    printf '%-14s %10s %14s\n' "$name" "$(seconds "${best[$name]}")" \
        "$(awk -v ns="${best[$name]}" -v n="$large" 'BEGIN { printf "%.3f", ns / 1e6 / n }')"
done

if [ -n "${best[chronoscribe]:-}" ]; then
    echo
    printf '%-30s %8s %8s  %s\n' ratio measured aim verdict
    for aim in exiftool:100 exiv2:60 jhead:1; do
        peer=${aim%%:*}
        want=${aim#*:}
        awk -v p="${best[$peer]}" -v c="${best[chronoscribe]}" -v w="$want" -v name="$peer" 'BEGIN {
            r = p / (c > 0 ? c : 1)
            printf "%-30s %7.2fx %7sx  %s\n", name " / chronoscribe", r, w, (r >= w ? "met" : "MISSED")
        }'
    done
fi

exit "$status"
