#!/usr/bin/env bash
# Removes what `make install` put under PREFIX (or DESTDIR/PREFIX): the program, the bin/
# link, the desktop entry and the icons, then the folders that install created, as far as
# they are empty now. The user's settings file, lib/dawnset/Dawnsetini.txt, stays, and so
# does the program folder while it holds it.
set -euo pipefail

if [[ $# -ne 1 || -z "$1" ]]; then
  echo "usage: $0 PREFIX" >&2
  exit 2
fi
prefix="${DESTDIR:-}$1"
[[ "$prefix" == / ]] || prefix="${prefix%/}"
program_dir="$prefix/lib/dawnset"

remove() {
  if [[ -e "$1" || -L "$1" ]]; then
    echo "Removing: $1"
    rm -f -- "$1"
  fi
}

# The link only if it is ours: it points at the program beside it.
link="$prefix/bin/dawnset"
if [[ -L "$link" && "$(readlink -- "$link")" == ../lib/dawnset/dawnset ]]; then
  remove "$link"
fi
remove "$program_dir/dawnset"
remove "$prefix/share/applications/org.dawnset.Dawnset.desktop"
remove "$prefix/share/icons/hicolor/32x32/apps/org.dawnset.Dawnset.png"
remove "$prefix/share/icons/hicolor/scalable/apps/org.dawnset.Dawnset.svg"

# Deepest first: in reverse byte order every folder comes before its parent.
record="$program_dir/installed-folders.txt"
folders=()
if [[ -f "$record" ]]; then
  mapfile -t folders < <(LC_ALL=C sort -r -- "$record")
  remove "$record"
fi
for dir in "${folders[@]}"; do
  [[ -n "$dir" && "$dir" != /* && "$dir" != *..* ]] || continue
  path="$prefix/$dir"
  [[ "$dir" == . ]] && path="$prefix"
  if [[ -d "$path" && ! -L "$path" ]] && [[ -z "$(ls -A -- "$path")" ]]; then
    echo "Removing: $path/"
    rmdir -- "$path"
  fi
done
if [[ -f "$program_dir/Dawnsetini.txt" ]]; then
  echo "Kept your settings: $program_dir/Dawnsetini.txt"
fi

# A cache is refreshed only where one is kept, and only if the tool is there.
if [[ -z "${DESTDIR:-}" ]]; then
  if command -v update-desktop-database >/dev/null && [[ -f "$prefix/share/applications/mimeinfo.cache" ]]; then
    update-desktop-database -q "$prefix/share/applications" || true
  fi
  if command -v gtk-update-icon-cache >/dev/null && [[ -f "$prefix/share/icons/hicolor/icon-theme.cache" ]]; then
    gtk-update-icon-cache -q -t -f "$prefix/share/icons/hicolor" || true
  fi
fi
