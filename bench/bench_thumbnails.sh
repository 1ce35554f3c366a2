#!/usr/bin/env bash
# Thumbnails of camera-sized photos, made by the window's own queue
# (chronoscribe-bench thumbnails, see bench/BenchmarkRun.h):
#
#   bench/bench_thumbnails.sh [BUILD_DIR]     (BUILD_DIR defaults to build/)
#
# Thumbnails per second for LARGE (default 1,000) photos of 12 megapixels
# that carry a 160x120 Exif thumbnail, as cameras write them:
#   cold    an empty shared cache ($XDG_CACHE_HOME/thumbnails): each comes
#           from the Exif thumbnail, and is put into the cache ("normal")
#   warm    the same again, the cache filled by the first run
# and for FALLBACK (default 200) photos without an Exif thumbnail, whose
# picture is decoded at a reduced scale:
#   cold    decoded, put into the cache ("large" and "normal")
#   warm    read back from the cache
#   none    decoded, with a cache that is refused (a link): the decoding alone
# Best of RUNS rounds (default 3), each cold round with an empty cache, page
# cache warm. The photos are made by make_photos.py in OUT (default
# bench/out-thumbnails).
set -u -o pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo" || exit 1
build_dir=${1:-build}
app="$build_dir/chronoscribe-bench"
out=${OUT:-bench/out-thumbnails}
runs=${RUNS:-3}
large=${LARGE:-1000}
fallback=${FALLBACK:-200}
[ -x "$app" ] || { echo "bench_thumbnails: $app is not built" >&2; exit 1; }
[ "${OFFSCREEN:-1}" = 1 ] && export QT_QPA_PLATFORM=offscreen
export XDG_CONFIG_HOME XDG_CACHE_HOME
XDG_CONFIG_HOME=$(mktemp -d)
caches=$(mktemp -d)
trap 'rm -rf "$XDG_CONFIG_HOME" "$caches"' EXIT

python3 bench/make_photos.py "$out/embedded" --large "$large" --small 0 >/dev/null || exit 1
python3 bench/make_photos.py "$out/fallback" --large "$fallback" --small 0 --no-thumbnails >/dev/null || exit 1
cat "$out"/embedded/large/*.jpg "$out"/fallback/large/*.jpg >/dev/null

# One run: the per-second figure of the line the benchmark prints.
rate() {
    "$app" thumbnails "$1" 2>&1 >/dev/null | sed -n 's/^chronoscribe-bench: thumbnails .*, \([0-9]*\) per second$/\1/p'
}
best_of() { printf '%s\n' "$@" | sort -gr | head -n1; }

# cold and warm rounds of a set: "COLD WARM"
cold_and_warm() {
    local cold=() warm=()
    for round in $(seq "$runs"); do
        XDG_CACHE_HOME="$caches/$2-$round"
        cold+=("$(rate "$1")")
        warm+=("$(rate "$1")")
    done
    echo "$(best_of "${cold[@]}") $(best_of "${warm[@]}")"
}

read -r e_cold e_warm < <(cold_and_warm "$out/embedded" embedded)
read -r f_cold f_warm < <(cold_and_warm "$out/fallback" fallback)
none=()
mkdir -p "$caches/refused-target" "$caches/refused"
ln -sfn "$caches/refused-target" "$caches/refused/thumbnails"
for _ in $(seq "$runs"); do
    XDG_CACHE_HOME="$caches/refused"
    none+=("$(rate "$out/fallback")")
done
f_none=$(best_of "${none[@]}")

row() { printf '%-64s %8s /s\n' "$1" "${2:-?}"; }
row "thumbnails, $large photos with Exif thumbnails, cold cache" "$e_cold"
row "thumbnails, $large photos with Exif thumbnails, warm cache" "$e_warm"
row "thumbnails, $fallback photos decoded at reduced scale, cold cache" "$f_cold"
row "thumbnails, $fallback photos decoded at reduced scale, warm cache" "$f_warm"
row "thumbnails, $fallback photos decoded at reduced scale, no cache" "$f_none"
awk -v e="$e_cold" -v d="$f_none" -v w="$f_warm" 'BEGIN {
    if (d > 0) printf "%-64s %8.1f x\n", "Exif thumbnail against decoding (cold)", e / d
    if (d > 0) printf "%-64s %8.1f x\n", "shared cache against decoding (warm)", w / d }'
