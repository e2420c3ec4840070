#!/usr/bin/env bash
# Converts packed catalogues with orvanta-convert and reports lines per
# second and peak memory. First one generated catalogue of LINES lines
# (cli-bench.sh's standard job, on one thread), plain and packed with gzip,
# xz and zstd, and written packed with gzip; then the same lines split into
# FILES gzip files, converted with --output-dir on two threads beside one
# run per file (-o, one thread), and the two sets of outputs compared byte
# for byte.
# Usage: bench/packed-bench.sh [BUILD_DIR] [LINES] [FILES]
set -euo pipefail
build=${1:-build-release}
lines=${2:-1000000}
files=${3:-100}
convert="$build/src/cli/orvanta-convert"
[[ -x $convert ]] || { echo "packed-bench.sh: build $convert first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v n="$lines" -f "$(dirname "$0")/standard-list.awk" > "$work/in.txt"
gzip -c -n "$work/in.txt" > "$work/in.txt.gz"
xz -c -T1 "$work/in.txt" > "$work/in.txt.xz"
zstd -q -c "$work/in.txt" > "$work/in.txt.zst"
mkdir "$work/files" "$work/many" "$work/each"
split -n "l/$files" -d -a 3 --additional-suffix=.txt "$work/in.txt" "$work/files/part-"
gzip -n "$work/files"/*.txt

job=(--from B1950.0 --to J2000.0 --in-format 'HH MM SS|+DD MM SS|N|2|1' --out-format 'HH:MM:SS|+DD:MM:SS|N|2|2')
printf '%-34s %8s %12s %9s\n' job "wall s" "lines/s" "peak MB"
# measure LABEL COMMAND...: the fastest of three runs.
measure() {
  local label=$1 best="" run
  shift
  for run in 1 2 3; do
    /usr/bin/time -f "%e %M" -o "$work/time" "$@" > /dev/null 2> "$work/err.txt"
    if [[ -z $best ]] || awk -v a="$(cat "$work/time")" -v b="$best" 'BEGIN { split(a, x, " "); split(b, y, " "); exit !(x[1] < y[1]) }'; then
      best=$(cat "$work/time")
    fi
  done
  read -r seconds kilobytes <<< "$best"
  awk -v s="$seconds" -v k="$kilobytes" -v n="$lines" -v label="$label" \
    'BEGIN { printf "%-34s %8.3f %12.0f %9.1f\n", label, s, n / s, k / 1024 }'
}

for input in in.txt in.txt.gz in.txt.xz in.txt.zst; do
  measure "$input, 1 thread" "$convert" "${job[@]}" --jobs 1 "$work/$input" -o "$work/out.txt"
done
measure "in.txt.gz to out.txt.gz, 1 thread" "$convert" "${job[@]}" --jobs 1 "$work/in.txt.gz" -o "$work/out.txt.gz"

measure "$files .gz files, --output-dir, 2 jobs" "$convert" "${job[@]}" --jobs 2 --output-dir "$work/many" "$work/files"/*.gz
# One run per file, in a script so that time(1) measures them all.
{
  echo 'for file in "$1"/files/*.gz; do'
  printf '  %q' "$convert" "${job[@]}"
  echo ' --jobs 1 "$file" -o "$1/each/${file##*/}" || exit 1'
  echo 'done'
} > "$work/each.sh"
measure "$files .gz files, one run each" bash "$work/each.sh" "$work"
for file in "$work/files"/*.gz; do
  cmp "$work/many/${file##*/}" "$work/each/${file##*/}"
done
echo "the $files outputs of --output-dir and of one run each are the same bytes"
