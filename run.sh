#!/usr/bin/env bash
# ./run.sh [SCRIPT]: build, then run SCRIPT (or the first example) with ozrun.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"
oz_ensure_packages "${OZ_PACKAGES[@]}"
oz_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo

if [ $# -gt 0 ]; then
  exec "$OZ_ROOT/build/bin/ozrun" "$@"
fi
# Until the IDE arrives: the first example, with its variables shown.
exec "$OZ_ROOT/build/bin/ozrun" --dump-vars "$OZ_ROOT/examples/first-steps.obx"
