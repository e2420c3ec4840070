#!/usr/bin/env bash
# Converts a generated catalogue with orvanta-convert and reports lines per
# second, CPU seconds and peak memory. First the standard job ("HH MM SS.ss" /
# "+DD MM SS.s" in, "HH:MM:SS.ss" / "+DD:MM:SS.ss" out, B1950.0 to J2000.0),
# in full and with --output-only, beside the hand-written reference loop
# (bench/reference_loop.cpp) over the same file, with the CPU-time ratios;
# then FK4 to ICRS, FK5 to Galactic and to ecliptic (with their speed
# against the standard job), ICRS stars with four motion columns to
# Apparent, and the comma layout.
# Every run is on one thread (--jobs 1).
# Usage: bench/cli-bench.sh [BUILD_DIR] [LINES] [RUNS]
# BUILD_DIR needs the targets orvanta-convert and reference_loop built.
set -euo pipefail
build=${1:-build-release}
lines=${2:-1000000}
runs=${3:-5}
convert="$build/src/cli/orvanta-convert"
reference="$build/bench/reference_loop"
for program in "$convert" "$reference"; do
  [[ -x $program ]] || { echo "cli-bench.sh: build $program first" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v n="$lines" -f "$(dirname "$0")/standard-list.awk" > "$work/in.txt"

printf '%-14s %8s %8s %8s %12s %9s\n' job "wall s" "user s" "sys s" "lines/s" "peak MB"
# measure LABEL COMMAND...: runs the command RUNS times (the third argument,
# 5 by default) with its output in out.txt, prints the fastest run (the one
# least disturbed by the rest of the machine; time(1) counts CPU in 10 ms
# steps, so one run alone is too coarse for a ratio) and keeps its CPU
# seconds in cpu_LABEL.
measure() {
  local label=$1 best="" run
  shift
  for ((run = 0; run < runs; run++)); do
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" > "$work/out.txt" 2> "$work/err.txt"
    if [[ -z $best ]] || awk -v a="$(cat "$work/time")" -v b="$best" \
        'BEGIN { split(a, x, " "); split(b, y, " "); exit !(x[2] + x[3] < y[2] + y[3]) }'; then
      best=$(cat "$work/time")
    fi
  done
  read -r seconds user system kilobytes <<< "$best"
  awk -v s="$seconds" -v u="$user" -v y="$system" -v k="$kilobytes" -v n="$lines" -v label="$label" \
    'BEGIN { printf "%-14s %8.3f %8.3f %8.3f %12.0f %9.1f\n", label, s, u, y, n / s, k / 1024 }'
  printf -v "cpu_${label//[^a-z]/_}" '%s' "$(awk -v u="$user" -v y="$system" 'BEGIN { print u + y }')"
}

# run LABEL LAYOUT [OPTIONS...]: the standard job's formats and epochs.
run() {
  local label=$1 layout=$2
  shift 2
  measure "$label" "$convert" --from B1950.0 --to J2000.0 --in-format 'HH MM SS|+DD MM SS|N|2|1' \
    --out-format 'HH:MM:SS|+DD:MM:SS|N|2|2' --layout "$layout" --jobs 1 "$@" "$work/in.txt"
}

run standard tab
run output-only tab --output-only
measure reference "$reference" "$work/in.txt"
awk -v full="$cpu_standard" -v only="$cpu_output_only" -v ref="$cpu_reference" 'BEGIN {
  printf "CPU time (user + sys) against the reference: standard %.2fx, output-only %.2fx\n",
         full / ref, only / ref }'
run "FK4 -> ICRS" tab --from-frame FK4 --to-frame ICRS
# Galactic and ecliptic longitudes are written in a degree layout.
run galactic tab --to-frame GALACTIC --out-format 'DDD:MM:SS|+DD:MM:SS|N|2|2'
run ecliptic tab --to-frame ECLIPTIC --out-format 'DDD:MM:SS|+DD:MM:SS|N|2|2'
awk -v full="$cpu_standard" -v galactic="$cpu_galactic" -v ecliptic="$cpu_ecliptic" 'BEGIN {
  printf "speed against FK5 -> FK5 (CPU time ratio, higher is faster): Galactic %.2f, Ecliptic %.2f\n",
         full / galactic, full / ecliptic }'
# Stars with four motion columns (mas/yr, mas/yr, mas, km/s) after the
# standard positions, ICRS to Apparent.
awk 'BEGIN { srand(2016) } { printf "%s\t%.3f\t%.3f\t%.4f\t%.2f\n", $0, (rand() - 0.5) * 400,
  (rand() - 0.5) * 400, rand() * 50, (rand() - 0.5) * 200 }' "$work/in.txt" > "$work/motion.txt"
measure apparent-motion "$convert" --from-frame ICRS --to-frame APPARENT --to J2025.0 \
  --in-format 'HH MM SS|+DD MM SS|N|2|1' --out-format 'HH:MM:SS|+DD:MM:SS|N|2|2' --pm-ra-column 3 \
  --pm-dec-column 4 --parallax-column 5 --rv-column 6 --jobs 1 "$work/motion.txt"
awk 'BEGIN { FS = "\t"; OFS = "," } { $1 = $1; print }' "$work/in.txt" > "$work/comma.txt" && mv "$work/comma.txt" "$work/in.txt"
run comma comma
wc -l < "$work/out.txt" | xargs printf "rows written: %s\n"
