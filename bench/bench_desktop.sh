#!/usr/bin/env bash
# The desktop application, timed in itself (chronoscribe-bench, see
# bench/BenchmarkRun.h), against chronoscribe-cli on the same photos:
#
#   bench/bench_desktop.sh [BUILD_DIR]        (BUILD_DIR defaults to build/)
#
#   open    from the open request for 1,000 camera-sized JPEGs to the window
#           listing all of them; yardstick: chronoscribe-cli dates on them
#   save    Apply (forward by one hour) plus Save All on them, and the same on
#           the small photos; yardstick: chronoscribe-cli shift 0:0:0 1:0:0
#           on the same photos
#   memory  a window of 10,000 small photos after scrolling through the whole
#           list (every thumbnail made): resident and peak memory
#   listing the same window from the open request to its first rows drawn
#           (aim 0.2 s, whatever the count) and to every photo listed;
#           yardstick: chronoscribe-cli dates on the small photos
#   sort    the listed small photos sorted by each column, as a click on its
#           title does; the slowest column is reported (aim 0.2 s)
#
# Best of RUNS rounds (default 3), page cache warm. The photos are made by
# make_photos.py in OUT (default bench/out-desktop, its own set, since saving
# changes them; make_photos.py puts the original bytes back after each save).
# The windows draw offscreen (QT_QPA_PLATFORM=offscreen) unless DISPLAY is set
# and OFFSCREEN=0. Missed aims are reported, not failed.
set -u -o pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo" || exit 1
build_dir=${1:-build}
app="$build_dir/chronoscribe-bench"
cli="$build_dir/chronoscribe-cli"
out=${OUT:-bench/out-desktop}
runs=${RUNS:-3}
large=${LARGE:-1000}
small=${SMALL:-10000}
[ "${OFFSCREEN:-1}" = 1 ] && export QT_QPA_PLATFORM=offscreen
for program in "$app" "$cli"; do
    [ -x "$program" ] || { echo "bench_desktop: $program is not built" >&2; exit 1; }
done
export XDG_CONFIG_HOME XDG_STATE_HOME XDG_CACHE_HOME
XDG_CONFIG_HOME=$(mktemp -d)  # settings of its own: no open style or layout of the user's
XDG_STATE_HOME=$(mktemp -d)   # and a save journal of its own: its saves are no user's
XDG_CACHE_HOME=$(mktemp -d)   # and shared thumbnails of its own: none of the user's is read or made
trap 'rm -rf "$XDG_CONFIG_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME"' EXIT

# The rewritten photos are flushed before anything is timed again.
restore() { python3 bench/make_photos.py "$out" --large "$large" --small "$small" >/dev/null && sync || exit 1; }
restore
echo "bench_desktop: $large photos in $out/large, $small in $out/small; best of $runs"

# best_of SECONDS...: the smallest
best_of() { printf '%s\n' "$@" | sort -g | head -n1; }
# seconds COMMAND...: its wall time to the millisecond (time(1) gives hundredths)
seconds() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1
    awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f\n", b - a }'
}
# bench_line MODE PATTERN PATH: runs the application and prints the seconds of its report line
bench_line() {
    "$app" "$1" "$3" 2>&1 >/dev/null | sed -n "s/^chronoscribe-bench: $2 in \([0-9.]*\) s.*/\1/p" | head -n1
}

"$cli" dates "$out/large" >/dev/null
cli_dates=(); app_open=(); app_cold=(); cli_shift=(); app_save=(); small_shift=(); small_save=()
for _ in $(seq "$runs"); do
    cli_dates+=("$(seconds "$cli" dates "$out/large")")
    app_open+=("$(bench_line open 'open [0-9]* photos listed' "$out/large")")
    app_cold+=("$(bench_line open-cold 'open [0-9]* photos listed' "$out/large")")
    cli_shift+=("$(seconds "$cli" shift 0:0:0 1:0:0 "$out/large")"); restore
    app_save+=("$(bench_line save 'apply and save' "$out/large")"); restore
    small_shift+=("$(seconds "$cli" shift 0:0:0 1:0:0 "$out/small")"); restore
    small_save+=("$(bench_line save 'apply and save' "$out/small")"); restore
done
memory_line=$("$app" memory "$out/small" 2>&1 >/dev/null | grep '^chronoscribe-bench: scrolled')
# report_seconds PATTERN: the seconds of that report line of chronoscribe-bench, read from standard input
report_seconds() { sed -n "s/^chronoscribe-bench: $1 in \([0-9.]*\) s.*/\1/p" | head -n1; }
"$cli" dates "$out/small" >/dev/null
cli_small=(); app_list_small=(); first_rows=()
for _ in $(seq "$runs"); do
    cli_small+=("$(seconds "$cli" dates "$out/small")")
    open_report=$("$app" open "$out/small" 2>&1 >/dev/null)
    app_list_small+=("$(report_seconds 'open [0-9]* photos listed' <<<"$open_report")")
    first_rows+=("$(report_seconds 'first rows shown' <<<"$open_report")")
done
sort_line=$("$app" sort "$out/small" 2>&1 >/dev/null | grep '^chronoscribe-bench: slowest sort')

verdict() {  # verdict MEASURED LIMIT
    awk -v m="$1" -v l="$2" 'BEGIN { print (m != "" && m <= l) ? "met" : "MISSED" }'
}
d=$(best_of "${cli_dates[@]}"); o=$(best_of "${app_open[@]}"); c=$(best_of "${app_cold[@]}")
s=$(best_of "${cli_shift[@]}"); a=$(best_of "${app_save[@]}")
open_limit=$(awk -v d="$d" 'BEGIN { printf "%.3f", 1.5 * d }')
save_limit=$(awk -v s="$s" 'BEGIN { printf "%.3f", 1.5 * s }')
ss=$(best_of "${small_shift[@]}"); sa=$(best_of "${small_save[@]}")
small_save_limit=$(awk -v s="$ss" 'BEGIN { printf "%.3f", 1.5 * s }')
printf '%-52s %8s s\n' "chronoscribe-cli dates, $large photos" "$d"
printf '%-52s %8s s   aim <= %s s: %s\n' "window listing $large photos" "${o:-?}" "$open_limit" "$(verdict "$o" "$open_limit")"
printf '%-52s %8s s\n' "  the same as a fresh process's first window" "${c:-?}"
printf '%-52s %8s s\n' "chronoscribe-cli shift +1 h, $large photos" "$s"
printf '%-52s %8s s   aim <= %s s: %s\n' "Apply +1 h and Save All, $large photos" "${a:-?}" "$save_limit" "$(verdict "$a" "$save_limit")"
printf '%-52s %8s s\n' "chronoscribe-cli shift +1 h, $small small photos" "$ss"
printf '%-52s %8s s   aim <= %s s: %s\n' "Apply +1 h and Save All, $small small photos" "${sa:-?}" "$small_save_limit" \
    "$(verdict "$sa" "$small_save_limit")"
echo "${memory_line#chronoscribe-bench: }"
peak_kb=$(sed -n 's/.*peak \([0-9]*\) kB.*/\1/p' <<<"$memory_line")
# 400 MB for 10,000 photos, 1 GB (1,024 MB) for 100,000, on the line through
# both: each photo keeps its compressed thumbnail and a few hundred bytes.
memory_aim=$(awk -v n="$small" 'BEGIN { printf "%d", n <= 10000 ? 400 : 400 + (n - 10000) * 624 / 90000 }')
printf '%-52s %8s MB  aim < %s MB: %s\n' "peak memory, $small photos scrolled" "$((peak_kb / 1024))" "$memory_aim" \
    "$(verdict "$((peak_kb / 1024))" "$((memory_aim - 1))")"
ds=$(best_of "${cli_small[@]}"); ls=$(best_of "${app_list_small[@]}"); fr=$(best_of "${first_rows[@]}")
list_limit=$(awk -v d="$ds" 'BEGIN { printf "%.3f", 1.5 * d }')
printf '%-52s %8s s\n' "chronoscribe-cli dates, $small small photos" "$ds"
printf '%-52s %8s s   aim <= %s s: %s\n' "window listing $small small photos" "${ls:-?}" "$list_limit" \
    "$(verdict "$ls" "$list_limit")"
printf '%-52s %8s s   aim <= 0.200 s: %s\n' "first rows shown, $small small photos" "${fr:-?}" "$(verdict "$fr" 0.200)"
sort_column=$(sed -n 's/.* rows by \(.*\) in [0-9.]* s$/\1/p' <<<"$sort_line")
sort_seconds=$(sed -n 's/.* in \([0-9.]*\) s$/\1/p' <<<"$sort_line")
printf '%-52s %8s s   aim <= 0.200 s: %s\n' "sort $small rows by ${sort_column:-?}" "${sort_seconds:-?}" \
    "$(verdict "$sort_seconds" 0.200)"
