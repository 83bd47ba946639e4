#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test.
# This is the README's test command and what CI runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD_DIR" -j"$(nproc)"
# GUI and 3D tests need a display: run the whole suite inside a virtual one,
# which stays as it is between one test's window and the next (-noreset: a
# server whose last client leaves resets, and a test connecting meanwhile
# finds no display).
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)"
else
  exec ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)"
fi
