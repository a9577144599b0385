#!/usr/bin/env bash
# Recording round trips: each play is run with --record, the recording is replayed, and the
# replay must hold the state the recording wrote down and end on the same picture.
# Usage: round_trips.sh WIZZLE SOURCE_DIR
set -euo pipefail
wizzle=$1
plays=$2/tests/plays
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One of each kind of input: a tap, a drag, two fingers held at once, a tilt, typed text,
# leaving the app, a shake and a pinch.
for name in level-077 level-072 level-088 level-079 level-050 level-115 level-090 \
            level-087; do
  "$wizzle" --headless --play "$plays/$name.play" --record "$work/$name.play" \
    --screenshot "$work/$name-played.png" >"$work/log" 2>&1 ||
    { cat "$work/log"; echo "round trip: $name did not play"; exit 1; }
  "$wizzle" --headless --play "$work/$name.play" --screenshot "$work/$name-replayed.png" \
    >"$work/log" 2>&1 ||
    { cat "$work/log" "$work/$name.play"; echo "round trip: the recording of $name failed"; exit 1; }
  grep -q '^expect pass$' "$work/$name.play" ||
    { cat "$work/$name.play"; echo "round trip: the recording of $name does not end passed"; exit 1; }
  cmp -s "$work/$name-played.png" "$work/$name-replayed.png" ||
    { echo "round trip: the replay of $name ends on another picture"; exit 1; }
  echo "round trip: $name"
done
