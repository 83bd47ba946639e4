#!/usr/bin/env bash
# A class on this one machine, for a demonstration: a broker with a freshly
# generated configuration, N headless trainee stations (stand-in trainees
# throwing the point), one trainee's own desktop program joined as one more
# station (its settings and results kept in the demonstration's folder), and
# the instructor's console. Closing the console ends it all.
#
#   scripts/class-demo.sh [N]          (N stations, 12 by default)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
N=${1:-12}
"$ROOT/scripts/install-deps.sh"
BUILD=${BUILD:-$ROOT/build}
[ -f "$BUILD/CMakeCache.txt" ] || cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" -j2 --target karvelin-console karvelin-station karvelin
WORK=$(mktemp -d)
PIDS=()
cleanup() { for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$WORK"; }
trap cleanup EXIT
PORT=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
"$ROOT/scripts/class-broker.sh" "$WORK/class" --class demo --stations $((N + 1)) --port "$PORT"
mosquitto -c "$WORK/class/mosquitto.conf" 2>"$WORK/broker.log" & PIDS+=($!)
for _ in $(seq 50); do python3 -c "import socket; socket.create_connection(('127.0.0.1',$PORT))" 2>/dev/null && break; sleep 0.1; done
"$BUILD/bin/karvelin-station" --credentials-dir "$WORK/class/credentials" --first 1 --count "$N" --play 4000 \
  2>"$WORK/stations.log" & PIDS+=($!)
XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" "$BUILD/bin/karvelin" \
  --class-credentials "$WORK/class/credentials/$(printf 'station-%02d' $((N + 1))).conf" --trainee "Demo Trainee" \
  2>"$WORK/trainee.log" & PIDS+=($!)
"$BUILD/bin/karvelin-console" --credentials "$WORK/class/credentials/console.conf" \
  --record "$WORK/record.sqlite" --exercises "$ROOT/exercises"
