#!/usr/bin/env bash
# Runs the long run (SOAK_TESTS, the soak_tests binary) as a screen reader user's session has
# it: on an Xvfb display of its own with openbox, Qt's xcb platform, a D-Bus session bus and
# the AT-SPI accessibility bus announced on it (at-spi-bus-launcher, which starts the bus and
# its registry), Qt's AT-SPI bridge on. 600 opens unless CORVANE_SOAK_OPENS says otherwise.
# Exits with the run's status.
set -euo pipefail
launcher=/usr/libexec/at-spi-bus-launcher

if [ "${1:-}" = --inside ]; then
  # Inside the session bus: announce the accessibility bus, run, end the launcher.
  shift
  "$launcher" --launch-immediately >"$CORVANE_SOAK_WORK/launcher.log" 2>&1 &
  bus=$!
  rc=0
  "$@" || rc=$?
  kill "$bus" 2>/dev/null || true
  wait "$bus" 2>/dev/null || true
  exit "$rc"
fi

soak="$1"
work=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

tools="openbox dbus-run-session $launcher" FIRST_DISPLAY=160
. "$(dirname "$0")/../smoke/display.sh"
mkdir -p "$work/ob"
XDG_CONFIG_HOME="$work/ob" HOME="$work/ob" openbox --sm-disable >"$work/wm.log" 2>&1 &
wm=$!

# The launcher puts the bus's socket in the runtime folder: one of this run's own.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" CORVANE_SOAK_WORK="$work"
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export CORVANE_SOAK_ACCESSIBILITY=1 CORVANE_SOAK_OPENS="${CORVANE_SOAK_OPENS:-600}"
rc=0
dbus-run-session -- "$0" --inside "$soak" || rc=$?
if [ "$rc" -ne 0 ]; then
  echo "the accessibility bus launcher said:"
  cat "$work/launcher.log"
fi
exit "$rc"
