#!/usr/bin/env bash
# The real program on a small screen opens inside the screen's area:
#   e2e_placement.sh PROGRAM WIDTH HEIGHT SCALE [EXPECT_WIDTH]
# starts its own X server of that size, runs the program at that scale
# factor and checks the window's frame lies inside the screen (and, given
# EXPECT_WIDTH, that the window is that wide in device pixels).
set -u
prog=$1 w=$2 h=$3 scale=$4 expect=${5:-}
export XDG_CONFIG_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
exec xvfb-run -a -s "-screen 0 ${w}x${h}x24" bash -c '
  source "$6"
  prog=$1 w=$2 h=$3 scale=$4 expect=$5
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$prog" &
  pid=$!
  trap "kill $pid 2>/dev/null; wait $pid 2>/dev/null" EXIT
  read -r x y ww wh < <(window_geometry Karvelin) || { echo "no window"; exit 1; }
  echo "screen ${w}x${h} at scale $scale: window ${ww}x${wh} at ($x, $y)"
  if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + ww)) -gt "$w" ] || [ $((y + wh)) -gt "$h" ]; then
    echo "the window runs off the screen"; exit 1
  fi
  if [ -n "$expect" ] && [ "$ww" -ne "$expect" ]; then echo "expected width $expect"; exit 1; fi
  exit 0
' placement "$prog" "$w" "$h" "$scale" "$expect" "$(dirname "$0")/x_window.sh"
