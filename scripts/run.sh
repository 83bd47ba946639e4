#!/usr/bin/env bash
# Installs what is needed, builds the simulator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARVELIN_BUILD_TESTS=OFF -DKARVELIN_BUILD_BENCH=OFF
cmake --build "$BUILD_DIR" -j"$(nproc)" --target karvelin
exec "$BUILD_DIR/bin/karvelin" "$@"
