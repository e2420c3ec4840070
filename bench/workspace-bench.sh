#!/bin/sh
# The million-row workspace and the close of a small one, measured end to end.
#   bench/workspace-bench.sh BUILD_DIR [OTHER_BUILD_DIR]
# With a second build folder, each figure is measured with both, one run
# each, side by side. Takes the shared build lock for each timed step.
set -eu
LOCK=/tmp/orvanta-build.lock
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8

# A million lines in the window's default import format ("HH MM.m", "+DD MM.m").
python3 - "$WORK/million.txt" <<'EOF'
import sys
with open(sys.argv[1], "w") as out:
    for i in range(1000000):
        ra = 24.0 * i / 1e6
        dec = -89.0 + 178.0 * i / 1e6
        h, m = int(ra), (ra - int(ra)) * 60
        d = abs(dec); dd, dm = int(d), (d - int(d)) * 60
        out.write("%02d %04.1f\t%s%02d %04.1f\n" % (h, min(m, 59.9), "-" if dec < 0 else "+", dd, min(dm, 59.9)))
EOF

# Seconds from SIGTERM (which closes the window as its close box does) to
# the end of the process, for a workspace of one row.
close_to_exit() {
  flock "$LOCK" python3 - "$1" "$2" <<'EOF'
import os, signal, subprocess, sys, time
binary, config = sys.argv[1], sys.argv[2]
env = dict(os.environ, XDG_CONFIG_HOME=config)
process = subprocess.Popen([binary], env=env, stderr=subprocess.DEVNULL)
time.sleep(1.5)
start = time.monotonic()
process.send_signal(signal.SIGTERM)
process.wait()
print("%.3f" % (time.monotonic() - start))
EOF
}

measure() {
  build=$1
  config="$WORK/config-$(basename "$(dirname "$build")")-$$"
  rm -rf "$config" && mkdir -p "$config"
  echo "== $build"
  XDG_CONFIG_HOME=$config flock "$LOCK" "$build/bench/gui_million_rows_main_bench" save "$WORK/million.txt"
  ls -l "$config/Orvanta/Preferences.xml" | awk '{print "settings_bytes", $5}'
  XDG_CONFIG_HOME=$config flock "$LOCK" /usr/bin/time -f "process_peak_KB %M" \
    "$build/bench/gui_million_rows_main_bench" start 2>&1
  small="$WORK/small-$$"
  rm -rf "$small" && mkdir -p "$small/Orvanta"
  # One row; no Contents.Positions yet, so closing writes the file.
  cat >"$small/Orvanta/Preferences.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE xmldict PUBLIC "-//Tessarine//DTD XMLDICT 1.1//EN" "http://www.tessarine.com/DTDs/XMLDictionary-1.1.dtd">
<xmldict version="1.1">
	<key>nContents</key>
	<integer>1</integer>
	<key>Contents.RA.0</key>
	<string>12 30.0</string>
	<key>Contents.Dec.0</key>
	<string>+45 00.0</string>
</xmldict>
EOF
  echo "close_to_exit_with_save_s $(close_to_exit "$build/src/app/orvanta" "$small")"
  echo "close_to_exit_unchanged_s $(close_to_exit "$build/src/app/orvanta" "$small")"
}

for build in "$@"; do measure "$build"; done
