#!/usr/bin/env bash
# shellcheck disable=SC2317  # the run_* functions are called as "run_$name"
# Reading dates: chronoscribe-cli against jhead, exiv2 and exiftool.
#
#   bench/bench_dates.sh [BUILD_DIR]      (BUILD_DIR defaults to build/ of this repository)
#
# Times, on the same 1,000 camera-sized photos, with the page cache warm (one
# untimed pass of each program first), best of RUNS rounds (default 3):
#   chronoscribe-cli dates bench/out/large
#   jhead FILES
#   exiv2 -q -K <the three dates> pr FILES
#   exiftool -T -DateTimeOriginal -CreateDate -ModifyDate FILES
# and then the peak memory of chronoscribe-cli dates over 10,000 small photos.
# Each program is one process over all the files (xargs only splits a list
# that would not fit on one command line). Before its figures count,
# chronoscribe's output must hold one line per photo; its dates are compared
# with what ExifTool reads from the sample the photo was made from. The peers'
# outputs are counted as well.
#
# Exit status: 0 when chronoscribe's output is right (or chronoscribe is not
# built yet and only the peers ran), 1 when a tool is missing or its output is
# wrong. Missed aims are reported, not failed: a benchmark is not a test.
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

# --- tools -------------------------------------------------------------------
# shellcheck source=bench/bench_lib.sh
. bench/bench_lib.sh
bench_require bench_dates jhead:jhead exiv2:exiv2 exiftool:libimage-exiftool-perl python3:python3 \
    identify:imagemagick /usr/bin/time:time

have_cli=1
if [ ! -x "$cli" ]; then
    have_cli=0
    echo "bench_dates: SKIPPING chronoscribe: $cli is not built" \
         "(cmake -S . -B $build_dir -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build $build_dir)"
fi

# --- photos ------------------------------------------------------------------
python3 bench/make_photos.py "$out" --large "$large" --small "$small" --check || exit 1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
find "$out/large" -type f -name '*.jpg' -print0 | sort -z >"$work/large.list"
nfiles=$(tr -cd '\0' <"$work/large.list" | wc -c)
if [ "$nfiles" -ne "$large" ]; then
    echo "bench_dates: $out/large holds $nfiles photos, $large expected" >&2
    exit 1
fi
echo "bench_dates: $nfiles photos of $(du -sh "$out/large" | cut -f1) in $out/large; best of $runs"

# --- the programs ------------------------------------------------------------
# The peers get the files as arguments through xargs. Their exit status may be
# non-zero only because a file lacks a tag (xargs then gives 123): not a failure.
run_chronoscribe() { "$cli" dates "$out/large"; }
run_jhead()        { xargs -0 -a "$work/large.list" jhead; }
run_exiv2()        { xargs -0 -a "$work/large.list" exiv2 -q \
                         -K Exif.Photo.DateTimeOriginal -K Exif.Photo.DateTimeDigitized \
                         -K Exif.Image.DateTime pr; }
run_exiftool()     { xargs -0 -a "$work/large.list" exiftool -T \
                         -DateTimeOriginal -CreateDate -ModifyDate; }

names=(jhead exiv2 exiftool)
[ "$have_cli" -eq 1 ] && names=(chronoscribe "${names[@]}")

now_ns() { date +%s%N; }

# The warm-up pass: untimed, output kept for the checks.
warm_up() {  # warm_up NAME
    local rc
    "run_$1" >"$work/$1.out" 2>"$work/$1.err"
    rc=$?
    if [ "$1" = chronoscribe ]; then
        if [ "$rc" -ne 0 ]; then
            echo "bench_dates: chronoscribe-cli dates exited with $rc" >&2
            status=1
        fi
    elif [ "$rc" -ne 0 ] && [ "$rc" -ne 123 ]; then
        echo "bench_dates: $1 failed ($rc): $(head -3 "$work/$1.err")" >&2
        exit 1
    fi
    if [ -s "$work/$1.err" ]; then
        echo "bench_dates: $1 wrote $(wc -l <"$work/$1.err") lines to stderr, e.g.: $(head -1 "$work/$1.err")"
    fi
}

# A peer that skipped files would make any ratio meaningless: count what each printed.
check_peer() {  # check_peer NAME PRINTED EXPECTED
    if [ "$2" -ne "$3" ]; then
        echo "bench_dates: $1 printed $2 photos, $3 expected: its figure is worthless" >&2
        exit 1
    fi
}

for name in "${names[@]}"; do warm_up "$name"; done
check_peer jhead "$(grep -c '^File name' "$work/jhead.out")" "$nfiles"
check_peer exiftool "$(wc -l <"$work/exiftool.out")" "$nfiles"
# exiv2 prints nothing for a photo without any of the three dates.
check_peer exiv2 "$(awk '{ print $1 }' "$work/exiv2.out" | sort -u | wc -l)" \
    "$(awk -F'\t' '$1 ~ /^large\// && ($3 != "-" || $4 != "-" || $5 != "-")' "$out/manifest.tsv" | wc -l)"

if [ "$have_cli" -eq 1 ]; then
    python3 bench/check_dates.py "$out" large "$work/chronoscribe.out"
    case $? in
        0) ;;
        2) status=1 ;;  # right lines, wrong dates: the timing still means something
        *) echo "bench_dates: chronoscribe's output is broken; its figures are left out" >&2
           status=1
           names=("${names[@]:1}")
           have_cli=0 ;;
    esac
fi

declare -A best
for ((round = 1; round <= runs; round++)); do
    # Round robin, so that a slow moment of the machine does not fall on one program only.
    for name in "${names[@]}"; do
        start=$(now_ns)
        "run_$name" >/dev/null 2>&1
        elapsed=$(($(now_ns) - start))
        if [ -z "${best[$name]:-}" ] || [ "$elapsed" -lt "${best[$name]}" ]; then
            best[$name]=$elapsed
        fi
    done
done

seconds() { awk -v ns="$1" 'BEGIN { printf "%.3f", ns / 1e9 }'; }

echo
printf '%-14s %10s %14s\n' program seconds "per photo ms"
for name in "${names[@]}"; do
    printf '%-14s %10s %14s\n' "$name" "$(seconds "${best[$name]}")" \
        "$(awk -v ns="${best[$name]}" -v n="$nfiles" 'BEGIN { printf "%.3f", ns / 1e6 / n }')"
done

if [ "$have_cli" -eq 1 ]; then
    echo
    printf '%-30s %8s %8s  %s\n' ratio measured aim verdict
    for aim in jhead:1 exiv2:5 exiftool:50; do
        peer=${aim%%:*}
        want=${aim#*:}
        awk -v p="${best[$peer]}" -v c="${best[chronoscribe]}" -v w="$want" -v name="$peer" 'BEGIN {
            r = p / (c > 0 ? c : 1)
            printf "%-30s %7.2fx %7sx  %s\n", name " / chronoscribe", r, w, (r >= w ? "met" : "MISSED")
        }'
    done

    # Against jhead, 1,000 photos take about as long as starting a process, so
    # the fixed cost is shown apart: one photo, same warm-up and best-of rule.
    one=$(head -z -n 1 "$work/large.list" | tr -d '\0')
    "$cli" dates "$one" >/dev/null 2>&1
    for ((round = 1; round <= runs; round++)); do
        start=$(now_ns)
        "$cli" dates "$one" >/dev/null 2>&1
        elapsed=$(($(now_ns) - start))
        if [ -z "${best[one]:-}" ] || [ "$elapsed" -lt "${best[one]}" ]; then best[one]=$elapsed; fi
    done
    echo "fixed cost: chronoscribe-cli dates on one photo takes $(seconds "${best[one]}") s"

    # --- peak memory over the small photos ----------------------------------
    echo
    nsmall=$(find "$out/small" -type f -name '*.jpg' | wc -l)
    /usr/bin/time -v -o "$work/time.txt" "$cli" dates "$out/small" \
        >"$work/small.out" 2>"$work/small.err"
    rc=$?
    [ "$rc" -eq 0 ] || { echo "bench_dates: chronoscribe-cli dates exited with $rc on $out/small" >&2; status=1; }
    python3 bench/check_dates.py "$out" small "$work/small.out" || status=1
    rss_kb=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt")
    wall=$(awk -F': ' '/Elapsed \(wall clock\)/ { print $2 }' "$work/time.txt")
    awk -v kb="$rss_kb" -v n="$nsmall" -v wall="$wall" 'BEGIN {
        mb = kb / 1024
        printf "peak memory of chronoscribe-cli dates over %d small photos: %.1f MB (aim: below 200 MB) %s; took %s\n",
            n, mb, (mb < 200 ? "met" : "MISSED"), wall
    }'
fi

exit "$status"
