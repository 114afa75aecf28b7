#!/usr/bin/env bash
# package_test.sh BUILD_DIR: makes the Debian package from a build and reads
# it back: its name, the dependencies found in its programs, the files a
# desktop needs, and its programs starting from the unpacked tree.  (A
# clean machine installing it is tools/clean_root.sh, which needs the
# network.)
set -euo pipefail
build="$1"
if ! out=$(cmake --build "$build" --target package 2>&1); then
  echo "$out"
  exit 1
fi
deb=$(realpath "$(ls "$build"/orlo-zivir_*_*.deb | head -1)")
[ -f "$deb" ] || { echo "no package made"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqscintilla2-qt6 libstdc++6 qt6-qpa-plugins libqt6svg6; do
  grep -q "$lib" <<<"$depends" || { echo "$deb does not depend on $lib: $depends"; exit 1; }
done
# Qt WebEngine comes only with the browser package, where it is built.
if grep -q webengine <<<"$depends"; then echo "$deb depends on WebEngine: $depends"; exit 1; fi
browser=$(ls "$build"/orlo-zivir-browser_*_*.deb 2>/dev/null | head -1 || true)
if [ -n "$browser" ]; then
  grep -q libqt6webenginewidgets6 <<<"$(dpkg-deb -f "$browser" Depends)" || { echo "$browser lacks WebEngine"; exit 1; }
  dpkg-deb -c "$browser" | grep -q '/usr/lib/orlozivir/ozbrowser.so$' || { echo "$browser lacks its module"; exit 1; }
  if dpkg-deb -c "$deb" | grep -q ozbrowser; then echo "$deb holds the browser module"; exit 1; fi
fi
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/ozivir ./usr/bin/ozrun ./usr/lib/orlozivir/ozwindow.so ./usr/share/applications/orlozivir.desktop \
         ./usr/share/mime/packages/orlozivir.xml ./usr/share/icons/hicolor/scalable/apps/orlozivir.svg \
         ./usr/share/orlozivir/examples/hello-window.obx ./usr/share/doc/orlo-zivir/reference.md; do
  grep -qx -- "$f" <<<"$files" || { echo "$deb lacks $f"; exit 1; }
done

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
cd /
version=$("$tree/usr/bin/ozrun" --version)
[ "$version" = "ozrun $(dpkg-deb -f "$deb" Version)" ] || { echo "unpacked ozrun says: $version"; exit 1; }
QT_QPA_PLATFORM=offscreen "$tree/usr/bin/ozivir" --version >/dev/null
out=$(QT_QPA_PLATFORM=offscreen "$tree/usr/bin/ozrun" --headless --echo "$tree/usr/share/orlozivir/examples/hello-window.obx" 2>&1)
grep -q "Hello, newcomer" <<<"$out" || { echo "unpacked ozrun did not run the window example: $out"; exit 1; }
echo "packaged as $(basename "$deb"), $(stat -c %s "$deb") bytes"
