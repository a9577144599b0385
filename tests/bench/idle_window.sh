#!/usr/bin/env bash
# What the game costs in a window where nothing moves: the menu of a first start (the daily
# calendar open), on a virtual X display of its own, measured as the CPU time the process takes
# over a stretch of seconds and its peak resident memory; with xdotool, once more after F3 has
# folded the key table of a first start away.
# Usage: tests/bench/idle_window.sh [BUILD_DIR] [SECONDS]   (WIZZLE_SETTLE: seconds before, 20)
# Needs Xvfb (Debian: apt-get install xvfb; xdotool is optional). WIZZLE_DISPLAY picks the
# display number (:57).
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
seconds="${2:-10}"
display="${WIZZLE_DISPLAY:-:57}"
settle="${WIZZLE_SETTLE:-20}"  # start-up, the background load and the calendar opening, on a busy machine too

command -v Xvfb >/dev/null 2>&1 || { echo "idle_window.sh: needs Xvfb" >&2; exit 2; }
out="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$out"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
sleep 1
DISPLAY="$display" SDL_AUDIODRIVER=dummy "$build/wizzle" --data-dir "$out/data" >"$out/game.log" 2>&1 &
game_pid=$!
sleep "$settle"
kill -0 "$game_pid" 2>/dev/null || { echo "idle_window.sh: the game stopped:" >&2; cat "$out/game.log" >&2; exit 1; }

# User and system time of the process, in clock ticks (fields 14 and 15 of its stat line).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
measure() {
  local t0 t1
  t0=$(cpu_ticks)
  sleep "$seconds"
  t1=$(cpu_ticks)
  awk -v what="$1" -v t=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN {
    printf "%s: %.2f CPU-seconds in %d s = %.1f %% of one core\n", what, t / hz, s, 100 * t / hz / s
  }'
}
# A first start shows the window's key table over the menu and its daily calendar.
measure "idle menu under the key table"
if command -v xdotool >/dev/null 2>&1; then
  DISPLAY="$display" timeout 5 xdotool search --sync --pid "$game_pid" windowactivate --sync key F3 >/dev/null 2>&1 ||
    DISPLAY="$display" xdotool key F3
  sleep 2  # the table folds away
  measure "idle menu, the daily calendar open"
fi
awk '/^VmHWM:/ {printf "peak memory: %.1f MiB\n", $2 / 1024}' "/proc/$game_pid/status"
