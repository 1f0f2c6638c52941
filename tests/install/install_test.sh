#!/usr/bin/env bash
# Usage: install_test.sh CMAKE BINARY_DIR BUILT_PROGRAM UNINSTALL_SCRIPT
# Installs into a fresh prefix (with a space in its path), checks the files, their modes,
# the link and the desktop entry, starts the program through the link to show that it
# reads its settings beside the real program file, then uninstalls and checks that only
# the settings file and the folders that were there before are left.
set -euo pipefail
cmake_command=$1 binary_dir=$2 built_program=$3 uninstall=$4
unset DESTDIR

fail() { echo "FAIL: $*" >&2; exit 1; }

# With a real port at 888 the simulated port's trace, which this test reads, is not
# there, and the light would really switch.
for base in /proc/sys/dev/parport/parport*/base-addr; do
  if [[ -r "$base" && "$(cut -f1 "$base")" == 888 ]]; then
    echo "SKIP: this machine has a parallel port at 888"
    exit 77
  fi
done
[[ -x "$built_program" ]] || fail "$built_program is not built"

work=$(mktemp -d)
pid=
cleanup() {
  if [[ -n "$pid" ]]; then kill -KILL "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

prefix="$work/pre fix"
mkdir -p "$prefix/bin" # there before the install, so the uninstall must leave it
"$cmake_command" --install "$binary_dir" --prefix "$prefix" > "$work/install.log" 2>&1 \
  || { cat "$work/install.log" >&2; fail "cmake --install failed"; }

program="$prefix/lib/dawnset/dawnset"
link="$prefix/bin/dawnset"
desktop="$prefix/share/applications/org.dawnset.Dawnset.desktop"
png="$prefix/share/icons/hicolor/32x32/apps/org.dawnset.Dawnset.png"
svg="$prefix/share/icons/hicolor/scalable/apps/org.dawnset.Dawnset.svg"

expect_mode() {
  [[ -e "$2" ]] || fail "$2 was not installed"
  [[ "$(stat -c %a -- "$2")" == "$1" ]] || fail "$2 has mode $(stat -c %a -- "$2"), expected $1"
}
expect_mode 755 "$program"
expect_mode 755 "$prefix/lib/dawnset"
expect_mode 644 "$desktop"
expect_mode 644 "$png"
expect_mode 644 "$svg"

[[ -L "$link" ]] || fail "$link is not a symlink"
[[ "$(readlink -- "$link")" == ../lib/dawnset/dawnset ]] || fail "$link points at $(readlink -- "$link")"
[[ "$(readlink -f -- "$link")" == "$(readlink -f -- "$program")" ]] || fail "$link does not resolve to $program"

# A 32x32 PNG: the signature, then the IHDR chunk's width and height.
[[ "$(od -An -tx1 -N24 -- "$png" | tr -d ' \n')" == 89504e470d0a1a0a0000000d494844520000002000000020 ]] \
  || fail "$png is not a 32x32 PNG"
grep -q '<svg' "$svg" || fail "$svg is not an SVG"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
grep -qx "Exec=\"$link\"" "$desktop" || fail "Exec does not start the link by its quoted path: $(grep '^Exec=' "$desktop")"
grep -qx "TryExec=$link" "$desktop" || fail "TryExec is not the link: $(grep '^TryExec=' "$desktop")"
grep -qx 'Icon=org.dawnset.Dawnset' "$desktop" || fail "Icon does not name the installed icons"

# The settings go beside the real program file. In the Minute cycle the first tick, at
# start, switches the light on (port 888 <- 8) within a second or two, the 59th second
# aside. Read from the link's folder instead, there would be no settings file: the
# bad-cycle message would hold the start, and the light would stay off.
settings="$prefix/lib/dawnset/Dawnsetini.txt"
printf '[CyclePeriod]\nPeriod=Minute\n[TimeSettings]\nLight On=0\nLight Off=59\n' > "$settings"
cp -- "$settings" "$work/settings.expected"
(cd "$work" && exec env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$link" \
  < /dev/null > "$work/stdout.log" 2> "$work/stderr.log") &
pid=$!
lit=
for _ in $(seq 1 600); do
  if grep -qx 'port 888 <- 8' "$work/stderr.log"; then lit=1; break; fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=
if [[ -z "$lit" ]]; then
  cat "$work/stderr.log" >&2
  fail "started through $link, the program did not switch the light on by its settings"
fi
grep -q '^dawnset: port 888: simulated' "$work/stderr.log" || fail "no start-up line naming the simulated port"

"$uninstall" "$prefix" > "$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log" >&2; fail "uninstall failed"; }
left=$(cd "$prefix" && find . | LC_ALL=C sort | tr '\n' ' ')
[[ "$left" == ". ./bin ./lib ./lib/dawnset ./lib/dawnset/Dawnsetini.txt " ]] \
  || fail "after uninstall, expected only the settings file and bin/, found: $left"
cmp -s -- "$settings" "$work/settings.expected" || fail "uninstall changed the settings file"
echo "install, start through the link and uninstall: ok"
