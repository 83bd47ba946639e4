#!/usr/bin/env bash
# Starts the real program under X (a display must be there: the test suite
# runs inside xvfb-run), waits until the green lamp is lit, keeps a screenshot.
# With --settings-pipe its settings file is a named pipe, which must not hold
# the start: the program says so on standard error and starts all the same.
set -u
prog=$1
shot=$2
pipe=${3:-}
if [ -z "${DISPLAY:-}" ]; then echo "no display"; exit 1; fi
# Its settings go to a scratch folder: nothing of the user's is read or written.
export XDG_CONFIG_HOME=$(mktemp -d)
if [ "$pipe" = --settings-pipe ]; then
  mkdir "$XDG_CONFIG_HOME/Karvelin" && mkfifo "$XDG_CONFIG_HOME/Karvelin/Karvelin.conf" || exit 1
fi
"$prog" 2> "$XDG_CONFIG_HOME/stderr" &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf "$XDG_CONFIG_HOME"' EXIT
# Where the lamp L_G shows: the form's (129, 82) + (10, 10), the form opening
# scrolled to 319 so its coordinates are the client's. The workspace's menu
# bar and toolbar lie above the form: look down a column below that point.
source "$(dirname "$0")/x_window.sh"
read -r x y _ _ < <(window_geometry Karvelin) || { echo "no window"; exit 1; }
for i in $(seq 1 60); do
  import -window root "$shot" 2>/dev/null || { sleep 0.5; continue; }
  colours=$(convert "$shot" -crop "1x100+$((x + 139))+$((y + 92))" +repage -unique-colors txt: 2>/dev/null)
  case "$colours" in
    *"(0,2"[0-9][0-9]",0"*|*"lime"*)
      echo "green lamp lit after ~$((i / 2)) s"
      if [ "$pipe" = --settings-pipe ]; then
        grep -q "Karvelin.conf is not a regular file; settings are not kept this time" "$XDG_CONFIG_HOME/stderr" ||
          { echo "no word of the settings pipe"; cat "$XDG_CONFIG_HOME/stderr"; exit 1; }
        [ -p "$XDG_CONFIG_HOME/Karvelin/Karvelin.conf" ] || { echo "the pipe is gone"; exit 1; }
      fi
      exit 0 ;;
  esac
  sleep 0.5
done
echo "green lamp not seen; colours: ${colours:-none}"
exit 1
