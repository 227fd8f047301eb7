#!/usr/bin/env bash
# Starts the real corvane binary on Xvfb with an archive argument, reads its window title,
# saves a screenshot into the build folder, ends it with a terminate signal (the orderly
# end) and checks its exit status.
set -euo pipefail
binary="$1"
build="$2"
artefacts="$build/artefacts"
mkdir -p "$artefacts"
work=$(mktemp -d)
app=""
xvfb=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

tools="import zip unzip" FIRST_DISPLAY=90
. "$(dirname "$0")/display.sh"

mkdir -p "$work/src" "$work/tmp" "$work/config"
printf 'hello\n' > "$work/src/hello.txt"
seq 1 500 > "$work/src/numbers.txt"
(cd "$work/src" && zip -q "$work/smoke.zip" hello.txt numbers.txt)

export TMP="$work/tmp" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
unset QT_QPA_PLATFORM
"$binary" "$work/smoke.zip" >"$work/app.log" 2>&1 &
app=$!

want="Corvane - $work/smoke.zip"
title=""
for _ in $(seq 1 100); do
  wid=$(xdotool search --name "^Corvane" 2>/dev/null | head -n 1 || true)
  if [ -n "$wid" ]; then
    title=$(xdotool getwindowname "$wid" 2>/dev/null || true)
    [ "$title" = "$want" ] && break
  fi
  sleep 0.1
done
echo "window title: $title"
sleep 0.5
import -window root "$artefacts/smoke.png" || true
echo "screenshot: $artefacts/smoke.png"

status=0
if [ "$title" != "$want" ] && [ "$title" != "Corvane" ]; then
  echo "FAIL: no window titled Corvane"; status=1
fi
if [ "${SMOKE_WANT_ARCHIVE_TITLE:-1}" = 1 ] && [ "$title" != "$want" ]; then
  echo "FAIL: title is \"$title\", wanted \"$want\""; status=1
fi

kill -TERM "$app"
rc=0
wait "$app" || rc=$?
app=""
echo "exit status: $rc"
if [ "$rc" -ne 0 ]; then echo "FAIL: exit status $rc"; cat "$work/app.log"; status=1; fi
if [ -e "$work/tmp/_Corvane" ]; then echo "FAIL: working directory left behind"; status=1; fi
[ "$status" -eq 0 ] && echo "smoke test passed"
exit "$status"
