# Sourced by the benches that need a desktop: starts a virtual X display
# with a window manager, exports DISPLAY, and stops both (and removes
# $WORK, a scratch folder it makes) when the script exits.
# Needs Xvfb and openbox.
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
