#!/usr/bin/env bash
# The real corvane binary on Qt's Wayland platform, under weston's headless backend and
# without an X display. What a user would see is read from the compositor's side: weston
# logs every request of its clients (its "proto" log scope), so the test knows which windows
# the program made, their titles, their parents and whether they were drawn.
#  1. An archive made with zip is listed: the main window is drawn, its title becomes
#     "Corvane - <archive>" (set only once UnZip's listing was read) and the archive joins
#     the recall list; SIGTERM ends the program in order (exit 0, nothing on standard error,
#     the profile written, the working directory removed, no UnZip left).
#  2. Started as a Wayland session starts it (Qt choosing the platform), a saved place is
#     taken as far as the compositor lets a client: no warning, the size kept; a saved
#     maximized window asks to be maximized.
#  3. An archive UnZip cannot read shows a message box: a second window, child of the main
#     one, drawn, while the program waits for an answer; SIGTERM then ends it in order.
set -euo pipefail
binary="$1"
work=$(mktemp -d)
app=""
weston=""
cleanup() {
  [ -n "$app" ] && kill -KILL "$app" 2>/dev/null || true
  [ -n "$weston" ] && kill "$weston" 2>/dev/null || true
  [ -n "$weston" ] && wait "$weston" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

for tool in weston zip unzip pgrep; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (scripts/deps installs it)"; exit 1; }
done
# Qt's Wayland platform plugin (Debian's qt6-wayland): without it the program cannot start.
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
[ -e "$plugins/platforms/libqwayland-generic.so" ] ||
  { echo "missing Qt's Wayland platform plugin in $plugins (scripts/deps installs qt6-wayland)"; exit 1; }

fail() { echo "FAIL: $*"; status=1; }
status=0

# Starts a weston of the case's own (its runtime folder, socket and empty configuration)
# and waits for its socket; its log, with every client request, goes to $case_dir/weston.log.
start_weston() {
  runtime="$case_dir/runtime"
  rm -rf "$runtime" "$case_dir/weston.log"
  mkdir -m 0700 "$runtime"
  mkdir -p "$case_dir/weston-config"
  socket="corvane-test-$$"
  XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$case_dir/weston-config" HOME="$case_dir/weston-config" \
    weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    --logger-scopes=log,proto --log="$case_dir/weston.log" >"$case_dir/weston.out" 2>&1 &
  weston=$!
  for _ in $(seq 1 100); do
    [ -S "$runtime/$socket" ] && return 0
    kill -0 "$weston" 2>/dev/null || break
    sleep 0.05
  done
  echo "FAIL: weston did not start"; cat "$case_dir/weston.out" "$case_dir/weston.log" 2>/dev/null
  exit 1
}

stop_weston() {
  kill "$weston" 2>/dev/null || true
  wait "$weston" 2>/dev/null || true
  weston=""
}

# Starts the program on the case's weston with a fresh HOME, TMP and XDG tree and no DISPLAY,
# on Qt's Wayland platform by name; with SESSION=1 as a Wayland session starts it instead,
# Qt choosing the platform itself.
start_app() {
  local archive="$1" platform=(QT_QPA_PLATFORM=wayland)
  [ "${SESSION:-0}" = 1 ] && platform=(XDG_SESSION_TYPE=wayland)
  home="$case_dir/home"
  mkdir -p "$home/tmp" "$home/config" "$home/data" "$home/cache"
  env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_SOCKET -u XDG_SESSION_TYPE \
    HOME="$home" TMP="$home/tmp" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
    "${platform[@]}" "$binary" "$archive" >"$home/app.log" 2>&1 &
  app=$!
}

# What the program's client asked of weston, one line per fact, its windows numbered in the
# order it made them: "window N title TEXT", "window N parent M", "window N drawn",
# "window N maximized", "window N gone". Object ids are reused after a destroy, so each
# toplevel id names the window it belongs to now.
windows() {
  local log="$case_dir/weston.log" client
  # The program's client is the one that names its application "corvane".
  client=$(sed -n 's/.*\[proto\] client \([^ ]*\) rq xdg_toplevel@[0-9]*\.set_app_id("corvane").*/\1/p' \
    "$log" 2>/dev/null | head -n 1)
  [ -n "$client" ] || return 0
  awk -v client="$client" '
    function id(text, kind) { match(text, kind "@[0-9]+"); return substr(text, RSTART + length(kind) + 1, RLENGTH - length(kind) - 1) }
    index($0, "[proto] client " client " rq ") == 0 { next }
    { msg = substr($0, index($0, " rq ") + 4) }
    msg ~ /^xdg_wm_base@[0-9]+\.get_xdg_surface\(/ { surface[id(msg, "xdg_surface")] = id(msg, "wl_surface"); next }
    msg ~ /^xdg_surface@[0-9]+\.get_toplevel\(/ {
      n++; t = id(substr(msg, index(msg, "(")), "xdg_toplevel"); win[t] = n
      drawn_on[n] = surface[id(msg, "xdg_surface")]; next
    }
    msg ~ /^xdg_toplevel@[0-9]+\.set_title\("/ {
      title = substr(msg, index(msg, "(\"") + 2); sub(/"\)$/, "", title)
      print "window " win[id(msg, "xdg_toplevel")] " title " title; next
    }
    msg ~ /^xdg_toplevel@[0-9]+\.set_parent\(xdg_toplevel@/ {
      print "window " win[id(msg, "xdg_toplevel")] " parent " win[id(substr(msg, index(msg, "(")), "xdg_toplevel")]; next
    }
    msg ~ /^xdg_toplevel@[0-9]+\.set_maximized\(/ { print "window " win[id(msg, "xdg_toplevel")] " maximized"; next }
    msg ~ /^xdg_toplevel@[0-9]+\.destroy\(/ {
      t = id(msg, "xdg_toplevel"); print "window " win[t] " gone"; drawn_on[win[t]] = ""; delete win[t]; next
    }
    msg ~ /^wl_surface@[0-9]+\.attach\(wl_buffer@/ {
      s = id(msg, "wl_surface")
      for (w in drawn_on) if (drawn_on[w] == s && !(w in drawn)) { drawn[w] = 1; print "window " w " drawn" }
    }
  ' "$case_dir/weston.log"
}

# Waits until windows() has printed each given line (up to 20 s: a loaded machine starts
# the program slowly); returns 1 when one never came.
wait_for() {
  for _ in $(seq 1 200); do
    local all=1 line out
    out=$(windows)
    for line in "$@"; do grep -qxF -- "$line" <<<"$out" || { all=0; break; }; done
    [ "$all" = 1 ] && return 0
    kill -0 "$app" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# SIGTERM, then the checks of an orderly end: exit 0 within 5 s, the profile written, the
# working directory gone, no UnZip of the archive left.
check_orderly_end() {
  local name="$1" archive="$2" rc=0
  kill -TERM "$app"
  ( sleep 5; kill -KILL "$app" 2>/dev/null ) &
  local guard=$!
  wait "$app" || rc=$?
  kill "$guard" 2>/dev/null || true
  wait "$guard" 2>/dev/null || true
  app=""
  echo "$name: exit status $rc"
  [ "$rc" -ne 137 ] || { fail "$name: still running 5 s after the signal"; return 0; }
  [ "$rc" -eq 0 ] || fail "$name: exit status $rc"
  [ -s "$home/config/corvane/corvane.ini" ] || fail "$name: no profile written"
  [ ! -e "$home/tmp/_Corvane" ] || fail "$name: working directory left behind"
  if pgrep -f -- "$archive" >/dev/null; then fail "$name: an UnZip is left"; pkill -KILL -f -- "$archive" || true; fi
}

# The bytes of a little-endian 32-bit word, in hex.
word() { printf '%08x' "$1" | sed -E 's/(..)(..)(..)(..)/\4\3\2\1/'; }
# The saved frame record: flags, height, width, y from the bottom, x; then four zero words.
swp() { echo "$(word "$1")$(word "$2")$(word "$3")$(word "$4")$(word "$5")$(printf '0%.0s' $(seq 1 32))"; }

show_logs() {
  echo "--- program's standard error"; cat "$home/app.log"
  echo "--- windows seen by weston"; windows
}

mkdir -p "$work/src"
printf 'hello\n' > "$work/src/hello.txt"
seq 1 500 > "$work/src/numbers.txt"
(cd "$work/src" && zip -q "$work/wayland.zip" hello.txt numbers.txt)
archive="$work/wayland.zip"

# 1. The listing.
case_dir="$work/list"; mkdir -p "$case_dir"
start_weston
start_app "$archive"
if wait_for "window 1 drawn" "window 1 title Corvane - $archive"; then
  echo "list: window drawn, titled \"Corvane - $archive\""
else
  fail "list: no window titled with the archive was drawn"; show_logs
fi
kill -0 "$app" 2>/dev/null || fail "list: the program ended by itself"
[ -n "$app" ] && check_orderly_end list "$archive"
grep -qxF "0=$archive" "$home/config/corvane/corvane.ini" || fail "list: the archive is not first on the recall list"
[ ! -s "$home/app.log" ] || { fail "list: the program wrote to standard error"; cat "$home/app.log"; }
[ "$(windows | grep -c ' drawn$')" -eq 1 ] || { fail "list: not one window but $(windows | grep -c " drawn$") were drawn"; windows; }
stop_weston

# 2. A saved place: 500 x 300 at (200, 100), then the same maximized. The compositor places
#    the window; the program must neither warn nor lose the size. Started as a Wayland
#    session starts it: Qt must choose Wayland by itself.
case_dir="$work/place"; mkdir -p "$case_dir"
start_weston
mkdir -p "$case_dir/home/config/corvane"
printf '[Corvane]\nSwp=hex:%s\n' "$(swp 0 300 500 100 200)" >"$case_dir/home/config/corvane/corvane.ini"
SESSION=1 start_app "$archive"
wait_for "window 1 drawn" "window 1 title Corvane - $archive" || { fail "place: no window titled with the archive was drawn"; show_logs; }
[ -n "$app" ] && check_orderly_end place "$archive"
[ ! -s "$home/app.log" ] || { fail "place: the program wrote to standard error"; cat "$home/app.log"; }
saved=$(sed -n 's/^Swp=hex://p' "$home/config/corvane/corvane.ini")
[ "${saved:8:16}" = "$(word 300)$(word 500)" ] || fail "place: the saved size is not 500 x 300 (Swp=$saved)"
# The compositor tells nobody where the window is: the position read at start is kept, so a
# session under another window system still finds it.
[ "${saved:24:16}" = "$(word 100)$(word 200)" ] || fail "place: the saved position is not (200, 100) (Swp=$saved)"
printf '[Corvane]\nSwp=hex:%s\n' "$(swp 2048 300 500 100 200)" >"$home/config/corvane/corvane.ini"
stop_weston
start_weston
SESSION=1 start_app "$archive"
wait_for "window 1 maximized" "window 1 drawn" "window 1 title Corvane - $archive" ||
  { fail "place: the saved maximized window did not ask to be maximized"; show_logs; }
[ -n "$app" ] && check_orderly_end maximized "$archive"
[ ! -s "$home/app.log" ] || { fail "maximized: the program wrote to standard error"; cat "$home/app.log"; }
stop_weston

# 3. A message box: an archive UnZip cannot read.
printf 'PK\003\004 not really an archive' >"$work/broken.zip"
case_dir="$work/box"; mkdir -p "$case_dir"
start_weston
start_app "$work/broken.zip"
if wait_for "window 1 drawn" "window 2 parent 1" "window 2 title Corvane" "window 2 drawn"; then
  echo "box: a message box was drawn over the main window"
  sleep 0.5
  kill -0 "$app" 2>/dev/null || fail "box: the program ended while its box was open"
  ! windows | grep -qxF "window 2 gone" || fail "box: the box went without an answer"
else
  fail "box: no message box was drawn"; show_logs
fi
[ -n "$app" ] && check_orderly_end box "$work/broken.zip"
stop_weston

[ "$status" -eq 0 ] && echo "Wayland test passed"
exit "$status"
