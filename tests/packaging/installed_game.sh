#!/usr/bin/env bash
# Installs the build into a scratch prefix as a packager would, checks the
# layout, then starts the installed game by name through PATH from / and has
# it play a script headless. Checkers that are not installed are said and skipped.
# usage: installed_game.sh BUILD_DIR SCRIPT
set -euo pipefail
build="$1"; script="$(realpath "$2")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }

for f in bin/gymtap share/gymtap/assets/scenes/scenes.json share/gymtap/assets/privacy.html \
         share/applications/org.example.GymTap.desktop share/metainfo/org.example.GymTap.metainfo.xml \
         share/icons/hicolor/scalable/apps/gymtap.svg share/icons/hicolor/48x48/apps/gymtap.png \
         share/icons/hicolor/256x256/apps/gymtap.png share/man/man6/gymtap.6.gz share/doc/gymtap/copyright; do
  [ -e "$prefix/$f" ] || fail "the install has no $f"
done
notes="$(find "$prefix/share/gymtap" -name '*.md')"
[ -z "$notes" ] || fail "build notes installed with the content: $notes"
if readelf -S "$prefix/bin/gymtap" | grep -qE '\.debug_|\.symtab'; then fail "the installed program is not stripped"; fi

# By name, from /, with nothing of the build tree in reach.
data="$scratch/data"
err="$scratch/stderr.txt"
( cd / && env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$scratch/home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    gymtap --headless --script "$script" --data-dir "$data" ) 2>"$err" >/dev/null || { cat "$err"; fail "the installed game did not play the script"; }
[ ! -s "$err" ] || { cat "$err"; fail "a normal headless run printed on standard error"; }
# Through a symlink somewhere else too.
mkdir -p "$scratch/links" && ln -s "$prefix/bin/gymtap" "$scratch/links/gymtap"
( cd / && env -i PATH="$scratch/links:/usr/bin:/bin" HOME="$scratch/home" gymtap --version ) | grep -qx "gymtap [0-9.]*" \
  || fail "gymtap --version through a link"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/org.example.GymTap.desktop" || fail "desktop-file-validate"
else echo "desktop-file-validate not installed: desktop entry not checked"; fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.example.GymTap.metainfo.xml" \
    || appstreamcli validate --no-net "$prefix/share/metainfo/org.example.GymTap.metainfo.xml" || fail "appstreamcli validate"
else echo "appstreamcli not installed: metainfo not checked"; fi
if command -v man >/dev/null; then
  page="$(LC_ALL=C MANWIDTH=100 man -l "$prefix/share/man/man6/gymtap.6.gz" 2>&1)" || fail "man cannot show the page: $page"
  for option in $("$prefix/bin/gymtap" --help | grep -oE -- '--[a-z-]+' | sort -u); do
    grep -q -- "$option" <<<"$page" || fail "the man page lacks $option, which --help names"
  done
  MANPATH="$prefix/share/man" man -w gymtap >/dev/null || fail "man does not find gymtap(6) in the prefix"
else echo "man not installed: manual page not checked"; fi
echo "installed game OK"
