#!/usr/bin/env bash
# install_test.sh BUILD_DIR: installs into a scratch prefix and starts what
# was installed: the IDE headless (a picture of it, then it quits) and ozrun
# on an installed example that opens a window (its module must be found in
# the installed layout, not beside the build).
set -euo pipefail
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/ozivir bin/ozrun bin/ozls bin/ozdap share/orlozivir/editors/vscode/package.json \
         share/orlozivir/editors/vscode/syntaxes/obx.tmLanguage.json share/applications/orlozivir.desktop share/mime/packages/orlozivir.xml \
         share/icons/hicolor/scalable/apps/orlozivir.svg share/icons/hicolor/48x48/apps/orlozivir.png \
         share/orlozivir/examples/hello-window.obx; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
module=$(find "$prefix" -name ozwindow.so | head -1)
[ -n "$module" ] || { echo "not installed: ozwindow.so"; exit 1; }
case "$module" in "$prefix"/lib*/orlozivir/ozwindow.so) ;; *) echo "module in the wrong place: $module"; exit 1 ;; esac

export QT_QPA_PLATFORM=offscreen OZIVIR_NO_NOTICE=1 XDG_CONFIG_HOME="$prefix/config" OZIVIR_RECOVERY_DIR="$prefix/recovery"
# From another folder, so that nothing is found through the current one.
cd /
"$prefix/bin/ozivir" --screenshot "$prefix/ide.png" "$prefix/share/orlozivir/examples/hello-window.obx" 2>/dev/null
[ -s "$prefix/ide.png" ] || { echo "the installed IDE made no picture"; exit 1; }
out=$("$prefix/bin/ozrun" --headless --echo "$prefix/share/orlozivir/examples/hello-window.obx" 2>&1)
grep -q "Hello, newcomer" <<<"$out" || { echo "installed ozrun did not run the window example: $out"; exit 1; }

# The language server and the debug adapter answer from the installed layout.
"$prefix/bin/ozls" --version | grep -q '^ozls ' || { echo "installed ozls did not start"; exit 1; }
"$prefix/bin/ozdap" --version 2>/dev/null | grep -q '^ozdap ' || { echo "installed ozdap did not start"; exit 1; }

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/orlozivir.desktop"
fi
if command -v xmllint >/dev/null; then
  xmllint --noout "$prefix/share/mime/packages/orlozivir.xml"
fi
echo "installed and started"
