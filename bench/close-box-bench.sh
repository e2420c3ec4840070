#!/bin/sh
# The close of a one-row window the way a desktop user closes it, on a
# virtual X display with a window manager, measured end to end.
#   bench/close-box-bench.sh BUILD_DIR [OTHER_BUILD_DIR]
# Needs Xvfb, openbox and xdotool (Debian packages of those names). Takes
# the shared build lock for each build's run.
set -eu
LOCK=/tmp/orvanta-build.lock
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$WORK/display" 2>/dev/null &
XVFB=$!
trap 'kill "$WINDOWS" "$XVFB" 2>/dev/null; rm -rf "$WORK"' EXIT
WINDOWS=$XVFB
while [ ! -s "$WORK/display" ]; do sleep 0.1; done
DISPLAY=:$(cat "$WORK/display")
export DISPLAY
openbox >/dev/null 2>&1 &
WINDOWS=$!
sleep 1
for build in "$@"; do
  echo "== $build"
  flock "$LOCK" python3 "$HERE/close-box-bench.py" "$build/src/app/orvanta"
done
