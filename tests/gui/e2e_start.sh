#!/usr/bin/env bash
# Starts the real program under X (a display must be there: the test suite
# runs inside xvfb-run), waits until the green lamp is lit, keeps a screenshot.
set -u
prog=$1
shot=$2
if [ -z "${DISPLAY:-}" ]; then echo "no display"; exit 1; fi
"$prog" &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null' EXIT
# Where the lamp L_G shows: window (129, 82) + (10, 10), the window opening
# scrolled to 319 so window coordinates are the client's.
for i in $(seq 1 60); do
  sleep 0.5
  info=$(xwininfo -name Karvelin 2>/dev/null) || continue
  x=$(echo "$info" | awk '/Absolute upper-left X/ {print $4}')
  y=$(echo "$info" | awk '/Absolute upper-left Y/ {print $4}')
  [ -n "$x" ] || continue
  import -window root "$shot" 2>/dev/null || continue
  px=$(convert "$shot" -format "%[pixel:p{$((x + 139)),$((y + 92))}]" info: 2>/dev/null)
  case "$px" in
    *"rgb(0,2"*|*"lime"*|*"srgb(0,2"*) echo "green lamp lit after ~$((i / 2)) s: $px"; exit 0 ;;
  esac
done
echo "green lamp not seen; last pixel: ${px:-none}"
exit 1
