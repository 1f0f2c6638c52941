#!/usr/bin/env bash
# End-to-end tests of the built program: it runs under Xvfb and openbox with a faked wall
# clock, is driven with xdotool, and its simulated port trace is read from standard error.
# Usage: dawnset_e2e.sh CASE PATH_TO_DAWNSET
# Exit status 0 passes, 77 skips (a real parallel port, so no trace), anything else fails.
set -uo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

case_name=${1:?case name}
binary=${2:?path to dawnset}
[[ "$binary" = /* ]] || binary="$PWD/$binary"

MAIN_TITLE='^Dawnset by'

# Starts the program and waits until it has said which port it uses.
launch() {
  start_app "$binary" "$1"
  wait_for 30 grep -q '^dawnset: port 888: ' "$SESSION_DIR/stderr.txt" || fail "no port line on standard error"
  if ! port_is_simulated; then
    echo "SKIP: this machine has a parallel port at 888, so writes are not traced"
    exit 77
  fi
}

expect_trace() {
  local expected actual
  expected=$(printf 'port 888 <- %s\n' "$@")
  actual=$(port_trace)
  [[ "$actual" == "$expected" ]] || fail "port trace is"$'\n'"$actual"$'\n'"expected"$'\n'"$expected"
}

# Day timetable, 18:00: the light is due on, so the start writes 0, then 8 twice; the run
# timer's first expiry (4 s after start) writes the current byte once more.
light_at_start() {
  start_session
  write_day_settings
  launch "2026-12-16 18:00:00"
  wait_for 30 port_writes_at_least 3 || fail "fewer than three port writes after start"
  wait_for 30 port_writes_at_least 4 || fail "no fourth port write from the run timer"
  local after=$(($(now_ms) - APP_STARTED_MS))
  ((after >= 3000)) || fail "the run timer's write came ${after} ms after start, expected about 4 s"
  sleep 3
  expect_trace 0 8 8 8
  app_running || fail "the program ended by itself"
}

# The outer frame (window manager decoration included) is 401 x 443 with its top-left
# corner at 569,188, whatever frame the window manager draws.
window_frame() {
  start_session
  write_day_settings
  launch "2026-12-16 18:00:00"
  wait_for 30 window_shown "$MAIN_TITLE" || fail "the main window did not appear"
  local main
  main=$(visible_window "$MAIN_TITLE")
  # The program places its frame once the window manager has framed the window.
  wait_for 20 eval '[[ "$(frame_origin "$main")" == "569 188" && "$(frame_size "$main")" == "401 443" ]]' ||
    fail "outer frame is at $(frame_origin "$main") with size $(frame_size "$main"), expected 569 188 and 401 443"
}

# Without a settings file a message box comes first; the main window only appears after it
# is answered. Closing without edits asks nothing and writes no settings file.
no_settings_file() {
  start_session
  launch "2026-12-16 18:00:00"
  wait_for 30 window_shown '^Dawnset$' || fail "no message box captioned Dawnset"
  window_shown "$MAIN_TITLE" && fail "the main window is visible together with the message box"
  sleep 1
  window_shown "$MAIN_TITLE" && fail "the main window became visible while the message box is open"
  local box main
  box=$(visible_window '^Dawnset$')
  activate "$box"
  keys Return
  wait_for 30 window_shown "$MAIN_TITLE" || fail "the main window did not appear after the message box"
  window_shown '^Dawnset$' && fail "the message box is still open"
  main=$(visible_window "$MAIN_TITLE")
  activate "$main"
  keys alt+F4
  wait_app_exit 30 || fail "the program did not end on Alt+F4"
  ((APP_EXIT == 0)) || fail "the program ended with status $APP_EXIT"
  [[ ! -e "$SESSION_DIR/Dawnsetini.txt" ]] || fail "a settings file was written: $(cat "$SESSION_DIR/Dawnsetini.txt")"
}

# An edited time makes closing ask "Confirm" (placed 20,100 from the main window's frame);
# Yes, the default button, saves the new time and ends the program.
save_on_close() {
  start_session
  write_day_settings
  local original
  original=$(cat "$SESSION_DIR/Dawnsetini.txt")
  launch "2026-12-16 18:00:00"
  wait_for 30 window_shown "$MAIN_TITLE" || fail "the main window did not appear"
  wait_for 30 port_writes_at_least 3 || fail "the program did not finish starting"
  local main
  main=$(visible_window "$MAIN_TITLE")
  activate "$main"
  # The Light On box spans 88..145 x 332..353 inside the window.
  click_client "$main" 116 342
  keys ctrl+a
  xdotool type --delay 80 '18:45'
  sleep 0.5
  keys alt+F4

  wait_for 30 window_shown '^Confirm$' || fail "no Confirm dialog on closing with an unsaved time"
  app_running || fail "the program ended without asking"
  local dialog mx my dx dy
  dialog=$(visible_window '^Confirm$')
  read -r mx my < <(frame_origin "$main")
  # The dialog may be moved into place right after it is mapped.
  wait_for 10 eval 'read -r dx dy < <(frame_origin "$dialog"); ((dx - mx - 20 <= 2 && mx + 20 - dx <= 2 && dy - my - 100 <= 2 && my + 100 - dy <= 2))' ||
    fail "Confirm dialog at $(frame_origin "$dialog"), main window at $mx $my: expected offset 20,100"

  activate "$dialog"
  keys Return
  wait_app_exit 30 || fail "the program did not end after Yes"
  ((APP_EXIT == 0)) || fail "the program ended with status $APP_EXIT"
  local expected saved
  expected=${original/Light On=17:30/Light On=18:45}
  saved=$(cat "$SESSION_DIR/Dawnsetini.txt")
  [[ "$saved" == "$expected" ]] || fail "settings file holds"$'\n'"$saved"$'\n'"expected"$'\n'"$expected"
}

case "$case_name" in
  light-at-start) light_at_start ;;
  window-frame) window_frame ;;
  no-settings-file) no_settings_file ;;
  save-on-close) save_on_close ;;
  *) echo "unknown case: $case_name" >&2; exit 2 ;;
esac
echo "PASS: $case_name"
