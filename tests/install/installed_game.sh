#!/usr/bin/env bash
# An installed game runs from any folder: `cmake --install` into a fresh prefix, then the
# installed program starts headless from another folder and writes its first frame, finding its
# content and sprite artwork under the prefix with no word of a missing file.
# Usage: tests/install/installed_game.sh CMAKE BUILD_DIR SOURCE_DIR
set -euo pipefail
cmake_bin="$1"
build="$2"
source_dir="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

"$cmake_bin" --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "installed game: $*" >&2; exit 1; }
for f in bin/wizzle share/wizzle/content/scenes share/wizzle/node_modules/@twemoji/svg \
         share/applications/wizzle.desktop share/icons/hicolor/scalable/apps/wizzle.svg; do
  [ -e "$prefix/$f" ] || fail "nothing installed at $f"
done
grep -qx "Exec=\"$prefix/bin/wizzle\"" "$prefix/share/applications/wizzle.desktop" ||
  fail "the menu entry does not name the installed program"

mkdir "$work/elsewhere"
cd "$work/elsewhere"
# Where strace is at hand, it also shows that nothing is read from the source tree.
trace=()
if strace -qq -o /dev/null true >/dev/null 2>&1; then
  trace=(strace -f -qq -e trace=open,openat -o "$work/opened")
  # The leak checker of a sanitizer build cannot run under ptrace; the other tests run it.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fi
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "${trace[@]}" "$prefix/bin/wizzle" --headless \
  --data-dir "$work/data" --screenshot shot.png >out.txt 2>&1 || { cat out.txt; fail "it did not start"; }
if [ -f "$work/opened" ] && grep -F "\"$source_dir/" "$work/opened" | grep -v ENOENT | head -3 | grep .; then
  fail "it read files from the source tree"
fi
[ -s shot.png ] || fail "no screenshot written"
if grep -E '\[(warn|error)\]' out.txt; then fail "it started with warnings or errors"; fi
echo "installed game: ran from $work/elsewhere"
