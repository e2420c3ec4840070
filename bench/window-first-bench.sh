#!/bin/sh
# The window's first appearance for saved workspaces of several sizes, on a
# virtual X display with a window manager; see window-first-bench.py.
#   bench/window-first-bench.sh RUNS SETTINGS_FOLDER... -- BUILD_DIR...
# Needs Xvfb, openbox and xdotool.
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/virtual-display.sh"
runs=$1
shift
folders=""
while [ "$1" != "--" ]; do folders="$folders $1"; shift; done
shift
binaries=""
for build in "$@"; do binaries="$binaries $build/src/app/orvanta"; done
# shellcheck disable=SC2086
python3 "$HERE/window-first-bench.py" "$runs" $folders -- $binaries
