# The standard job's input for cli-bench.sh and packed-bench.sh: n lines
# "HH MM SS.ss<TAB>+DD MM SS.s" spread over the sky, the same every time;
# seconds in whole hundredths (RA) and tenths (Dec), so the text is exact.
# Usage: awk -v n=LINES -f bench/standard-list.awk > list.txt
BEGIN {
  srand(1950)
  for (i = 0; i < n; i++) {
    ra = int(rand() * 8640000); dec = int(rand() * 6480001) - 3240000
    s = dec < 0 ? "-" : "+"; d = dec < 0 ? -dec : dec
    printf "%02d %02d %05.2f\t%s%02d %02d %04.1f\n", int(ra / 360000), int(ra / 6000) % 60, (ra % 6000) / 100,
           s, int(d / 36000), int(d / 600) % 60, (d % 600) / 10
  }
}
