#!/usr/bin/env bash
# Screenshots of every window on a 1920x1080 screen with a window manager, at
# 100%, at 200% (QT_SCALE_FACTOR=2) and with a 24 pt font (QT_FONT_DPI=230),
# to look at for what is cut, overlapping or off the screen.
#   scripts/screenshots.sh BUILD_DIR OUT_DIR [MODE...]   (modes: 100 200 font)
#   SHOTS="help timeline" scripts/screenshots.sh ...     (only these windows)
# Each shot starts the application afresh, with settings of its own, on the
# photos of tests/data/jpg; keys reach the windows through their menus.
# Needs /work/shared/tools/screenshot (SCREENSHOT= to name another) and what it needs.
set -eu
build=$(readlink -f "$1")
mkdir -p "$2"
out=$(readlink -f "$2")
shift 2
modes=("$@")
[ ${#modes[@]} -gt 0 ] || modes=(100 200 font)
shot=${SCREENSHOT:-/work/shared/tools/screenshot}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
photos=$scratch/photos
mkdir -p "$photos"
cp "$source_dir"/tests/data/jpg/*.jpg "$photos"/
one=$photos/Canon_40D.jpg

# name | what to open | keys, one xdotool key sequence a word (Return first
# answers the question of how to open several photos: in one window)
shots=(
  "openquestion|$photos|"
  "multiphoto|$photos|Return"
  "singlephoto|$one|"
  "preview|$one|ctrl+shift+p"
  "information|$one|ctrl+i"
  "timeline|$photos|Return ctrl+shift+t"
  "help|$photos|Return alt+h Return"
  "about|$photos|Return alt+h Up Return"
  "daycalculator|$photos|Return alt+t Return"
  "timezone|$photos|Return alt+t Down Return"
  "gpssync|$photos|Return alt+t Up Return"
  "spreadtimes|$photos|Return alt+e Up Return"
  "savedchanges|$photos|Return alt+f Up Up Up Return"
  "photozone|$one|alt+t Down Return"
)

take() {
  local mode=$1 name=$2 target=$3 keys=$4 home
  home=$scratch/$mode-$name
  mkdir -p "$home"/config "$home"/data "$home"/cache "$home"/runtime
  chmod 700 "$home"/runtime
  local env=(env XDG_CONFIG_HOME="$home"/config XDG_DATA_HOME="$home"/data XDG_CACHE_HOME="$home"/cache
             XDG_RUNTIME_DIR="$home"/runtime DBUS_SESSION_BUS_ADDRESS=unix:path="$home"/no-bus LANGUAGE=en)
  case $mode in
    200) env+=(QT_SCALE_FACTOR=2) ;;
    font) env+=(QT_FONT_DPI=230) ;;
  esac
  local args=(-s 1920x1080 -w 4)
  for key in $keys; do args+=(-k "$key"); done
  "$shot" "${args[@]}" "$out/$mode-$name.png" -- "${env[@]}" "$build"/chronoscribe "$target" \
    | grep -v '^saved' | sed "s/^/$mode-$name: /" | head -3 || true
}

for mode in "${modes[@]}"; do
  for entry in "${shots[@]}"; do
    IFS='|' read -r name target keys <<<"$entry"
    [ -z "${SHOTS:-}" ] || [[ " $SHOTS " == *" $name "* ]] || continue
    take "$mode" "$name" "$target" "$keys"
  done &
done
wait
ls "$out"
