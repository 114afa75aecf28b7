#!/usr/bin/env bash
# bench/run.sh [BENCHMARK...]: installs the peer interpreters if missing,
# builds ozrun optimised, and runs every benchmark under every interpreter.
set -euo pipefail
source "$(dirname "$0")/../tools/setup.sh"
oz_ensure_packages "${OZ_PACKAGES[@]}" brandy yabasic python3 lua5.4 luajit time xvfb
oz_build build-bench -DCMAKE_BUILD_TYPE=Release
exec /usr/bin/python3 "$OZ_ROOT/bench/run.py" "$@"
