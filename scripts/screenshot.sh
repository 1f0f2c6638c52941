#!/usr/bin/env bash
# Saves docs/screenshot.png: the Dawnset window, framed by openbox on a private Xvfb
# display, with the Day timetable and the clock at 18:00 so the light shows on.
# Usage: scripts/screenshot.sh [PATH_TO_DAWNSET]   (default build/app/dawnset, built first)
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root" || exit 1

scripts/install-deps.sh xvfb openbox faketime libfaketime xdotool x11-utils imagemagick || exit 1

if [[ $# -ge 1 ]]; then
  binary=$(realpath -m "$1")
  [[ -x "$binary" ]] || { echo "no program at $binary" >&2; exit 1; }
else
  make build || exit 1
  binary="$root/build/app/dawnset"
fi

source "$root/tests/e2e/session.sh"

start_session
write_day_settings
start_app "$binary" "2026-12-16 18:00:00"
wait_for 30 window_shown '^Dawnset by' || fail "the main window did not appear"
wait_for 30 port_writes_at_least 3 || fail "the program did not finish starting"
main=$(visible_window '^Dawnset by')
# Let the window settle and repaint after the window manager framed and placed it.
sleep 2

mkdir -p "$root/docs"
# -frame includes openbox's title bar and border around the window.
import -frame -window "$main" "$root/docs/screenshot.png" || fail "import could not capture the window"
echo "Saved $root/docs/screenshot.png"
