#!/usr/bin/env bash
# The preview window on a photo of 100 megapixels, timed in the application
# itself (chronoscribe-bench preview, see bench/BenchmarkRun.h):
#
#   bench/bench_preview.sh [BUILD_DIR]        (BUILD_DIR defaults to build/)
#
# Reports how long the picture took to show and the longest stall of the
# event loop meanwhile: the window decodes on a thread of its own, so every
# window stays responsive (aim: no stall above 100 ms). Best of RUNS rounds
# (default 3). The photo (12000 x 8500, plasma and noise) is made once with
# ImageMagick in OUT (default bench/out-preview; a few minutes, once), beside
# a small one, since a single photo would open in a window of its own.
set -u -o pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo" || exit 1
build_dir=${1:-build}
app="$build_dir/chronoscribe-bench"
out=${OUT:-bench/out-preview}
runs=${RUNS:-3}
[ -x "$app" ] || { echo "bench_preview: $app is not built" >&2; exit 1; }
[ -x /usr/bin/convert ] || { echo "bench_preview: needs ImageMagick: apt-get install -y imagemagick" >&2; exit 1; }
[ "${OFFSCREEN:-1}" = 1 ] && export QT_QPA_PLATFORM=offscreen
export XDG_CONFIG_HOME XDG_CACHE_HOME
XDG_CONFIG_HOME=$(mktemp -d)
XDG_CACHE_HOME=$(mktemp -d)  # shared thumbnails of its own: none of the user's is read or made
trap 'rm -rf "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"' EXIT

mkdir -p "$out"
if [ ! -s "$out/IMG_0001.jpg" ]; then
    # In two steps: ImageMagick's default resource policy holds only one
    # picture of this size at a time.
    /usr/bin/convert -seed 20240101 -size 2400x1700 plasma:fractal -attenuate 0.6 +noise Gaussian \
        "$out/base.png" || exit 1
    /usr/bin/convert "$out/base.png" -resize '12000x8500!' -quality 85 "$out/IMG_0001.jpg" || exit 1
    rm -f "$out/base.png"
    /usr/bin/convert -size 64x48 xc:gray "$out/IMG_0002.jpg" || exit 1
fi

shown=(); stalls=()
for _ in $(seq "$runs"); do
    line=$("$app" preview "$out" 2>&1 >/dev/null | grep '^chronoscribe-bench: preview')
    shown+=("$(sed -n 's/.* shown in \([0-9.]*\) s.*/\1/p' <<<"$line")")
    stalls+=("$(sed -n 's/.* event loop \([0-9.]*\) ms.*/\1/p' <<<"$line")")
done
best_of() { printf '%s\n' "$@" | sort -g | head -n1; }
s=$(best_of "${shown[@]}"); l=$(best_of "${stalls[@]}")
printf '%-52s %8s s\n' "preview of a 100-megapixel photo shown" "${s:-?}"
printf '%-52s %8s ms  aim <= 100 ms: %s\n' "longest stall of the event loop meanwhile" "${l:-?}" \
    "$(awk -v m="$l" 'BEGIN { print (m != "" && m <= 100) ? "met" : "MISSED" }')"
