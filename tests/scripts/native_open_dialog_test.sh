#!/usr/bin/env bash
# The desktop's own Open dialog (GTK's, through Qt's GTK platform theme) has
# no room for the choice of one window or separate windows: once several
# photos are chosen in it, the application asks, and opens them as answered.
# Driven as a user would, in a virtual X screen of its own, with xdotool.
# Usage: native_open_dialog_test.sh APP PLUGIN_DIR PHOTO...
# Exits 77 (skipped) without Xvfb, xdotool, openbox or the GTK platform theme.
set -euo pipefail
app=$1 plugins=$2
shift 2
for tool in Xvfb xdotool openbox; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
[ -e "$plugins/platformthemes/libqgtk3.so" ] || { echo "skipped: no GTK platform theme in $plugins"; exit 77; }

work=$(mktemp -d)
xvfb= wm= pid=
cleanup() {
  for p in $pid $wm $xvfb; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# The dialog opens in the Pictures folder, here the photos' own.
mkdir -p "$work/home/Pictures" "$work/run"
chmod 700 "$work/run"
cp "$@" "$work/home/Pictures/"
count=$#

# A display of its own: the first free number from 140 on.
display=
for n in $(seq 140 240); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
# A window manager gives the windows their focus as on a desktop.
openbox >/dev/null 2>&1 &
wm=$!

# Its own settings, journal and runtime folder, and no session bus.
env HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
  XDG_STATE_HOME="$work/home/state" XDG_CACHE_HOME="$work/home/cache" XDG_RUNTIME_DIR="$work/run" \
  DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory \
  QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 "$app" >"$work/log" 2>&1 &
pid=$!

# The window the window manager makes active once it shows, by its title
# exactly (Qt gives its windows _NET_WM_NAME alone, which xdotool's search
# does not read), waited for at most 30 s (or the tenths of a second given).
window() {
  for _ in $(seq "${2:-300}"); do
    id=$(xdotool getactivewindow 2>/dev/null || true)
    [ -n "$id" ] && [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  [ -n "${2:-}" ] && return 1
  echo "no window '$1' became active; the active one is '$(xdotool getactivewindow getwindowname 2>/dev/null)'" >&2
  [ -n "${CHS_SHOT:-}" ] && command -v import >/dev/null && import -window root "$CHS_SHOT"
  echo "the application said:" >&2
  cat "$work/log" >&2
  return 1
}
key() {
  xdotool key --clearmodifiers "$@"
  sleep 0.5
}

dialog=$(window Open)
# A click in the list below its few rows gives it the focus, where Ctrl+A
# selects every photo; then Open. GTK fills the list after the dialog shows,
# later on a busy machine: the choice is made again while the dialog stays.
for _ in 1 2 3; do
  sleep 2
  xdotool mousemove --window "$dialog" 600 500 click 1
  sleep 0.5
  key ctrl+a
  key Return
  window Chronoscribe 100 >/dev/null && break
done
window Chronoscribe >/dev/null
# The default answer: In One Window.
key Return
window "a.heic ($count photos) — Chronoscribe" >/dev/null
echo "the desktop's dialog chose $count photos, the question was asked, and they opened in one window"
