#!/usr/bin/env bash
# Makes the README's pictures of the class console, from the real programs
# under Xvfb: a broker configured for a class of 12, the headless stations
# with stand-in trainees, and the console:
#   docs/images/console-class.png     the class at a glance
#   docs/images/console-sheet.png     one station's sheet, read-only
#   docs/images/console-results.png   the class's results
#   docs/images/trainee-class.png     a trainee's desktop program in the class, a message on its screen
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target karvelin-station karvelin-console-shot karvelin-trainee-shot
N=12
WORK=$(mktemp -d)
PIDS=()
cleanup() { for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$WORK"; }
trap cleanup EXIT
PORT=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
# Two more than the class: the trainee's own program, and a trainee who
# measures, both joining later.
scripts/class-broker.sh "$WORK/class" --class demo --stations $((N + 2)) --port "$PORT" >/dev/null
mosquitto -c "$WORK/class/mosquitto.conf" 2>"$WORK/broker.log" & PIDS+=($!)
sleep 0.5
CRED=$WORK/class/credentials
trainees=("Иванов А." "Петрова М." "Сидоров К." "Кузнецова Е." "Смирнов Д." "Попова О." "Васильев И." "Новикова Т."
          "Морозов П." "Волкова Н." "Соколов Р." "Лебедева С.")
for i in $(seq 1 $N); do
  extra=()
  [ "$i" -eq 9 ] && extra=(--drop-after 500 --drop-for 600000)  # this one loses the network
  "$BUILD_DIR/bin/karvelin-station" --credentials "$CRED/$(printf 'station-%02d' "$i").conf" \
    --trainee "${trainees[$((i - 1))]}" --play $((700 + 150 * i)) "${extra[@]}" 2>>"$WORK/stations.log" & PIDS+=($!)
done
mkdir -p docs/images
xvfb-run -a -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=xcb \
  "$BUILD_DIR/bin/karvelin-console-shot" --credentials "$CRED/console.conf" --stations "$N" \
  --exercises exercises --out docs/images --meter-station "$CRED/$(printf 'station-%02d' $((N + 2))).conf"
# The trainee's own program, as the thirteenth station, its settings and
# outbox out of the user's way.
HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" \
  xvfb-run -a -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=xcb \
  "$BUILD_DIR/bin/karvelin-trainee-shot" --console "$CRED/console.conf" \
  --station "$CRED/$(printf 'station-%02d' $((N + 1))).conf" --exercises exercises --out docs/images/trainee-class.png
