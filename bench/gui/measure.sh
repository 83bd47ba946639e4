#!/usr/bin/env bash
# Measures the desktop program under a virtual X display: start-up time to the
# first painted frame against a minimal Qt Widgets program (median of N runs
# each, interleaved), then CPU at rest and over throws, and peak memory.
# Usage: bench/gui/measure.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
probe="$build/bin/karvelin-startup-probe"
minimal="$build/bin/qt-minimal-probe"
cpu="$build/bin/karvelin-cpu-probe"
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$@"; fi
export QT_QPA_PLATFORM=xcb
# Each probe prints the ms from its launch to its first painted frame.
ms() { "$1" "$(date +%s%N)" 2>/dev/null; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
ms "$minimal" >/dev/null; ms "$probe" >/dev/null  # warm the caches
k=(); m=()
for _ in $(seq 1 "$runs"); do
  m+=("$(ms "$minimal")")
  k+=("$(ms "$probe")")
done
km=$(printf '%s\n' "${k[@]}" | median)
mm=$(printf '%s\n' "${m[@]}" | median)
echo "start-up to first frame: karvelin ${km} ms, minimal Qt program ${mm} ms (median of $runs), ratio $(awk "BEGIN {printf \"%.2f\", $km / $mm}")"
"$cpu" 2>/dev/null
