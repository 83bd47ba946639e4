#!/usr/bin/env bash
# Reads the running program's accessibility tree as a screen reader does,
# over the accessibility bus of a session bus of its own (a display must be
# there: the test suite runs inside xvfb-run).
set -u
if [ -z "${DISPLAY:-}" ]; then echo "no display"; exit 1; fi
export XDG_CONFIG_HOME=$(mktemp -d)
export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"' EXIT
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/e2e_screen_reader.py" "$@"
