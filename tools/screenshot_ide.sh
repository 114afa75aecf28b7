#!/usr/bin/env bash
# tools/screenshot_ide.sh [OUT.png] [WIDTHxHEIGHT]: the IDE with an example
# open, on a virtual display, as a user sees it; refreshes the README's
# picture by default.  Needs xvfb and imagemagick (it installs them as root).
set -euo pipefail
source "$(dirname "$0")/setup.sh"
oz_ensure_packages "${OZ_PACKAGES[@]}" xvfb imagemagick xdotool
oz_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
out="${1:-$OZ_ROOT/docs/ide.png}"
size="${2:-}"
display=":$((90 + RANDOM % 9))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY="$display" OZIVIR_NO_NOTICE=1 XDG_CONFIG_HOME="$(mktemp -d)"
"$OZ_ROOT/build/bin/ozivir" "$OZ_ROOT/examples/keys-and-mouse.obx" &
ide=$!
sleep 2
if [ -n "$size" ]; then
  xdotool search --sync --name "OZivir:" windowmove 0 0 windowsize "${size%x*}" "${size#*x}"
  sleep 1
fi
id=$(xdotool search --name 'OZivir:' | head -1)
import -window "$id" "$out"
kill $ide
echo "$out"
