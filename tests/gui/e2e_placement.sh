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
  prog=$1 w=$2 h=$3 scale=$4 expect=$5
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$prog" &
  pid=$!
  trap "kill $pid 2>/dev/null; wait $pid 2>/dev/null" EXIT
  for i in $(seq 1 60); do
    sleep 0.5
    info=$(xwininfo -name Karvelin 2>/dev/null) || continue
    x=$(echo "$info" | awk "/Absolute upper-left X/ {print \$4}")
    y=$(echo "$info" | awk "/Absolute upper-left Y/ {print \$4}")
    ww=$(echo "$info" | awk "/Width:/ {print \$2}")
    wh=$(echo "$info" | awk "/Height:/ {print \$2}")
    [ -n "$ww" ] && [ "$ww" -gt 1 ] || continue
    echo "screen ${w}x${h} at scale $scale: window ${ww}x${wh} at ($x, $y)"
    if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + ww)) -gt "$w" ] || [ $((y + wh)) -gt "$h" ]; then
      echo "the window runs off the screen"; exit 1
    fi
    if [ -n "$expect" ] && [ "$ww" -ne "$expect" ]; then echo "expected width $expect"; exit 1; fi
    exit 0
  done
  echo "no window"; exit 1
' placement "$prog" "$w" "$h" "$scale" "$expect"
