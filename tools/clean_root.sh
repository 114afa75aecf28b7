#!/usr/bin/env bash
# tools/clean_root.sh deb PACKAGE.deb
#   In a minimal Debian root (debootstrap --variant=minbase, nothing of ours
#   and no Qt), installs the package with apt as a user would, and starts
#   `ozrun --version`, `ozivir --version` and an example from it.
# tools/clean_root.sh program PROGRAM
#   PROGRAM is hello-window.obx built with `ozrun --build`.  The root gets
#   only the libraries of every desktop that the program and what it carries
#   name (found on this machine, by package), and the program runs there
#   headless and on a virtual display (this machine's Xvfb), leaving a
#   picture of its window in $OZ_CLEAN_ROOT/program.png.
# tools/clean_root.sh browser PROGRAM
#   PROGRAM is a script that makes a WBROWSER, built with `ozrun --build`
#   (tools/browser_page.obx is one).  As `program`, and then it runs for a
#   few seconds on the virtual display, which must show its page with the
#   browser engine it carries: a picture in $OZ_CLEAN_ROOT/browser.png.
#
# The base root is made once (in $OZ_CLEAN_ROOT, /var/tmp/oz-clean-root by
# default) and copied afresh for every try.  Needs root and Debian's mirror.
set -euo pipefail
[ "$(id -u)" = 0 ] || { echo "clean_root.sh needs root (chroot, mounts)"; exit 2; }
case "${1:-}" in deb | program | browser) ;; *) false ;; esac && [ -f "${2:-}" ] ||
  { echo "usage: tools/clean_root.sh deb PACKAGE.deb | program PROGRAM | browser PROGRAM"; exit 2; }
mode=$1
package=$(realpath "$2")
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
home=${OZ_CLEAN_ROOT:-/var/tmp/oz-clean-root}
base="$home/base-$suite"

command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null
if [ ! -x "$base/usr/bin/apt-get" ]; then
  echo "making a minimal $suite root in $base"
  rm -rf "$base"
  debootstrap --variant=minbase "$suite" "$base" http://deb.debian.org/debian >/dev/null
fi

root=$(mktemp -d "$home/try.XXXXXX")
cleanup() {
  umount -l "$root/tmp/.X11-unix" "$root/proc" "$root/dev" 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT
cp -a "$base/." "$root/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
cp "$package" "$root/tmp/"
# The browser engine refuses to run as root inside its sandbox; the root's
# only user is root.
in_root() {
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 QTWEBENGINE_DISABLE_SANDBOX=1 "$@"
}
in_root apt-get update -qq

if [ "$mode" = deb ]; then
  echo "installing $(basename "$package") with apt"
  in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "/tmp/$(basename "$package")" >/dev/null
  in_root ozrun --version
  in_root env QT_QPA_PLATFORM=offscreen ozivir --version
  out=$(in_root env QT_QPA_PLATFORM=offscreen ozrun --headless --echo /usr/share/orlozivir/examples/hello-window.obx 2>&1)
  grep -q "Hello, newcomer" <<<"$out" || { echo "the installed ozrun did not run the window example: $out"; exit 1; }
  [ -f "$root/usr/share/applications/orlozivir.desktop" ] || { echo "no menu entry"; exit 1; }
  echo "the package installs and starts in a clean $suite root"
  exit 0
fi

# What the program names outside what it carries, found here by package.
scratch=$(mktemp -d)
XDG_CACHE_HOME="$scratch" QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 "$package" --headless \
  --events 'key <ESC>' >/dev/null 2>&1 || true
carried=$(find "$scratch" -path '*/lib/*' -printf '%f\n')
names=$( { objdump -p "$package"; find "$scratch" -type f \( -name '*.so*' -o -path '*/libexec/*' \) -exec objdump -p {} \; ; } 2>/dev/null |
  awk '$1 == "NEEDED" {print $2}' | sort -u | grep -vxF -f <(echo "$carried") || true)
rm -rf "$scratch"
# (dpkg may know a library by its /lib or its /usr/lib name.)
owner() {
  local file
  file=$(realpath "$1")
  { dpkg -S "$file" || dpkg -S "${file#/usr}"; } 2>/dev/null | head -1 | cut -d: -f1
}
packages=$(for n in $names; do
  file=$(ldconfig -p | awk -v n="$n" '$1 == n && /x86-64/ {print $NF; exit}')
  if [ -n "$file" ]; then owner "$file"; else echo "no $n on this machine" >&2; fi
done | sort -u)
echo "the desktop's libraries it needs: $(echo $names)"
echo "from: $(echo $packages)"
# shellcheck disable=SC2086
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $packages >/dev/null
mkdir -p "$root/opt/try"
cp "$package" "$root/opt/try/program"

# This machine's Xvfb, seen from inside the root.
display=":$((90 + $$ % 9))"
start_display() {
  Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  mkdir -p "$root/tmp/.X11-unix"
  mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
}
stop_display() {
  umount -l "$root/tmp/.X11-unix"
  kill "$xvfb"
}

if [ "$mode" = browser ]; then
  start_display
  in_root env DISPLAY="$display" /opt/try/program >"$root/tmp/program.log" 2>&1 &
  sleep 10
  import -display "$display" -window root "$home/browser.png"
  helper=$(ps -eo args | grep -c "^/root/.cache/orlozivir/programs/.*/libexec/QtWebEngineProcess" || true)
  pkill -f /opt/try/program || true
  sleep 1
  stop_display
  [ "$helper" -gt 0 ] || { echo "the carried browser engine did not start:"; cat "$root/tmp/program.log"; exit 1; }
  echo "the browser engine it carries runs ($helper processes); the display is in $home/browser.png"
  exit 0
fi

out=$(in_root env QT_QPA_PLATFORM=offscreen /opt/try/program --headless --echo --events 'key <ESC>' 2>&1)
grep -q "Hello, newcomer" <<<"$out" || { echo "the program did not run headless: $out"; exit 1; }
echo "headless: runs"

start_display
out=$(in_root env DISPLAY="$display" /opt/try/program --echo --screenshot /tmp/program.png --events 'key <ESC>' 2>&1) || true
stop_display
grep -q "Hello, newcomer" <<<"$out" || { echo "the program did not run on the display: $out"; exit 1; }
cp "$root/tmp/program.png" "$home/program.png"
echo "on a display: runs; its window is in $home/program.png"
echo "the program runs in a clean $suite root with only a desktop's libraries"
