#!/usr/bin/env bash
# A level solved in the real window, under a virtual X server, with real mouse events from
# xdotool, recorded with --record; the recording must replay headless to a pass.
# Usage: window_recording.sh WIZZLE
set -euo pipefail
wizzle=$1
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "window recording: $tool is missing (scripts/setup)"; exit 1; }
done
work=$(mktemp -d)
game=""
xvfb=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own, whichever number is free.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 600x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

# A player who has reached level 72, on a data folder of their own.
data=$work/data
cat >"$work/reach.play" <<'PLAY'
pref savedLevelNum 72
pref bestLevelNum 72
start
PLAY
"$wizzle" --headless --data-dir "$data" --play "$work/reach.play" >/dev/null
touch "$data/window-keys-shown"

# The data folder's log goes on from the run above: only what the window adds counts.
logged_before=$(wc -l <"$data/wizzle.log")
"$wizzle" --data-dir "$data" --record "$work/recorded.play" >"$work/window.log" 2>&1 &
game=$!
wait_for_log() {
  for _ in $(seq 600); do
    tail -n +"$((logged_before + 1))" "$data/wizzle.log" | grep -q "$1" && return
    sleep 0.1
  done
  echo "window recording: the window never logged \"$1\""; cat "$work/window.log"; exit 1
}
wait_for_log "takes over from the loading screen"
window=$(xdotool search --sync --name '^Wizzle$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# A point of the 750 x 1334 phone screen (origin top left), in the window.
at() { echo "$((X + $1 * WIDTH / 750)) $((Y + $2 * HEIGHT / 1334))"; }
click() { xdotool mousemove $(at "$1" "$2") mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 1; }

sleep 1.5
click 687 492   # the daily reward's close button
click 375 675   # Play
wait_for_log "EnterLevelLog levelNumber=72"
sleep 1
# Level 72: the 7 dragged under the sum's line.
xdotool mousemove $(at 375 457) mousedown 1
for step in $(seq 1 12); do
  xdotool mousemove $(at $((375 + 60 * step / 12)) $((457 + 473 * step / 12))); sleep 0.03
done
xdotool mouseup 1
wait_for_log "PassLevelLog levelNumber=72"
sleep 1
kill -TERM "$game"
wait "$game" || true
game=""

grep -q '^expect pass$' "$work/recorded.play" ||
  { cat "$work/recorded.play"; echo "window recording: it does not end passed"; exit 1; }
"$wizzle" --headless --play "$work/recorded.play" ||
  { cat "$work/recorded.play"; echo "window recording: the replay failed"; exit 1; }
# And replayed in the window, where the same frames are drawn as they go.
"$wizzle" --play "$work/recorded.play" ||
  { cat "$work/recorded.play"; echo "window recording: the replay in the window failed"; exit 1; }
