#!/usr/bin/env bash
# The real program given an exercise on its command line (as a file
# manager's double click runs it) opens it: its window is named after the
# exercise. Given a file that is no exercise, it says so in a message box and
# goes on with the circuit at rest.
set -u
prog=$1
exercise=$2
title=$3
if [ -z "${DISPLAY:-}" ]; then echo "no display"; exit 1; fi
export XDG_CONFIG_HOME=$(mktemp -d)
source "$(dirname "$0")/x_window.sh"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$XDG_CONFIG_HOME"' EXIT
(cd "$(dirname "$exercise")" && exec "$prog" "$(basename "$exercise")") &
pids+=($!)
window_geometry "$title — Karvelin" >/dev/null || { echo "no window named \"$title — Karvelin\""; exit 1; }
kill "${pids[@]}"; wait 2>/dev/null; pids=()
echo "not an exercise" > "$XDG_CONFIG_HOME/bad.exercise"
"$prog" "$XDG_CONFIG_HOME/bad.exercise" &
pids+=($!)
window_geometry "Open exercise — Karvelin" >/dev/null || { echo "no message about the bad file"; exit 1; }
window_geometry "Karvelin" >/dev/null || { echo "no main window after the bad file"; exit 1; }
echo "opened \"$title\"; the bad file was refused in a message box"
