#!/usr/bin/env bash
# Start-up side by side: the headless game from process start to its first menu frame written as
# PNG, against a bare SDL2 program doing the least such a start needs (one surface, one line of
# the same font, the same PNG write). Twice: on the real content, and on a copy of it whose level
# folder holds 250 layouts, so that a start that grows with the catalogue shows here first.
# Prints the medians, both ratios and the peak memory of each.
# Usage: tests/bench/startup.sh [BUILD_DIR] [RUNS]   (a release build, e.g. build-rel)
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"
build="${1:-build-rel}"
runs="${2:-20}"
full_catalogue=250
font=/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf

for exe in wizzle wizzle_bare_start; do
  [ -x "$build/$exe" ] || { echo "startup.sh: no $build/$exe; build it first" >&2; exit 2; }
done
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset WIZZLE_CONTENT_DIR
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# The full catalogue: the real content, with every missing layout number filled by a copy of an
# existing layout whose root is renamed after its new number. Sprite art is found beside the
# content folder, so node_modules goes beside the copy too.
big="$out/big/content"
mkdir -p "$big/levels"
for entry in "$root"/content/*; do
  [ "$(basename "$entry")" = levels ] || ln -s "$entry" "$big/"
done
ln -s "$root/node_modules" "$out/big/node_modules"
cp "$root"/content/levels/*.json "$big/levels/"
sources=("$root"/content/levels/Level-*.json)
for n in $(seq 1 "$full_catalogue"); do
  [ -f "$big/levels/Level-$n.json" ] && continue
  source="${sources[$(( n % ${#sources[@]} ))]}"
  from="$(basename "$source" .json)"
  sed "0,/\"$from\"/s//\"Level-$n\"/" "$source" >"$big/levels/Level-$n.json"
done

bare=("$build/wizzle_bare_start" "$font" "$out/bare.png")
# Each run starts as a new player would: on a data folder that does not exist yet.
game=("$build/wizzle" --headless --data-dir "$out/data" --screenshot "$out/game.png")
real=(env WIZZLE_CONTENT_DIR="$root/content" "${game[@]}")
full=(env WIZZLE_CONTENT_DIR="$big" "${game[@]}")
fresh="rm -rf $out/data"

"${real[@]}" >/dev/null 2>&1 || { echo "startup.sh: the game does not start" >&2; exit 1; }

# Medians in milliseconds of bare, real and full, one per line.
if command -v hyperfine >/dev/null 2>&1; then
  hyperfine --style basic --warmup 3 --runs "$runs" -N --prepare "$fresh" \
    --export-csv "$out/times.csv" \
    -n bare "${bare[*]}" -n "game, its content ($(ls content/levels | wc -l) layouts)" "${real[*]}" \
    -n "game, a made $full_catalogue-layout catalogue" "${full[*]}" >&2
  medians=$(awk -F, 'NR > 1 { printf "%.1f\n", $4 * 1000 }' "$out/times.csv")
else
  median_ms() {
    local times=()
    for _ in $(seq "$runs"); do
      rm -rf "$out/data"
      local t0 t1
      t0=$(date +%s%N)
      "$@" >/dev/null 2>&1
      t1=$(date +%s%N)
      times+=($(( (t1 - t0) / 1000000 )))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
  }
  medians=$(median_ms "${bare[@]}"; median_ms "${real[@]}"; median_ms "${full[@]}")
fi
read -r -d '' b g f <<<"$medians" || true

# Peak resident memory in MiB, the largest of three runs.
peak_mib() {
  local peak=0
  for _ in 1 2 3; do
    rm -rf "$out/data"
    /usr/bin/time -o "$out/peak" -f '%M' "$@" >/dev/null 2>&1
    local kb
    kb=$(tail -1 "$out/peak")
    [ "$kb" -gt "$peak" ] && peak=$kb
  done
  awk -v kb="$peak" 'BEGIN { printf "%.1f", kb / 1024 }'
}

echo
echo "start to the first menu frame written as PNG (median of $runs runs; peak memory)"
printf '  %-40s %7.1f ms  %6s MiB\n' "bare SDL2 surface, font, PNG:" "$b" "$(peak_mib "${bare[@]}")"
printf '  %-40s %7.1f ms  %6s MiB  ratio %.2f\n' \
  "wizzle, its content ($(ls content/levels | wc -l) layouts):" "$g" "$(peak_mib "${real[@]}")" \
  "$(awk -v g="$g" -v b="$b" 'BEGIN { print g / b }')"
printf '  %-40s %7.1f ms  %6s MiB  ratio %.2f\n' \
  "wizzle, a made $full_catalogue-layout set:" "$f" "$(peak_mib "${full[@]}")" \
  "$(awk -v g="$f" -v b="$b" 'BEGIN { print g / b }')"
