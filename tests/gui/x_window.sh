# Sourced by the tests that run the real program under X.
# window_geometry NAME: waits up to 30 s for a mapped window of that name and
# prints "X Y WIDTH HEIGHT" of it (absolute, in screen pixels); status 1 if
# none came.
window_geometry() {
  local info x y w h
  for _ in $(seq 1 60); do
    sleep 0.5
    info=$(xwininfo -name "$1" 2>/dev/null) || continue
    x=$(echo "$info" | awk '/Absolute upper-left X/ {print $4}')
    y=$(echo "$info" | awk '/Absolute upper-left Y/ {print $4}')
    w=$(echo "$info" | awk '/Width:/ {print $2}')
    h=$(echo "$info" | awk '/Height:/ {print $2}')
    [ -n "$w" ] && [ "$w" -gt 1 ] || continue
    echo "$x $y $w $h"
    return 0
  done
  return 1
}
