#!/usr/bin/env bash
# Adding the dates photos lack: chronoscribe-cli set against exiftool.
#
#   bench/bench_add.sh [BUILD_DIR]      (BUILD_DIR defaults to build/ of this repository)
#
# COUNT (default 100) of the camera-sized photos of bench/out/large, their
# Exif dates taken away by ExifTool beforehand (untimed), get all three
# dates back, each program on its own fresh copy:
#   chronoscribe-cli set "2023:07:14 15:02:00" DIR
#   exiftool -AllDates="2023:07:14 15:02:00" -overwrite_original FILES
# Both rewrite every file whole. Every timed run ends with `sync -f` on the
# copy, so each figure includes getting the files to disk; each copy is
# synced before it is timed. Best of RUNS rounds (default 3), each on a new
# copy, since a photo that holds its dates is changed in place, not added to.
#
# chronoscribe's journal is kept in the work folder (XDG_STATE_HOME). After
# each of its runs ExifTool must read the three dates in every photo, or its
# figure is left out and the exit status is 1.
set -u -o pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo" || exit 1
build_dir=${1:-build}
cli="$build_dir/chronoscribe-cli"
out=bench/out
runs=${RUNS:-3}
count=${COUNT:-100}
when="2023:07:14 15:02:00"
status=0

# shellcheck source=bench/bench_lib.sh
. bench/bench_lib.sh
bench_require bench_add exiftool:libimage-exiftool-perl python3:python3 identify:imagemagick
if [ ! -x "$cli" ]; then
    echo "bench_add: $cli is not built" >&2
    exit 1
fi

python3 bench/make_photos.py "$out" --large "${LARGE:-1000}" --small "${SMALL:-10000}" || exit 1
work=$(mktemp -d -p "$out" add-work.XXXXXX)
# Absolute: a relative XDG_STATE_HOME is ignored, and the journal would be the user's.
work=$(cd "$work" && pwd)
trap 'rm -rf "$work"' EXIT

files() { find "$1" -type f -name '*.jpg' -print0 | sort -z; }
mkdir "$work/dateless"
find "$out/large" -type f -name '*.jpg' | sort | head -n "$count" | xargs -d '\n' cp -t "$work/dateless"
files "$work/dateless" | xargs -0 exiftool -q -q -overwrite_original -EXIF:DateTimeOriginal= -EXIF:CreateDate= \
    -EXIF:ModifyDate= -EXIF:OffsetTime*= -EXIF:SubSecTime*= -XMP:all= || exit 1
echo "bench_add: $count dateless photos of $(du -sh "$work/dateless" | cut -f1); best of $runs"

run_chronoscribe() { XDG_STATE_HOME="$work/state" "$cli" set -q "$when" "$1"; }
run_exiftool()     { files "$1" | xargs -0 exiftool -q -q "-AllDates=$when" -overwrite_original; }

now_ns() { date +%s%N; }
seconds() { awk -v ns="$1" 'BEGIN { printf "%.3f", ns / 1e9 }'; }

declare -A best
for ((round = 1; round <= runs; round++)); do
    for name in chronoscribe exiftool; do
        copy="$work/$name"
        rm -rf "$copy" "$work/state"
        cp -r "$work/dateless" "$copy"
        sync -f "$copy"
        start=$(now_ns)
        "run_$name" "$copy" >"$work/$name.out" 2>"$work/$name.err"
        rc=$?
        sync -f "$copy"
        elapsed=$(($(now_ns) - start))
        if [ "$rc" -ne 0 ]; then
            echo "bench_add: $name exited with $rc: $(head -3 "$work/$name.err")" >&2
            status=1
            continue
        fi
        if [ "$name" = chronoscribe ]; then
            dated=$(files "$copy" | xargs -0 exiftool -q -T -EXIF:DateTimeOriginal -EXIF:CreateDate -EXIF:ModifyDate |
                grep -c -x "$when	$when	$when")
            if [ "$dated" -ne "$count" ]; then
                echo "bench_add: only $dated of $count photos read back with their dates" >&2
                status=1
                continue
            fi
        fi
        if [ -z "${best[$name]:-}" ] || [ "$elapsed" -lt "${best[$name]}" ]; then
            best[$name]=$elapsed
        fi
    done
done

echo
printf '%-14s %10s %14s\n' program seconds "per photo ms"
for name in chronoscribe exiftool; do
    [ -n "${best[$name]:-}" ] || continue
    printf '%-14s %10s %14s\n' "$name" "$(seconds "${best[$name]}")" \
        "$(awk -v ns="${best[$name]}" -v n="$count" 'BEGIN { printf "%.3f", ns / 1e6 / n }')"
done
if [ -n "${best[chronoscribe]:-}" ] && [ -n "${best[exiftool]:-}" ]; then
    echo
    echo "exiftool / chronoscribe: $(awk -v p="${best[exiftool]}" -v c="${best[chronoscribe]}" \
        'BEGIN { printf "%.2fx", p / (c > 0 ? c : 1) }')"
fi
exit "$status"
