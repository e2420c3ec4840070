#!/bin/sh
# The close of a one-row window the way a desktop user closes it, on a
# virtual X display with a window manager, measured end to end.
#   bench/close-box-bench.sh BUILD_DIR [OTHER_BUILD_DIR]
# Needs Xvfb, openbox and xdotool (Debian packages of those names). Takes
# the shared build lock for each build's run.
set -eu
LOCK=/tmp/orvanta-build.lock
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/virtual-display.sh"
for build in "$@"; do
  echo "== $build"
  flock "$LOCK" python3 "$HERE/close-box-bench.py" "$build/src/app/orvanta"
done
