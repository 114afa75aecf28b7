#!/usr/bin/env bash
# ./run.sh [SCRIPT [runner options]]: build, then start the IDE (on a
# display), or run SCRIPT with ozrun.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"
oz_ensure_packages "${OZ_PACKAGES[@]}"
oz_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo

if [ $# -gt 0 ]; then
  exec "$OZ_ROOT/build/bin/ozrun" "$@"
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$OZ_ROOT/build/bin/ozivir"
fi
# No display to show the IDE on: the first example, its variables shown.
echo "run.sh: no display for the IDE (DISPLAY and WAYLAND_DISPLAY are unset); running an example instead." >&2
exec "$OZ_ROOT/build/bin/ozrun" --dump-vars "$OZ_ROOT/examples/first-steps.obx"
