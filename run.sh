#!/usr/bin/env bash
# ./run.sh [SCRIPT]: build, then run SCRIPT (or an example) with ozrun.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"
oz_ensure_packages "${OZ_PACKAGES[@]}"
oz_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo

if [ $# -gt 0 ]; then
  exec "$OZ_ROOT/build/bin/ozrun" "$@"
fi
# Until the IDE arrives: a drawing in its window, or, with no display to show
# one on, the first example with its variables shown.
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$OZ_ROOT/build/bin/ozrun" "$OZ_ROOT/examples/drawing.obx"
fi
exec "$OZ_ROOT/build/bin/ozrun" --dump-vars "$OZ_ROOT/examples/first-steps.obx"
