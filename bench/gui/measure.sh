#!/usr/bin/env bash
# Measures the desktop program under a virtual X display: start-up to the
# first painted frame against a minimal Qt Widgets program, in N pairs run one
# after the other (median and range of the pairs' ratios, in wall time and in
# CPU time of the whole process), and, for scale, what a bare main window of
# the program's shape costs against the same; then CPU at rest and over
# throws, and peak memory. CPU time is the steadier figure on a busy machine.
# Usage: bench/gui/measure.sh BUILD_DIR [PAIRS]
set -euo pipefail
build=${1:-build}
pairs=${2:-10}
probe="$build/bin/karvelin-startup-probe"
minimal="$build/bin/qt-minimal-probe"
shell="$build/bin/qt-shell-probe"
cpu="$build/bin/karvelin-cpu-probe"
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$@"; fi
export QT_QPA_PLATFORM=xcb
# Each probe prints "WALL_MS CPU_MS": from its launch to its first painted frame.
run() { "$1" "$(date +%s%N)" 2>/dev/null; }
run "$minimal" >/dev/null; run "$probe" >/dev/null; run "$shell" >/dev/null  # warm the caches
results=$(for _ in $(seq 1 "$pairs"); do
  echo "$(run "$probe") $(run "$minimal") $(run "$shell")"
done)
# Columns: karvelin wall, karvelin cpu, minimal wall, minimal cpu, shell wall,
# shell cpu.
echo "$results" | awk -v n="$pairs" '
  function median(a, k,   i, j, t) {
    for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return (k % 2) ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
  }
  function line(what, kc, mc, who,   i, k, m, r, lo, hi) {
    for (i = 1; i <= NR; i++) { k[i] = col[i, kc]; m[i] = col[i, mc]; r[i] = m[i] > 0 ? k[i] / m[i] : 0 }
    lo = hi = r[1]
    for (i = 2; i <= NR; i++) { if (r[i] < lo) lo = r[i]; if (r[i] > hi) hi = r[i] }
    printf "start-up to the first painted frame, %s: %s %.0f ms, minimal Qt program %.0f ms (medians of %d pairs); ratio %.2f (median of the pairs; range %.2f-%.2f)\n",
      what, who, median(k, NR), median(m, NR), n, median(r, NR), lo, hi
  }
  { for (c = 1; c <= 6; c++) col[NR, c] = $c }
  END {
    line("wall time", 1, 3, "karvelin"); line("CPU time", 2, 4, "karvelin")
    line("wall time", 5, 3, "a bare main window of its shape"); line("CPU time", 6, 4, "a bare main window of its shape")
  }'
"$cpu" 2>/dev/null
