#!/usr/bin/env bash
# Converts a generated catalogue with orvanta-convert and reports lines per
# second, CPU seconds and peak memory. First the standard job ("HH MM SS.ss" /
# "+DD MM SS.s" in, "HH:MM:SS.ss" / "+DD:MM:SS.ss" out, B1950.0 to J2000.0),
# in full and with --output-only, beside the hand-written reference loop
# (bench/reference_loop.cpp) over the same file, with the CPU-time ratios;
# then FK4 to ICRS, FK5 to Galactic and to ecliptic (with their speed
# against the standard job), ICRS stars with four motion columns to
# Apparent, and the comma layout.
# Every run is on one thread (--jobs 1), but for the last part: the standard
# job and a six-column catalogue with quoted names (--heading --keep), each
# written to a file with -o on one and on two threads, with the speed-up.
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
cp "$work/in.txt" "$work/standard.txt"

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

# threads LABEL FILE OPTIONS...: the run with --jobs 1 and --jobs 2 in turn,
# RUNS times, written with -o to a file removed before each run (so that no
# run pays for dropping the last one's file); prints the median wall times.
threads() {
  local label=$1 file=$2 run jobs
  shift 2
  local -A walls=()
  for ((run = 0; run < runs; run++)); do
    for jobs in 1 2; do
      rm -f "$work/threads.out"
      /usr/bin/time -f "%e" -o "$work/time" "$convert" --from B1950.0 --to J2000.0 \
        --out-format 'HH:MM:SS|+DD:MM:SS|N|2|2' "$@" --jobs "$jobs" -o "$work/threads.out" "$work/$file" 2> "$work/err.txt"
      walls[$jobs]+="$(cat "$work/time") "
    done
  done
  median() { tr ' ' '\n' <<< "$1" | sed '/^$/d' | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
  local one two
  one=$(median "${walls[1]}")
  two=$(median "${walls[2]}")
  awk -v a="$one" -v b="$two" -v label="$label" \
    'BEGIN { printf "%-22s --jobs 1 %6.3f s, --jobs 2 %6.3f s (medians), speed-up %.2fx\n", label, a, b, a / b }'
}
awk -v n="$lines" 'BEGIN { srand(2000); print "name,ra,dec,vmag,bmag,type"; for (i = 0; i < n; i++) {
  ra = rand() * 24; dec = rand() * 180 - 90; s = dec < 0 ? "-" : "+"; d = dec < 0 ? -dec : dec;
  name = (i % 3 == 0) ? sprintf("\"HD %d, \"\"comp\"\" A\"", i) : sprintf("\"Star %d\"", i);
  printf "%s,%02d %02d %02d,%s%02d %02d %02d,%.2f,%.2f,\"%s\"\n", name, int(ra), int(ra * 60) % 60,
    int(ra * 3600) % 60, s, int(d), int(d * 60) % 60, int(d * 3600) % 60, rand() * 12, rand() * 12,
    (i % 2) ? "G2 V" : "K0 III, var" } }' > "$work/six.csv"
threads "standard, -o" standard.txt --in-format 'HH MM SS|+DD MM SS|N|2|1' --layout tab
threads "six columns --keep, -o" six.csv --layout comma --heading --keep
