#!/usr/bin/env bash
# Start-up time side by side: the game from process start to its first frame written out,
# against a bare SDL2 program doing the least a window needs (open, one font, one frame).
# Usage: tests/bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build-rel}"
runs="${2:-20}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

game=("$build/wizzle" --data-dir "$out/data" --screenshot "$out/game.png")
bare=("$build/wizzle_bare_start" /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf "$out/bare.png")

if command -v hyperfine >/dev/null 2>&1; then
  hyperfine --warmup 3 --runs "$runs" -N "${bare[*]}" "${game[*]}"
  exit 0
fi

# Without hyperfine: the median of wall-clock runs, in milliseconds.
median_ms() {
  local times=()
  for _ in $(seq "$runs"); do
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    times+=($(( (t1 - t0) / 1000000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}
b=$(median_ms "${bare[@]}")
g=$(median_ms "${game[@]}")
echo "bare SDL2 window, one font, one frame: ${b} ms (median of $runs)"
echo "wizzle start-up to its first frame:     ${g} ms (median of $runs)"
awk -v g="$g" -v b="$b" 'BEGIN { printf "ratio: %.2f\n", (b > 0 ? g / b : 0) }'
