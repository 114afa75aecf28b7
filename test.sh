#!/usr/bin/env bash
# ./test.sh: build, then run the whole suite headless, plainly and under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"
oz_ensure_packages "${OZ_PACKAGES[@]}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Prints the summary, or everything when a test failed.
run_suite() {
  local log
  log=$(mktemp)
  if ctest --test-dir "$1" -j2 --output-on-failure >"$log" 2>&1; then
    tail -n 3 "$log"
  else
    cat "$log"
    exit 1
  fi
}

echo "== build"
oz_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== tests"
run_suite "$OZ_ROOT/build"

echo "== build (address and undefined-behaviour sanitizers)"
oz_build build-asan -DCMAKE_BUILD_TYPE=Debug -DOZ_SANITIZE=ON
echo "== tests (address and undefined-behaviour sanitizers)"
run_suite "$OZ_ROOT/build-asan"
