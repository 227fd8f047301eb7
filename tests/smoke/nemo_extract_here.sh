#!/usr/bin/env bash
# A real file manager runs the installed Extract Here menu: Nemo on Xvfb, with Corvane's
# files installed into a DESTDIR that its data folders name, is shown a folder holding two
# ZIP archives; both are selected and Extract Here is chosen from the context menu with the
# keyboard. The members must land as the landing rule puts them: the archive with one top
# folder as that folder, the other in a new folder named after it.
# Usage: nemo_extract_here.sh CORVANE_BINARY BUILD_FOLDER
set -euo pipefail
binary="$1"
build="$2"
artefacts="$build/artefacts"
mkdir -p "$artefacts"
work=$(mktemp -d)
xvfb=""
session=""
cleanup() {
  # The session's own process group: Nemo, its D-Bus daemon and what that started.
  [ -n "$session" ] && kill -TERM -- "-$session" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

tools="nemo openbox dbus-run-session import zip unzip" FIRST_DISPLAY=200
. "$(dirname "$0")/display.sh"

DESTDIR="$work/dest" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }
# The menu runs "corvane": this build's binary, first on PATH, its arguments logged.
mkdir -p "$work/bin" "$work/home" "$work/runtime" "$work/files" "$work/src/one/photos" "$work/src/many"
chmod 700 "$work/runtime"
cat >"$work/bin/corvane" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" >>"$work/corvane-args.log"
exec "$binary" "\$@" 2>>"$work/corvane.log"
SCRIPT
chmod +x "$work/bin/corvane"
printf 'one\n' >"$work/src/one/photos/a.txt"
printf 'two\n' >"$work/src/one/photos/b.txt"
printf 'x\n' >"$work/src/many/x.txt"
printf 'y\n' >"$work/src/many/y.txt"
(cd "$work/src/one" && zip -qr "$work/files/holiday photos.zip" photos)
(cd "$work/src/many" && zip -q "$work/files/notes.v2.zip" x.txt y.txt)

export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config"
export XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
# The system's data folders without the host's own Nemo actions, so the menu holds only
# Nemo's items and the installed one.
mkdir -p "$work/system/nemo"
for f in /usr/share/*; do [ "${f##*/}" = nemo ] || ln -s "$f" "$work/system/"; done
for f in /usr/share/nemo/*; do [ "${f##*/}" = actions ] || ln -s "$f" "$work/system/nemo/"; done
export XDG_DATA_DIRS="$work/dest/usr/share:$work/system" PATH="$work/bin:$PATH"
# No settings daemon, accessibility bus or GVFS daemons: nothing outlives the session.
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 GTK_A11Y=none GIO_USE_VFS=local
export GIO_USE_VOLUME_MONITOR=unix
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
setsid dbus-run-session -- bash -c '
  openbox >"$0/openbox.log" 2>&1 &
  for _ in $(seq 1 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
  exec nemo --no-desktop "$0/files" >"$0/nemo.log" 2>&1' "$work" &
session=$!

status=0
wid=$(window_named "^files$" 200)
if [ -z "$wid" ]; then
  echo "FAIL: no Nemo window"; cat "$work/nemo.log"; exit 1
fi
xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || xdotool windowfocus --sync "$wid"
sleep 1
# A click on the empty part of the file view gives it the focus; then both archives are
# selected and the context menu comes from the keyboard: Open, then Extract Here.
read -r width height < <(xdotool getwindowgeometry --shell "$wid" |
                         awk -F= '/^WIDTH/ {w = $2} /^HEIGHT/ {h = $2} END {print w, h}')
xdotool mousemove --window "$wid" $((width - 60)) $((height - 80)) click 1
sleep 0.5
xdotool key --clearmodifiers ctrl+a
sleep 0.5
xdotool key --clearmodifiers shift+F10
sleep 1
import -window root "$artefacts/nemo-menu.png" || true
xdotool key Down Down
sleep 0.3
import -window root "$artefacts/nemo-chosen.png" || true
xdotool key Return

landed() {
  [ "$(cat "$work/files/photos/a.txt" 2>/dev/null)" = one ] &&
    [ "$(cat "$work/files/photos/b.txt" 2>/dev/null)" = two ] &&
    [ "$(cat "$work/files/notes.v2/x.txt" 2>/dev/null)" = x ] &&
    [ "$(cat "$work/files/notes.v2/y.txt" 2>/dev/null)" = y ]
}
for _ in $(seq 1 300); do landed && break; sleep 0.1; done
if landed; then
  echo "ok: Nemo's Extract Here put photos/ and notes.v2/ beside the archives"
else
  echo "FAIL: the members did not land; the folder holds:"; (cd "$work/files" && find . | sort)
  echo "menu: $artefacts/nemo-menu.png, $artefacts/nemo-chosen.png"
  echo "corvane's arguments:"; cat "$work/corvane-args.log" 2>/dev/null || echo "(never started)"
  cat "$work/corvane.log" 2>/dev/null || true
  status=1
fi
extra=$(cd "$work/files" && find . -mindepth 1 -maxdepth 1 | sort | tr '\n' ' ')
[ "$extra" = "./holiday photos.zip ./notes.v2 ./notes.v2.zip ./photos " ] ||
  { echo "FAIL: the folder holds $extra"; status=1; }
exit $status
