#!/usr/bin/env bash
# Converts a generated catalogue "name,ra,dec,vmag" (a heading line, quoted
# names with commas and doubled quotes) with orvanta-convert and reports
# lines per second and peak memory: the plain two-column file of the same
# positions, the catalogue by its columns, with --keep, and --keep on one
# and on two threads. Usage: bench/catalogue-bench.sh [BUILD_DIR] [LINES]
set -euo pipefail
build=${1:-build-release}
lines=${2:-1000000}
convert="$build/src/cli/orvanta-convert"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v n="$lines" 'BEGIN { srand(2000); print "name,ra,dec,vmag"; for (i = 0; i < n; i++) {
  ra = rand() * 24; dec = rand() * 180 - 90; s = dec < 0 ? "-" : "+"; d = dec < 0 ? -dec : dec;
  name = (i % 3 == 0) ? sprintf("\"HD %d, \"\"comp\"\" A\"", i) : sprintf("\"Star %d\"", i);
  printf "%s,%02d %02d %02d,%s%02d %02d %02d,%.2f\n", name, int(ra), int(ra * 60) % 60, int(ra * 3600) % 60,
         s, int(d), int(d * 60) % 60, int(d * 3600) % 60, rand() * 12 } }' > "$work/catalogue.csv"
awk 'NR > 1 { n = split($0, f, ","); print f[n - 2] "," f[n - 1] }' "$work/catalogue.csv" > "$work/pairs.csv"

# run LABEL FILE OPTIONS...: prints the rate and keeps it in $rate.
run() {
  local label=$1 file=$2
  shift 2
  /usr/bin/time -f "%e %M" -o "$work/time" "$convert" --from B1950.0 --to J2000.0 --layout comma \
    --out-format 'HH:MM:SS|+DD:MM:SS|N|2|2' "$@" "$work/$file" > "$work/out.txt" 2> "$work/err.txt"
  read -r seconds kilobytes < "$work/time"
  rate=$(awk -v s="$seconds" -v n="$lines" 'BEGIN { printf "%.0f", n / s }')
  awk -v s="$seconds" -v r="$rate" -v k="$kilobytes" -v label="$label" \
    'BEGIN { printf "%-30s %8.3f s  %10d lines/s  peak %6.1f MB\n", label, s, r, k / 1024 }'
}
ratio() { awk -v a="$1" -v b="$2" -v what="$3" 'BEGIN { printf "%s: %.2f\n", what, a / b }'; }

run "two columns, 1 thread" pairs.csv --jobs 1
plain=$rate
run "catalogue columns, 1 thread" catalogue.csv --heading --jobs 1
run "catalogue --keep, 1 thread" catalogue.csv --heading --keep --jobs 1
keep1=$rate
run "catalogue --keep, 2 threads" catalogue.csv --heading --keep --jobs 2
keep2=$rate
run "two columns, 2 threads" pairs.csv --jobs 2
ratio "$keep1" "$plain" "--keep / two columns, 1 thread"
ratio "$keep2" "$keep1" "--keep, 2 threads / 1 thread"
wc -l < "$work/out.txt" | xargs printf "rows written: %s\n"
