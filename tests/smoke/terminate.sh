#!/usr/bin/env bash
# The real binary on Xvfb with a 100,000-member archive: SIGTERM while the listing runs ends
# the program in order within 2 s (exit 0, the profile written, the working folder gone, no
# UnZip left); Escape while the listing runs stops it and the window stays.
set -euo pipefail
binary="$1"
build="$2"
artefacts="$(cd "$build" && pwd)/artefacts"
mkdir -p "$artefacts"
work=$(mktemp -d)
app=""
xvfb=""
cleanup() {
  [ -n "$app" ] && kill -KILL "$app" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

tools="zip unzip pgrep" FIRST_DISPLAY=141
. "$(dirname "$0")/display.sh"

# The archive is made once per build folder: 100,000 empty members in 100 folders.
archive="$artefacts/members-100000.zip"
if [ ! -s "$archive" ]; then
  mkdir -p "$work/tree"
  (cd "$work/tree" && for d in $(seq 0 99); do mkdir "d$d"; (cd "d$d" && seq -f "m%g.txt" 1 1000 | xargs touch); done &&
    zip -q -r -0 "$archive.part" . && mv "$archive.part" "$archive")
  rm -rf "$work/tree"
fi

fail() { echo "FAIL: $*"; status=1; }
status=0
unset QT_QPA_PLATFORM

# Starts the program with a fresh HOME, TMP and XDG tree; waits until an UnZip child runs.
start() {
  local name="$1"
  home="$work/$name"
  mkdir -p "$home/tmp" "$home/config" "$home/data"
  HOME="$home" TMP="$home/tmp" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    PATH="${WRAP_PATH:-}$PATH" "$binary" "${archive_arg:-$archive}" >"$home/app.log" 2>&1 &
  app=$!
  [ "${WAIT_CHILD:-1}" = 1 ] || return 0
  for _ in $(seq 1 200); do
    pgrep -P "$app" >/dev/null && return 0
    sleep 0.02
  done
  fail "$name: no UnZip run was seen"
}

# Sends SIGTERM and waits for the end (at most 5 s): sets `rc` and `ms`, rc "running" when
# the program is still there.
terminate() {
  local start_ns end_ns
  start_ns=$(date +%s%N)
  kill -TERM "$app"
  ( sleep 5; kill -KILL "$app" 2>/dev/null ) &
  local guard=$!
  rc=0
  wait "$app" || rc=$?
  end_ns=$(date +%s%N)
  kill "$guard" 2>/dev/null || true
  ms=$(((end_ns - start_ns) / 1000000))
  app=""
  [ "$rc" -eq 137 ] && rc=running
  return 0
}

check_orderly_end() {
  local name="$1"
  terminate
  if [ "$rc" = running ]; then fail "$name: still running 5 s after the signal"; return; fi
  echo "$name: exit status $rc after $ms ms"
  [ "$rc" -eq 0 ] || fail "$name: exit status $rc"
  [ "$ms" -le 2000 ] || fail "$name: took $ms ms"
  [ -s "$home/config/corvane/corvane.ini" ] || fail "$name: no profile written"
  [ ! -e "$home/tmp/_Corvane" ] || fail "$name: working folder left behind"
  if pgrep -f -- "$archive" >/dev/null; then fail "$name: an UnZip is left"; pkill -KILL -f -- "$archive" || true; fi
}

# 1. SIGTERM in the middle of the listing.
start sigterm
check_orderly_end sigterm

# 2. Escape in the middle of the listing (UnZip's listing is held back three seconds, and the
#    key comes after the probe has accepted the archive); the window stays, titled with the
#    archive, then SIGTERM ends it in order.
real=$(command -v unzip)
mkdir -p "$work/bin"
printf '#!/bin/sh\n[ "$1" = -lqq ] && sleep 3\nexec %s "$@"\n' "$real" >"$work/bin/unzip"
chmod +x "$work/bin/unzip"
WRAP_PATH="$work/bin:" start escape
wid=$(window_named "^Corvane" 100 0.02)
[ -n "$wid" ] || fail "escape: no window"
sleep 1.5
xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid" || true
xdotool key --clearmodifiers Escape
title=""
for _ in $(seq 1 150); do
  title=$(xdotool getwindowname "$wid" 2>/dev/null || true)
  [ "$title" = "Corvane - $archive" ] && break
  sleep 0.02
done
sleep 0.3
kill -0 "$app" 2>/dev/null || fail "escape: the program ended"
echo "escape: window title \"$title\" after the stop"
[ "$title" = "Corvane - $archive" ] || fail "escape: the stopped listing did not end"
if pgrep -P "$app" >/dev/null; then fail "escape: UnZip still runs"; fi
check_orderly_end escape

# 3. SIGTERM while a message box is open (an archive UnZip cannot read): the box goes and the
#    program ends in order.
printf 'PK\003\004 not really an archive' >"$work/broken.zip"
WAIT_CHILD=0 archive_arg="$work/broken.zip" start box
box=""
# Up to 10 s: a loaded machine starts the program and its check slowly.
for _ in $(seq 1 500); do
  # The box is a second top-level window besides the main one.
  [ "$(xdotool search --onlyvisible --name "^Corvane$" 2>/dev/null | wc -l)" -ge 2 ] && { box=yes; break; }
  sleep 0.02
done
[ -n "$box" ] || fail "box: no message box came"
check_orderly_end box

[ "$status" -eq 0 ] && echo "terminate test passed"
exit "$status"
