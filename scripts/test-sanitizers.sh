#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in its
# own build folder (build-asan) and runs the whole suite under a virtual X
# display. Any report fails the run: UBSan does not recover, ASan aborts, and
# LeakSanitizer reports leaks at exit. The only reports suppressed are in
# third-party code, each explained in scripts/sanitizer-suppressions/.
#
# AddressSanitizer's and LeakSanitizer's reports go to files in
# <build folder>/sanitizer-reports rather than to the tests' output, so that a
# report from a program a test starts (karvelin-sim, the desktop program, the
# fuzz tool) fails the run even where the test itself only looks at an exit
# status; the run prints them at the end. UndefinedBehaviorSanitizer (a runtime
# of its own with g++) writes to standard error whatever log_path says, so the
# output of every test, passed ones included, is searched for its reports too.
#
# Usage: scripts/test-sanitizers.sh [ctest arguments...]
# Environment: BUILD_DIR (default build-asan), JOBS (default: all cores),
# TIMEOUT_SCALE (default 3: every test's time limit multiplied by it).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build-asan}
case $BUILD_DIR in /*) ;; *) BUILD_DIR=$root/$BUILD_DIR ;; esac
JOBS=${JOBS:-$(nproc)}
TIMEOUT_SCALE=${TIMEOUT_SCALE:-3}
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
supp="$root/scripts/sanitizer-suppressions"
reports="$BUILD_DIR/sanitizer-reports"
rm -rf "$reports" "$BUILD_DIR"/Testing/Temporary/LastTest*.log
mkdir -p "$reports"
# Stack traces are symbolized by the sanitizers' own reader of the debug
# information: no llvm-symbolizer is needed.
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1:abort_on_error=1:log_path=$reports/asan:suppressions=$supp/asan.supp"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp"
# The build runs some of its own tools (asset generators, test discovery):
# they run instrumented too, with the same options.
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DKARVELIN_TEST_TIMEOUT_SCALE="$TIMEOUT_SCALE"
status=0
cmake --build "$BUILD_DIR" -j"$JOBS" || status=$?
if [ "$status" -eq 0 ]; then
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
  cmd=(ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$JOBS" "$@")
  if [ -z "${DISPLAY:-}" ]; then
    cmd=(xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" "${cmd[@]}")
  fi
  "${cmd[@]}" || status=$?
fi
found=("$reports"/*)
[ -e "${found[0]}" ] || found=()
for f in "${found[@]}"; do
  echo "==== sanitizer report $f"
  cat "$f"
done
for log in "$BUILD_DIR"/Testing/Temporary/LastTest*.log; do
  if [ -e "$log" ] && grep -q ': runtime error: ' "$log"; then
    echo "==== UndefinedBehaviorSanitizer reports in $log"
    grep -n -A12 ': runtime error: ' "$log"
    found+=("$log")
  fi
done
if [ ${#found[@]} -gt 0 ]; then
  echo "test-sanitizers: sanitizer reports in ${#found[@]} file(s), listed above" >&2
  [ "$status" -ne 0 ] || status=1
elif [ "$status" -eq 0 ]; then
  echo "test-sanitizers: clean, no sanitizer report"
fi
exit "$status"
