#!/usr/bin/env bash
# Drags a member out of the real corvane binary onto another program on Xvfb (with openbox
# managing the windows), as a user does with the mouse (xdotool): the drop target must get
# a file URL of the extracted member, under Corvane's working directory, holding its bytes.
set -euo pipefail
binary="$1"
target="$2"
work=$(mktemp -d)
app=""
drop=""
xvfb=""
wm=""
cleanup() {
  [ -n "$drop" ] && kill "$drop" 2>/dev/null || true
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

tools="openbox zip unzip" FIRST_DISPLAY=140
. "$(dirname "$0")/display.sh"
mkdir -p "$work/ob"
XDG_CONFIG_HOME="$work/ob" HOME="$work/ob" openbox --sm-disable >"$work/wm.log" 2>&1 &
wm=$!
sleep 0.5

mkdir -p "$work/src" "$work/tmp" "$work/config"
printf 'dragged bytes\n' > "$work/src/hello.txt"
(cd "$work/src" && zip -q "$work/drag.zip" hello.txt)

export TMP="$work/tmp" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
unset QT_QPA_PLATFORM
"$binary" "$work/drag.zip" >"$work/app.log" 2>&1 &
app=$!
"$target" "$work/dropped.txt" >"$work/target.log" 2>&1 &
drop=$!

wid=$(window_named "^Corvane - $work/drag.zip\$")
[ -n "$wid" ] || { echo "FAIL: Corvane's window did not show"; cat "$work/app.log"; exit 1; }
tid=$(window_named "^Drop target\$")
[ -n "$tid" ] || { echo "FAIL: the drop target did not show"; exit 1; }
xdotool windowmove --sync "$wid" 50 100 windowsize --sync "$wid" 600 400
xdotool windowmove --sync "$tid" 800 100
sleep 0.5

# The first row of the Name pane, below the column titles (window-relative, as xdotool
# places the pointer there), and the middle of the drop target.
xdotool mousemove --window "$wid" --sync 40 28
eval "$(xdotool getmouselocation --shell)"
rx=$X ry=$Y
xdotool mousemove --window "$tid" --sync 150 150
eval "$(xdotool getmouselocation --shell)"
tx=$X ty=$Y
# A click selects the row; the press that starts the drag comes later than a double click.
xdotool mousemove --sync "$rx" "$ry" click 1
sleep 1
xdotool mousedown 1
for step in $(seq 1 6); do xdotool mousemove --sync $((rx + step * 5)) "$ry"; sleep 0.05; done
# The member is extracted first; then the drag follows the pointer.
sleep 1
[ -n "${DRAG_DEBUG:-}" ] && import -window root "$DRAG_DEBUG/mid.png"
for step in $(seq 1 20); do
  xdotool mousemove --sync $((rx + 30 + (tx - rx - 30) * step / 20)) $((ry + (ty - ry) * step / 20))
  sleep 0.05
done
sleep 0.5
xdotool mousemove --sync $((tx + 2)) "$ty"
sleep 0.3
[ -n "${DRAG_DEBUG:-}" ] && import -window root "$DRAG_DEBUG/over.png"
xdotool mouseup 1

for _ in $(seq 1 50); do [ -s "$work/dropped.txt" ] && break; sleep 0.1; done
status=0
if [ ! -s "$work/dropped.txt" ]; then
  echo "FAIL: nothing was dropped"; cat "$work/app.log"; status=1
else
  path=$(head -n 1 "$work/dropped.txt")
  echo "dropped: $path"
  case "$path" in
    "$work/tmp/_Corvane"*/drag/hello.txt) ;;
    *) echo "FAIL: the URL is not the extracted member under the working directory"; status=1 ;;
  esac
  if [ "$(cat "$path" 2>/dev/null)" != "dragged bytes" ]; then
    echo "FAIL: the dropped file does not hold the member's bytes"; status=1
  fi
  [ "$(wc -l < "$work/dropped.txt")" -eq 1 ] || { echo "FAIL: more than one URL"; status=1; }
fi

kill -TERM "$app"
wait "$app" || true
app=""
if [ -e "$work/tmp/_Corvane" ]; then echo "FAIL: the working directory was left behind"; status=1; fi
[ "$status" -eq 0 ] && echo "drag-out test passed"
exit "$status"
