#!/usr/bin/env bash
# ./test.sh: build, then run the whole suite headless, plainly and under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"
oz_ensure_packages "${OZ_PACKAGES[@]}" clang libclang-rt-14-dev desktop-file-utils libxml2-utils \
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine64 dpkg-dev neovim
# The editor tests drive ozls with the client libraries editors are built
# on, from the npm registry into tests/editors/node_modules.  (Node.js may
# come from elsewhere than Debian; only what is missing is installed.)
command -v node >/dev/null || oz_ensure_packages nodejs
command -v npm >/dev/null || oz_ensure_packages npm
(cd "$OZ_ROOT/tests/editors" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Prints the summary, or everything when a test failed; counts what passed.
passed=0
run_suite() {
  local log n
  log=$(mktemp)
  if ctest --test-dir "$1" -j2 --output-on-failure >"$log" 2>&1; then
    tail -n 3 "$log"
    n=$(grep -o 'tests passed, 0 tests failed out of [0-9]*' "$log" | grep -o '[0-9]*$')
    passed=$((passed + ${n:-0}))
    rm -f "$log"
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

# The core, ozrun and the core tests cross-built for Windows with MinGW-w64
# and run under Wine, with the windowless examples: the platform seam and
# the run loop's portable form on another system.
echo "== build (Windows core, MinGW-w64)"
export WINEPREFIX="$OZ_ROOT/build-win/wine" WINEDEBUG=-all
oz_build build-win -DCMAKE_TOOLCHAIN_FILE="$OZ_ROOT/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DOZ_CORE_ONLY=ON -DOZ_COMPUTED_GOTO=OFF
echo "== tests (Windows core, under Wine)"
run_suite "$OZ_ROOT/build-win"
unset WINEPREFIX WINEDEBUG

# A short coverage-guided run of each fuzz target over its corpus: a crash,
# a sanitizer report, a leak or a hang fails the suite.  What it finds new
# goes to a scratch folder, not into the repository.
echo "== fuzz (${OZ_FUZZ_SECONDS:-60} s per target)"
oz_build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DOZ_FUZZ=ON
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The checker and the debugger read the same scripts as the interpreter, so
# they start from the script corpus.  The picture target reads through the
# toolkit, offscreen.
for target in script expr lint files pack picture debug lsp; do
  corpus=${target/lint/script}
  corpus=${corpus/debug/script}
  corpus=${corpus/lsp/script}
  mkdir -p "$scratch/$target"
  if ! QT_QPA_PLATFORM=offscreen "$OZ_ROOT/build-fuzz/bin/fuzz_$target" -max_total_time="${OZ_FUZZ_SECONDS:-60}" \
      -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$scratch/" \
      "$scratch/$target" "$OZ_ROOT/tests/fuzz/corpus/$corpus" >"$scratch/$target.log" 2>&1; then
    tail -n 60 "$scratch/$target.log"
    echo "fuzz_$target failed; the input is in the log above"
    exit 1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$scratch/$target.log" | grep -o '[0-9]*$')
  echo "fuzz_$target: ${runs:-?} inputs, no finding"
  passed=$((passed + 1))
done

echo "suite: $passed passed, 0 failed"
