#!/usr/bin/env bash
# shellcheck disable=SC2317  # the run_* functions are called as "run_$name"
# Reading and shifting 1,000 mixed files (raws, HEIF, AVIF, CR3, PNG, WebP,
# MOV, MP4): chronoscribe-cli against exiftool and exiv2.
#
#   bench/bench_containers.sh [BUILD_DIR]      (BUILD_DIR defaults to build/)
#
# The files are copies of tests/fixtures/containers, round robin, made under
# bench/out/mixed when they are not there yet. Reading:
#   chronoscribe-cli dates DIR
#   exiftool -T -DateTimeOriginal -CreateDate -ModifyDate FILES
#   exiv2 -q -K Exif.Photo.DateTimeOriginal -K Exif.Photo.DateTimeDigitized -K Exif.Image.DateTime pr FILES
# Shifting every date by one hour, each on its own fresh copy, ending with
# `sync -f`:
#   chronoscribe-cli shift 0:0:0 1:0:0 DIR
#   exiftool "-AllDates+=0:0:0 1:0:0" -overwrite_original FILES
#   exiv2 -a 1:00:00 ad FILES
# exiv2 reads and writes only some of these kinds; how many files each peer
# handled is printed beside its time, so a peer that skipped files does not
# look faster than it is (read: output lines with a date; shift: files
# changed). Best of RUNS rounds (default 3); ratios are peer
# time / chronoscribe time. Nothing here is a test.
set -u -o pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo" || exit 1
build_dir=${1:-build}
cli="$build_dir/chronoscribe-cli"
out=bench/out/mixed
count=${COUNT:-1000}
runs=${RUNS:-3}

# shellcheck source=bench/bench_lib.sh
. bench/bench_lib.sh
bench_require bench_containers exiv2:exiv2 exiftool:libimage-exiftool-perl
[ -x "$cli" ] || { echo "bench_containers: $cli is not built" >&2; exit 1; }

fixtures=(raw_le.dng raw_be.nef raw.cr2 raw_iiro.orf raw.rw2 a.raf a.heic a.avif a.cr3 a.png a.webp a.mov a.mp4)
if [ "$(find "$out" -type f 2>/dev/null | wc -l)" -ne "$count" ]; then
    rm -rf "$out"
    mkdir -p "$out"
    for ((i = 0; i < count; i++)); do
        f=${fixtures[i % ${#fixtures[@]}]}
        cp "tests/fixtures/containers/$f" "$out/$(printf 'f%04d' "$i").${f##*.}"
    done
fi
work=$(mktemp -d -p bench/out containers-work.XXXXXX)
trap 'rm -rf "$work"' EXIT

files() { find "$1" -type f -print0 | sort -z; }
read_chronoscribe() { "$cli" dates "$1"; }
read_exiftool()     { files "$1" | xargs -0 exiftool -q -q -T -DateTimeOriginal -CreateDate -ModifyDate; }
read_exiv2()        { files "$1" | xargs -0 exiv2 -q -K Exif.Photo.DateTimeOriginal -K Exif.Photo.DateTimeDigitized \
                                       -K Exif.Image.DateTime pr; }
shift_chronoscribe() { "$cli" shift -q 0:0:0 1:0:0 "$1"; }
shift_exiftool()     { files "$1" | xargs -0 exiftool -q -q "-AllDates+=0:0:0 1:0:0" -overwrite_original; }
shift_exiv2()        { files "$1" | xargs -0 exiv2 -a 1:00:00 ad; }

now_ns() { date +%s%N; }
declare -A best handled
# measure KIND NAME DIR: best of RUNS of KIND_NAME over DIR (a fresh copy per round for shifts)
measure() {
    local kind=$1 name=$2 source=$3 start elapsed dir
    for ((round = 1; round <= runs; round++)); do
        dir=$source
        if [ "$kind" = shift ]; then
            dir="$work/$name-$round"
            cp -r "$source" "$dir"
            sync -f "$dir"
        fi
        start=$(now_ns)
        "${kind}_$name" "$dir" >"$work/$kind-$name.out" 2>"$work/$kind-$name.err"
        [ "$kind" = shift ] && sync -f "$dir"
        elapsed=$(($(now_ns) - start))
        if [ -z "${best[$kind-$name]:-}" ] || [ "$elapsed" -lt "${best[$kind-$name]}" ]; then
            best[$kind-$name]=$elapsed
        fi
    done
    # How many files the run changed (shift) or printed a date of (read).
    if [ "$kind" = shift ]; then
        handled[$kind-$name]=$(cmp_count "$source" "$dir")
        rm -rf "$work/$name"-*
    else
        handled[$kind-$name]=$(grep -c '[0-9]\{4\}:[0-9][0-9]:[0-9][0-9]' "$work/$kind-$name.out")
    fi
}
cmp_count() {
    local n=0 f
    while IFS= read -r -d '' f; do
        cmp -s "$f" "$2/${f#"$1"/}" || n=$((n + 1))
    done < <(find "$1" -type f -print0)
    echo "$n"
}

for kind in read shift; do
    for name in chronoscribe exiftool exiv2; do
        measure "$kind" "$name" "$out"
    done
done

seconds() { awk -v ns="$1" 'BEGIN { printf "%.3f", ns / 1e9 }'; }
echo "bench_containers: $count files (${fixtures[*]}), best of $runs"
printf '%-6s %-14s %10s %10s %24s\n' what program seconds handled "peer / chronoscribe"
for kind in read shift; do
    for name in chronoscribe exiftool exiv2; do
        ratio=$(awk -v p="${best[$kind-$name]}" -v c="${best[$kind-chronoscribe]}" 'BEGIN { printf "%.2fx", p / (c > 0 ? c : 1) }')
        [ "$name" = chronoscribe ] && ratio=-
        printf '%-6s %-14s %10s %10s %24s\n' "$kind" "$name" "$(seconds "${best[$kind-$name]}")" \
            "${handled[$kind-$name]}" "$ratio"
    done
done
