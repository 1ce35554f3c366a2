#!/usr/bin/env bash
# Peak memory of chronoscribe-cli over many small photos.
#
#   bench/bench_cli_memory.sh [BUILD_DIR]      (BUILD_DIR defaults to build/ of this repository)
#
# For 10,000, 12,000 and 100,000 of the small photos of bench/out/small
# (COUNTS, each a multiple of the 1,000 photos of one folder), the maximum
# resident set size (/usr/bin/time -v) of
#   chronoscribe-cli dates FOLDERS
#   chronoscribe-cli shift --dry-run 0:0:0 1:0:0 FOLDERS
#   chronoscribe-cli shift 0:0:0 1:0:0 FOLDERS
# against the aim of 150 MB each. A shift journals its save in a state
# folder of its own beside the photos, so that its journal starts empty and
# the user's is never touched; make_photos.py puts the photos' bytes back
# after each shift. The peers' figures for the same 10,000 photos (jhead and
# exiv2 reading and shifting them, one process per batch of files through
# xargs, the largest counts) are shown for scale; exiftool would take hours
# over 100,000 photos and is left out.
set -u -o pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo" || exit 1
build_dir=${1:-build}
cli="$build_dir/chronoscribe-cli"
out=bench/out
counts=${COUNTS:-10000 12000 100000}
aim_mb=150
status=0

# shellcheck source=bench/bench_lib.sh
. bench/bench_lib.sh
bench_require bench_cli_memory /usr/bin/time:time python3:python3 identify:imagemagick jhead:jhead exiv2:exiv2
if [ ! -x "$cli" ]; then
    echo "bench_cli_memory: $cli is not built" \
         "(cmake -S . -B $build_dir -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build $build_dir)" >&2
    exit 1
fi

largest=0
for n in $counts; do
    if [ $((n % 1000)) -ne 0 ] || [ "$n" -le 0 ] || [ "$n" -gt 100000 ]; then
        echo "bench_cli_memory: $n is no multiple of 1000 between 1000 and 100000" >&2
        exit 1
    fi
    [ "$n" -gt "$largest" ] && largest=$n
done
restore() { python3 bench/make_photos.py "$out" --large 0 --small "$largest" >/dev/null; }
python3 bench/make_photos.py "$out" --large 0 --small "$largest" || exit 1
work=$(mktemp -d -p "$out" memory-work.XXXXXX)
# Absolute: a relative XDG_STATE_HOME is ignored, and the journal would be the user's.
work=$(cd "$work" && pwd)
trap 'rm -rf "$work"' EXIT

# The folders that hold the first N photos.
folders() {
    local i
    for ((i = 1; i <= $1 / 1000; i++)); do
        printf '%s/small/%02d\n' "$out" "$i"
    done
}

# peak_kb COMMAND...: runs it with its output thrown away; prints the peak
# in kilobytes, or nothing when it failed (its complaint goes to stderr).
peak_kb() {
    local rc
    /usr/bin/time -v -o "$work/time" "$@" >/dev/null 2>"$work/err"
    rc=$?
    if [ "$rc" -ne 0 ] && [ "$rc" -ne 123 ]; then
        echo "bench_cli_memory: $* exited with $rc: $(head -3 "$work/err")" >&2
        return 1
    fi
    awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$work/time"
}

mb() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }

printf '%-36s %8s %9s %6s  %s\n' what photos "peak MB" aim verdict
line() { # WHAT COUNT KB [AIM]
    local verdict=""
    if [ -n "${4:-}" ]; then
        verdict=$(awk -v kb="$3" -v aim="$4" 'BEGIN { print (kb / 1024 < aim ? "met" : "MISSED") }')
        [ "$verdict" = MISSED ] && status=1
    fi
    printf '%-36s %8s %9s %6s  %s\n' "$1" "$2" "$(mb "$3")" "${4:--}" "$verdict"
}

for n in $counts; do
    mapfile -t dirs < <(folders "$n")
    if kb=$(peak_kb "$cli" dates "${dirs[@]}"); then line "chronoscribe-cli dates" "$n" "$kb" "$aim_mb"; else status=1; fi
    if kb=$(peak_kb "$cli" shift --dry-run 0:0:0 1:0:0 "${dirs[@]}"); then
        line "chronoscribe-cli shift --dry-run" "$n" "$kb" "$aim_mb"
    else
        status=1
    fi
    rm -rf "$work/state"
    if kb=$(XDG_STATE_HOME="$work/state" peak_kb "$cli" shift 0:0:0 1:0:0 "${dirs[@]}"); then
        line "chronoscribe-cli shift" "$n" "$kb" "$aim_mb"
    else
        status=1
    fi
    restore
done

# The peers on the first 10,000 photos, for scale; their complaints about
# photos without dates (xargs then exits 123) are no failure of the run.
mapfile -t dirs < <(folders 10000)
find "${dirs[@]}" -type f -name '*.jpg' -print0 | sort -z >"$work/files"
peer() { # WHAT COMMAND...
    local what=$1 kb
    shift
    if kb=$(peak_kb xargs -0 -a "$work/files" "$@"); then line "$what" 10000 "$kb"; fi
}
peer "jhead FILES (largest process)" jhead
peer "exiv2 pr FILES (largest process)" exiv2 -q pr
peer "jhead -ta+1:00 FILES (largest)" jhead -q -ta+1:00
restore
peer "exiv2 -a 1:00:00 ad FILES (largest)" exiv2 -a 1:00:00 ad
restore

exit "$status"
