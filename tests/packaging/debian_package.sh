#!/usr/bin/env bash
# Makes the Debian package with CPack, checks what it depends on and what
# lintian says, unpacks it into a scratch root and plays a script headless with
# the unpacked game from /.
# usage: debian_package.sh BUILD_DIR SCRIPT
set -euo pipefail
build="$(realpath "$1")"; script="$(realpath "$2")"
command -v dpkg-deb >/dev/null || { echo "dpkg-deb not installed: skipped"; exit 77; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
( cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >cpack.log 2>&1 ) \
  || { cat "$scratch/cpack.log"; fail "cpack"; }
deb="$(ls "$scratch"/out/gymtap_*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for needed in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 fonts-dejavu-core; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "the package does not depend on $needed"
done
if command -v lintian >/dev/null; then
  lintian --no-tag-display-limit "$deb" >"$scratch/lintian.txt" 2>&1 || true
  cat "$scratch/lintian.txt"
  if grep -q '^E:' "$scratch/lintian.txt"; then fail "lintian reports errors"; fi
else echo "lintian not installed: package not checked by it"; fi
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
( cd / && env -i PATH="$root/usr/games:/usr/bin:/bin" HOME="$scratch/home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    gymtap --headless --script "$script" --data-dir "$scratch/data" ) >/dev/null || fail "the unpacked game did not play the script"
echo "Debian package OK"
