# Helpers shared by the end-to-end tests and scripts/screenshot.sh (source this file):
# a private Xvfb display with openbox, Dawnset started from a temporary folder with a faked
# wall clock, and small xdotool/xwininfo wrappers. Everything started here is stopped on exit.

FAKETIME_LIB=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
PORT_LINE='^port 888 <- [0-9]+$'

SESSION_DIR=""
XVFB_PID=""
WM_PID=""
APP_PID=""
APP_EXIT=""

fail() {
  echo "FAIL: $*" >&2
  if [[ -n "$SESSION_DIR" && -f "$SESSION_DIR/stderr.txt" ]]; then
    echo "--- program standard error ---" >&2
    cat "$SESSION_DIR/stderr.txt" >&2
  fi
  exit 1
}

session_cleanup() {
  local pid
  for pid in "$APP_PID" "$WM_PID" "$XVFB_PID"; do
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
  done
  for pid in "$APP_PID" "$WM_PID" "$XVFB_PID"; do
    [[ -n "$pid" ]] && wait "$pid" 2>/dev/null
  done
  [[ -n "$SESSION_DIR" ]] && rm -rf "$SESSION_DIR"
  return 0
}

# wait_for SECONDS COMMAND...: polls COMMAND until it succeeds; fails after SECONDS.
wait_for() {
  local limit=$1; shift
  local deadline=$((SECONDS + limit))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# Starts Xvfb on a display number it picks itself (-displayfd: no clash with parallel
# tests), then openbox, and waits until the window manager has taken over the screen.
# The session folder gets the program's own copy, its runtime folder and a private HOME.
start_session() {
  local tool
  for tool in Xvfb openbox xdotool xwininfo xprop; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
  done
  [[ -f "$FAKETIME_LIB" ]] || fail "$FAKETIME_LIB is missing (package libfaketime)"

  SESSION_DIR=$(mktemp -d "${TMPDIR:-/tmp}/dawnset-e2e.XXXXXX")
  trap session_cleanup EXIT
  trap 'exit 1' INT TERM
  mkdir -m 0700 "$SESSION_DIR/runtime" "$SESSION_DIR/home"
  export XDG_RUNTIME_DIR="$SESSION_DIR/runtime"
  export HOME="$SESSION_DIR/home"
  export XAUTHORITY="$SESSION_DIR/home/.Xauthority"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$SESSION_DIR/display" >"$SESSION_DIR/xvfb.log" 2>&1 &
  XVFB_PID=$!
  wait_for 30 grep -q '[0-9]' "$SESSION_DIR/display" || fail "Xvfb did not start: $(cat "$SESSION_DIR/xvfb.log")"
  export DISPLAY=":$(tr -dc 0-9 <"$SESSION_DIR/display")"

  openbox >"$SESSION_DIR/openbox.log" 2>&1 &
  WM_PID=$!
  wait_for 30 wm_running || fail "openbox did not start: $(cat "$SESSION_DIR/openbox.log")"
}

wm_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# write_day_settings: the Day timetable beside the program file.
write_day_settings() {
  printf '%s\n' '[CyclePeriod]' 'Period=Day' '[TimeSettings]' 'Light On=17:30' 'Light Off=22:10' \
    'Open Curtains=7:00' 'Close Curtains=17:29' >"$SESSION_DIR/Dawnsetini.txt"
}

# start_app BINARY FAKED_TIME: runs a copy of BINARY from the session folder with the wall
# clock starting at FAKED_TIME; timers keep the real monotonic clock. Standard error goes
# to stderr.txt. Sanitizer leak reports are off (Qt and X11 keep memory until exit), and
# ASan tolerates libfaketime being preloaded before it.
start_app() {
  local binary=$1 faked=$2
  [[ -x "$binary" ]] || fail "no program at $binary"
  cp "$binary" "$SESSION_DIR/dawnset"
  (
    cd "$SESSION_DIR" || exit 1
    export ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0
    export LD_PRELOAD="$FAKETIME_LIB" FAKETIME="@$faked" FAKETIME_DONT_FAKE_MONOTONIC=1
    exec ./dawnset
  ) 2>"$SESSION_DIR/stderr.txt" >"$SESSION_DIR/stdout.txt" &
  APP_PID=$!
  APP_STARTED_MS=$(now_ms)
}

# Real time in milliseconds, for "not before" checks only.
now_ms() {
  local t=${EPOCHREALTIME/[.,]/}
  echo $((t / 1000))
}

app_running() {
  kill -0 "$APP_PID" 2>/dev/null
}

# wait_app_exit SECONDS: waits for the program to end and keeps its exit status in APP_EXIT.
wait_app_exit() {
  wait_for "$1" eval '! app_running' || return 1
  wait "$APP_PID"
  APP_EXIT=$?
  APP_PID=""
}

# The port writes traced so far, one "port 888 <- N" a line; anything else on standard
# error (the start-up line, sanitizer output) is ignored.
port_trace() {
  grep -E "$PORT_LINE" "$SESSION_DIR/stderr.txt" || true
}

port_write_count() {
  port_trace | wc -l
}

port_writes_at_least() {
  (($(port_write_count) >= $1))
}

# True when the program says it simulates the port; with a real port there is no trace.
port_is_simulated() {
  grep -q '^dawnset: port 888: simulated' "$SESSION_DIR/stderr.txt"
}

# visible_window REGEX: the id of the one viewable window whose title matches (xdotool's
# match ignores case, hence the anchors), empty if none.
visible_window() {
  timeout 10 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

window_shown() {
  [[ -n "$(visible_window "$1")" ]]
}

# client_origin ID: "X Y" of the window's inside on the screen.
client_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'
}

# frame_origin ID: "X Y" of the outer top-left of the window manager's frame around it.
frame_origin() {
  local x y left top
  read -r x y < <(client_origin "$1")
  read -r left top < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *\([0-9]*\), *[0-9]*, *\([0-9]*\),.*/\1 \2/p')
  [[ -n "$left" ]] || { left=0; top=0; }
  echo "$((x - left)) $((y - top))"
}

# frame_size ID: "WIDTH HEIGHT" of the outer frame.
frame_size() {
  local w h left right top bottom
  read -r w h < <(xwininfo -id "$1" | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w, h}')
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
  echo "$((w + ${left:-0} + ${right:-0})) $((h + ${top:-0} + ${bottom:-0}))"
}

# activate ID: gives the window the keyboard focus and waits until it has it.
activate() {
  timeout 20 xdotool windowactivate --sync "$1" || fail "could not activate window $1"
}

# click_client ID X Y: a left click at X,Y inside the window. "mousemove --sync" to where
# the pointer already is never returns, so the pointer first leaves that spot.
click_client() {
  local ox oy tx ty X=0 Y=0
  read -r ox oy < <(client_origin "$1")
  tx=$((ox + $2)) ty=$((oy + $3))
  eval "$(xdotool getmouselocation --shell 2>/dev/null | grep -E '^[XY]=[0-9]+$')"
  if ((X == tx && Y == ty)); then
    timeout 20 xdotool mousemove --sync $((tx > 0 ? 0 : 1)) 0 || fail "could not move the pointer"
  fi
  timeout 20 xdotool mousemove --sync "$tx" "$ty" || fail "could not move the pointer"
  xdotool click 1
}

keys() {
  xdotool key --delay 50 "$@"
}
