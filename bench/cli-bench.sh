#!/usr/bin/env bash
# Converts a generated catalogue with orvanta-convert and reports lines per
# second and peak memory: plain FK5 precession in both layouts, then FK4 to
# ICRS beside it. Usage: bench/cli-bench.sh [BUILD_DIR] [LINES]
set -euo pipefail
build=${1:-build-release}
lines=${2:-1000000}
convert="$build/src/cli/orvanta-convert"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Input in "HH MM SS" / "+DD MM SS", spread over the sky.
awk -v n="$lines" 'BEGIN { srand(1950); for (i = 0; i < n; i++) {
  ra = rand() * 24; dec = rand() * 180 - 90; s = dec < 0 ? "-" : "+"; d = dec < 0 ? -dec : dec;
  printf "%02d %02d %02d\t%s%02d %02d %02d\n", int(ra), int(ra * 60) % 60, int(ra * 3600) % 60,
         s, int(d), int(d * 60) % 60, int(d * 3600) % 60 } }' > "$work/in.txt"

# run LABEL LAYOUT [FRAME OPTIONS...]
run() {
  local label=$1 layout=$2
  shift 2
  /usr/bin/time -f "%e %M" -o "$work/time" "$convert" --from B1950.0 --to J2000.0 "$@" \
    --out-format 'HH:MM:SS|+DD:MM:SS|N|2|2' --layout "$layout" "$work/in.txt" > "$work/out.txt" 2> "$work/err.txt"
  read -r seconds kilobytes < "$work/time"
  awk -v s="$seconds" -v k="$kilobytes" -v n="$lines" -v label="$label" \
    'BEGIN { printf "%-14s %8.3f s  %10.0f lines/s  peak %6.1f MB\n", label, s, n / s, k / 1024 }'
}
run tab tab
run "FK4 -> ICRS" tab --from-frame FK4 --to-frame ICRS
awk 'BEGIN { FS = "\t"; OFS = "," } { $1 = $1; print }' "$work/in.txt" > "$work/comma.txt" && mv "$work/comma.txt" "$work/in.txt"
run comma comma
wc -l < "$work/out.txt" | xargs printf "rows written: %s\n"
