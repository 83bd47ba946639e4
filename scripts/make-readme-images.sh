#!/usr/bin/env bash
# Makes every picture the README shows, from the real programs:
#   docs/images/board-*.png          board snapshots (karvelin-sim)
#   docs/images/window*.png          the real window under Xvfb (karvelin-screenshots)
#   docs/images/workspace.png, element-details.png, status-bar.png
#                                    the workspace with its docks (karvelin-screenshots)
#   docs/images/circuit-overlay.png  the sheet with element rectangles and lead ends
#   docs/images/symbols.png          every relay and contact symbol
#   docs/images/timing-chart.png     the timing chart of a throw (karvelin-timing-shot)
#   docs/images/meter.png            a measurement with the meter (karvelin-meter-shot)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target karvelin-sim karvelin-screenshots karvelin-overlay karvelin-symbol-sheet
mkdir -p docs/images
LC_ALL=C "$BUILD_DIR/bin/karvelin-sim" docs/readme-snapshots.txt >/dev/null
xvfb-run -a -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=xcb "$BUILD_DIR/bin/karvelin-screenshots" docs/images
"$BUILD_DIR/bin/karvelin-overlay" docs/images/circuit-overlay.png
"$BUILD_DIR/bin/karvelin-symbol-sheet" docs/images/symbols.png
cmake --build "$BUILD_DIR" -j"$(nproc)" --target karvelin-timing-shot
QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bin/karvelin-timing-shot" docs/images/timing-chart.png
cmake --build "$BUILD_DIR" -j"$(nproc)" --target karvelin-meter-shot
xvfb-run -a -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=xcb "$BUILD_DIR/bin/karvelin-meter-shot" docs/images/meter.png
ls -l docs/images
