#!/usr/bin/env bash
# Reads the running program's accessibility tree as a screen reader does,
# over the accessibility bus of a session bus of its own, on an X server of
# its own: the suite's display is shared by every window test running
# beside it, and a screen reader's session wants one that is there from its
# start to its end. Xvfb picks a free display itself (-displayfd), so
# servers started side by side never take the same number; and it keeps
# running as it is when its last client leaves (-noreset): otherwise the
# probe below, leaving, sets it resetting just as the program connects, and
# the program finds no display or loses it.
set -u
export XDG_CONFIG_HOME=$(mktemp -d)
export XDG_RUNTIME_DIR=$(mktemp -d)
fifo="$XDG_RUNTIME_DIR/display"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$fifo" 2>"$XDG_RUNTIME_DIR/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"' EXIT
if ! read -r -t 20 number <"$fifo"; then echo "no X server"; exit 1; fi
export DISPLAY=":$number"
# The program is started once the server answers a client.
for _ in $(seq 40); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.25; done
if ! xdpyinfo >/dev/null 2>&1; then
  echo "the X server at $DISPLAY does not answer"
  cat "$XDG_RUNTIME_DIR/xvfb.log"
  exit 1
fi
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/e2e_screen_reader.py" "$@"
