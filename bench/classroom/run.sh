#!/usr/bin/env bash
# The class under load, on one machine: a broker configured by
# scripts/class-broker.sh on a free loopback port, N headless stations (DROP
# of them losing the broker for a while mid-exercise, every exercise), and the
# console with its window on the offscreen platform. Prints the figures.
#
#   bench/classroom/run.sh [BUILD_DIR]        N=100 DROP=20 ROUNDS=3 PLAY=1000
#
# KARVELIN_BENCH_DETAIL=1: also each station's time to take each exercise up,
# on standard error.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${1:-$ROOT/build}
N=${N:-100}; DROP=${DROP:-20}; ROUNDS=${ROUNDS:-3}; PLAY=${PLAY:-1000}
BIN=$BUILD/bin
for p in karvelin-station karvelin-class-bench; do
  [ -x "$BIN/$p" ] || { echo "run.sh: build $p first (cmake --build $BUILD --target $p)" >&2; exit 1; }
done
WORK=$(mktemp -d)
PIDS=()
cleanup() { for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$WORK"; }
trap cleanup EXIT
PORT=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
"$ROOT/scripts/class-broker.sh" "$WORK/class" --class bench --stations "$N" --port "$PORT" >/dev/null
mosquitto -c "$WORK/class/mosquitto.conf" 2>"$WORK/broker.log" & PIDS+=($!)
for _ in $(seq 50); do python3 -c "import socket; socket.create_connection(('127.0.0.1',$PORT))" 2>/dev/null && break; sleep 0.1; done
CRED=$WORK/class/credentials
STEADY=$((N - DROP))
# Stations in several processes, as the stations of a real class are many programs.
per=25
for first in $(seq 1 $per "$STEADY"); do
  count=$(( first + per - 1 <= STEADY ? per : STEADY - first + 1 ))
  "$BIN/karvelin-station" --credentials-dir "$CRED" --first "$first" --count "$count" --play "$PLAY" \
    2>>"$WORK/stations.log" & PIDS+=($!)
done
if [ "$DROP" -gt 0 ]; then
  "$BIN/karvelin-station" --credentials-dir "$CRED" --first $((STEADY + 1)) --count "$DROP" --play "$PLAY" \
    --drop-after 300 --drop-for 5000 2>>"$WORK/stations.log" & PIDS+=($!)
fi
QT_QPA_PLATFORM=offscreen "$BIN/karvelin-class-bench" --credentials "$CRED/console.conf" --stations "$N" \
  --rounds "$ROUNDS" --exercise "$ROOT/exercises/01-minus-by-control-relays.exercise"
status=$?
echo "stations' log: $(grep -c 'dropping off' "$WORK/stations.log" || true) drops, $(grep -c 'dropped a message\|refused' "$WORK/stations.log" || true) messages refused"
exit $status
