#!/usr/bin/env bash
# Names after dates: chronoscribe-cli rename against ExifTool's renaming.
#
#   bench/bench_rename.sh [BUILD_DIR]      (BUILD_DIR defaults to build/ of this repository)
#
# Times, on PHOTOS copies (default 2,000) of two sample photos of tests/data,
# half of them with an XMP sidecar, in one folder, best of RUNS rounds
# (default 3), each round on fresh copies:
#   chronoscribe-cli rename -q --template %Y%m%d_%H%M%S DIR   (journaled, sidecars with their photo)
#   exiftool -q -d %Y%m%d_%H%M%S%%-c.%%e '-FileName<DateTimeOriginal' DIR
#   chronoscribe-cli undo                                        (every name put back)
# Before the figures count, every photo must have a new name and the folder
# as many files as before, for both programs, and after the undo every old
# name must be back. ExifTool leaves sidecars behind: it renames only what it
# is given. Exit status 1 when a tool is missing or an outcome is wrong; a
# benchmark is not a test, so ratios are reported, not failed.
set -u -o pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo" || exit 1
build_dir=${1:-build}
cli="$build_dir/chronoscribe-cli"
runs=${RUNS:-3}
photos=${PHOTOS:-2000}

# shellcheck source=bench/bench_lib.sh
. bench/bench_lib.sh
bench_require bench_rename exiftool:libimage-exiftool-perl python3:python3
if [ ! -x "$cli" ]; then
    echo "bench_rename: $cli is not built (cmake --build $build_dir)" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_STATE_HOME="$work/state"

# A folder of fresh copies: IMG_N.jpg, every second one with IMG_N.jpg.xmp.
fill() {
    rm -rf "$1" && mkdir -p "$1"
    local i
    for ((i = 1; i <= photos; i++)); do
        if ((i % 2)); then
            cp tests/data/jpg/Canon_40D.jpg "$1/IMG_$i.jpg"
            printf '<x:xmpmeta xmlns:x="adobe:ns:meta/"/>\n' >"$1/IMG_$i.jpg.xmp"
        else
            cp tests/data/jpg/Nikon_D70.jpg "$1/IMG_$i.jpg"
        fi
    done
}

seconds() { date +%s.%N; }

# Times a command in seconds, to standard output.
timed() {
    local start end
    start=$(seconds)
    "$@" >/dev/null 2>&1
    end=$(seconds)
    python3 -c "print(f'{$end - $start:.3f}')"
}

# The folder holds `count` files and no photo under its old name.
renamed_all() {
    local dir=$1 count=$2 left
    left=$(find "$dir" -maxdepth 1 -name 'IMG_*.jpg' | wc -l)
    [ "$left" -eq 0 ] && [ "$(find "$dir" -maxdepth 1 -type f | wc -l)" -eq "$count" ]
}

status=0
best_cli='' best_exiftool='' best_undo=''
files=$((photos + (photos + 1) / 2))
for ((round = 1; round <= runs; round++)); do
    rm -rf "$XDG_STATE_HOME"
    fill "$work/cli"
    t=$(timed "$cli" rename -q --template '%Y%m%d_%H%M%S' "$work/cli")
    renamed_all "$work/cli" "$files" || { echo "bench_rename: chronoscribe left photos unrenamed" >&2; status=1; }
    [ -z "$best_cli" ] || python3 -c "import sys; sys.exit(0 if $t < $best_cli else 1)" && best_cli=$t
    u=$(timed "$cli" undo)
    [ "$(find "$work/cli" -maxdepth 1 -name 'IMG_*' | wc -l)" -eq "$files" ] \
        || { echo "bench_rename: the undo did not put every name back" >&2; status=1; }
    [ -z "$best_undo" ] || python3 -c "import sys; sys.exit(0 if $u < $best_undo else 1)" && best_undo=$u

    fill "$work/exiftool"
    t=$(timed exiftool -q -d '%Y%m%d_%H%M%S%%-c.%%e' '-FileName<DateTimeOriginal' -ext jpg "$work/exiftool")
    renamed_all "$work/exiftool" "$files" || { echo "bench_rename: exiftool left photos unrenamed" >&2; status=1; }
    [ -z "$best_exiftool" ] || python3 -c "import sys; sys.exit(0 if $t < $best_exiftool else 1)" && best_exiftool=$t
done

echo "bench_rename: $photos photos ($files files) in one folder, best of $runs"
printf '  %-44s %8s s\n' "chronoscribe-cli rename" "$best_cli" "exiftool '-FileName<DateTimeOriginal'" \
    "$best_exiftool" "chronoscribe-cli undo of the rename" "$best_undo"
python3 -c "print(f'  ratio exiftool / chronoscribe: {$best_exiftool / $best_cli:.1f}x')"
exit $status
