#!/usr/bin/env bash
# shellcheck disable=SC2317  # the run_* functions are called as "run_$name"
# What reading dates costs where users feel it, each figure a ratio against
# its peer or its limit, with its aim:
#
#   bench/bench_reading.sh [BUILD_DIR]    (BUILD_DIR defaults to build/ of this repository)
#
#   dates/jhead          jhead's time over chronoscribe-cli dates, 1,000 camera JPEGs
#   dates/limit FORMAT   chronoscribe-cli dates over the limit program (read_limit.c,
#                        built here with cc), which reads exactly the byte ranges
#                        chronoscribe read (taken from an strace of it), per format
#   stat calls/photo     of dates over the 1,000 JPEGs, start-up left out
#   reads/photo FORMAT   the most reads of any photo, per format
#   start-up             dates of one photo, against jhead's of the same
#
# Best of RUNS rounds (default 5), round robin, page cache warm. OUT (default
# bench/out) holds the photos of make_photos.py; OUT-formats copies of the
# samples of tests/fixtures, COUNT (default 400) per format. Exit status 1
# when a tool is missing or chronoscribe's output is wrong; missed aims are
# reported, not failed.
set -u -o pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo" || exit 1
build_dir=${1:-build}
cli="$build_dir/chronoscribe-cli"
out=${OUT:-bench/out}
runs=${RUNS:-5}
count=${COUNT:-400}

# shellcheck source=bench/bench_lib.sh
. bench/bench_lib.sh
bench_require bench_reading jhead:jhead strace:strace cc:gcc python3:python3 perf:linux-perf
[ -x "$cli" ] || { echo "bench_reading: $cli is not built" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -pthread bench/read_limit.c -o "$work/read_limit" || exit 1

# --- photos ------------------------------------------------------------------
python3 bench/make_photos.py "$out" --large 1000 --small 1000 >/dev/null || exit 1
formats="$out-formats"
make_format() {  # make_format NAME PATTERN...: COUNT copies of the samples, in turn
    local name=$1 i=0 samples=()
    shift
    mapfile -t samples < <(for p in "$@"; do find tests/fixtures -type f -iname "$p"; done | sort)
    mkdir -p "$formats/$name"
    while [ "$i" -lt "$count" ]; do
        local sample=${samples[$((i % ${#samples[@]}))]}
        local copy
        copy=$(printf '%s/%s/%05d-%s' "$formats" "$name" "$i" "$(basename "$sample")")
        [ -f "$copy" ] || cp "$sample" "$copy"
        i=$((i + 1))
    done
}
make_format raws '*.cr2' '*.cr3' '*.nef' '*.dng' '*.orf' '*.rw2' '*.raf' '*.iiq'
make_format heic '*.heic' '*.hif' '*.avif'
make_format movies '*.mov' '*.mp4'
declare -A folder=([jpeg]="$out/large" [raws]="$formats/raws" [heic]="$formats/heic" [movies]="$formats/movies")
sets=(jpeg raws heic movies)

# --- checks and plans ----------------------------------------------------------
status=0
for set in "${sets[@]}"; do
    photos=$(find "${folder[$set]}" -type f | wc -l)
    "$cli" dates "${folder[$set]}" >"$work/$set.out" 2>"$work/$set.err"
    lines=$(wc -l <"$work/$set.out")
    if [ "$lines" -ne "$photos" ]; then
        echo "bench_reading: dates printed $lines lines for $photos photos of $set: $(head -1 "$work/$set.err")" >&2
        status=1
    fi
    mkdir -p "$work/trace.$set"
    strace -ff -y -qq -e trace=pread64,read -o "$work/trace.$set/t" "$cli" dates "${folder[$set]}" >/dev/null 2>&1
    python3 bench/read_plan.py "$work/trace.$set" "${folder[$set]}" "$work/plan.$set" >"$work/reads.$set"
    rm -rf "$work/trace.$set"
    "$work/read_limit" "$work/plan.$set" || { echo "bench_reading: the plan of $set does not read" >&2; status=1; }
done
[ "$status" -eq 0 ] && python3 bench/check_dates.py "$out" large "$work/jpeg.out" >/dev/null 2>&1 || status=$?

# --- timing ----------------------------------------------------------------------
now_ns() { date +%s%N; }
declare -A best
time_best() {  # time_best KEY COMMAND...
    local start elapsed
    start=$(now_ns)
    "${@:2}" >/dev/null 2>&1
    elapsed=$(($(now_ns) - start))
    if [ -z "${best[$1]:-}" ] || [ "$elapsed" -lt "${best[$1]}" ]; then best[$1]=$elapsed; fi
}
find "$out/large" -type f -name '*.jpg' -print0 | sort -z >"$work/large.list"
run_jhead() { xargs -0 -a "$work/large.list" jhead; }
for set in "${sets[@]}"; do "$work/read_limit" "$work/plan.$set"; done
run_jhead >/dev/null 2>&1
for ((round = 1; round <= runs; round++)); do
    time_best jhead run_jhead
    for set in "${sets[@]}"; do
        time_best "cli.$set" "$cli" dates "${folder[$set]}"
        time_best "limit.$set" "$work/read_limit" "$work/plan.$set"
    done
done

ms() { awk -v ns="$1" 'BEGIN { printf "%.1f ms", ns / 1e6 }'; }

echo
bench_verdict "dates/jhead" "$(bench_ratio "${best[jhead]}" "${best[cli.jpeg]}")" "x" ">=" 1 \
    "jhead's time over dates', 1,000 camera JPEGs: $(ms "${best[jhead]}") against $(ms "${best[cli.jpeg]}")"
for set in "${sets[@]}"; do
    n=$(wc -l <"$work/plan.$set")
    bench_verdict "dates/limit $set" "$(bench_ratio "${best[cli.$set]}" "${best[limit.$set]}")" "x" "<=" 2 \
        "$n photos: $(ms "${best[cli.$set]}") against the limit's $(ms "${best[limit.$set]}")"
done

# Stat calls: dates over the 1,000 JPEGs against dates over one, per photo.
stat_calls() {  # stat_calls PATH: the stat-like calls of dates over PATH
    local dir="$work/stat.$RANDOM"
    mkdir -p "$dir"
    strace -ff -qq -e trace=stat,lstat,fstat,newfstatat,statx,access,faccessat,faccessat2 -o "$dir/t" "$cli" dates "$1" >/dev/null 2>&1
    cat "$dir"/t.* | wc -l
    rm -rf "$dir"
}
one=$(head -z -n 1 "$work/large.list" | tr -d '\0')
n=$(wc -l <"$work/plan.jpeg")
many_calls=$(stat_calls "$out/large")
one_call=$(stat_calls "$one")
bench_verdict "stat calls/photo" "$(awk -v m="$many_calls" -v o="$one_call" -v n="$n" 'BEGIN { print (m - o) / (n - 1) }')" "" "<=" 4 \
    "$many_calls for $n JPEGs, $one_call for one"

# Reads per photo: the most of any photo of the format (mean and bytes shown).
for set in "${sets[@]}"; do
    while IFS=$'\t' read -r kind photos most mean bytes; do
        bench_verdict "reads/photo $kind" "$most" "" "<=" 4 "most of $photos photos; mean $mean, $bytes bytes a photo"
    done <"$work/reads.$set"
done

# Start-up: dates of one photo against jhead's, and what merely starting a
# program on Qt Core costs here (the floor of anything that links it).
startup() {  # startup COMMAND...: mean seconds of 50 runs
    perf stat -r 50 "$@" 2>&1 >/dev/null | awk '/seconds time elapsed/ { print $1 }'
}
floor=""
read -ra qt_flags < <(pkg-config --cflags --libs Qt6Core 2>/dev/null)
if c++ -O2 -fPIC -x c++ - -o "$work/qt_floor" "${qt_flags[@]}" 2>/dev/null <<'CPP'
#include <QCoreApplication>
int main(int argc, char** argv) { QCoreApplication app(argc, argv); return 0; }
CPP
then floor=$(startup "$work/qt_floor")
fi
cli_start=$(startup "$cli" dates "$one")
jhead_start=$(startup jhead "$one")
bench_verdict "start-up" "$(awk -v s="$cli_start" 'BEGIN { print s * 1000 }')" " ms" "<=" 1.5 \
    "dates of one photo, mean of 50; $(bench_ratio "$cli_start" "$jhead_start")x jhead's $(awk -v s="$jhead_start" 'BEGIN { printf "%.2f", s * 1000 }') ms${floor:+; a program that only starts Qt Core: $(awk -v s="$floor" 'BEGIN { printf "%.2f", s * 1000 }') ms}"

exit "$status"
