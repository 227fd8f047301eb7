# Sourced by the tests of the real binary: checks their tools, then starts an Xvfb display of
# their own on the first free number from FIRST_DISPLAY; sets `xvfb` and DISPLAY.
# Needs `work` (a scratch folder) and the tools' names in `tools`. Defines window_named.
for tool in Xvfb xdotool $tools; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (scripts/deps installs it)"; exit 1; }
done
display=""
for n in $(seq "$FIRST_DISPLAY" $((FIRST_DISPLAY + 50))); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display"; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY="$display"
for _ in $(seq 1 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# Prints the id of the first window whose name matches the pattern, waiting for it up to
# TRIES times PAUSE seconds (default 100 times 0.1 s); prints nothing when none showed.
window_named() {
  local id=""
  for _ in $(seq 1 "${2:-100}"); do
    id=$(xdotool search --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    sleep "${3:-0.1}"
  done
  echo "$id"
}
