#!/usr/bin/env bash
# tools/clean_root.sh deb PACKAGE.deb
#   In a minimal Debian root (debootstrap --variant=minbase, nothing of ours
#   and no Qt), installs the package with apt as a user would, and starts
#   `ozrun --version`, `ozivir --version` and an example from it.
#
# The base root is made once (in $OZ_CLEAN_ROOT, /var/tmp/oz-clean-root by
# default) and copied afresh for every try.  Needs root and Debian's mirror.
set -euo pipefail
[ "$(id -u)" = 0 ] || { echo "clean_root.sh needs root (chroot, mounts)"; exit 2; }
[ "${1:-}" = deb ] && [ -f "${2:-}" ] || { echo "usage: tools/clean_root.sh deb PACKAGE.deb"; exit 2; }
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
  umount -l "$root/proc" "$root/dev" 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT
cp -a "$base/." "$root/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
cp "$package" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

echo "installing $(basename "$package") with apt"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "/tmp/$(basename "$package")" >/dev/null
in_root ozrun --version
in_root env QT_QPA_PLATFORM=offscreen ozivir --version
out=$(in_root env QT_QPA_PLATFORM=offscreen ozrun --headless --echo /usr/share/orlozivir/examples/hello-window.obx 2>&1)
grep -q "Hello, newcomer" <<<"$out" || { echo "the installed ozrun did not run the window example: $out"; exit 1; }
[ -f "$root/usr/share/applications/orlozivir.desktop" ] || { echo "no menu entry"; exit 1; }
echo "the package installs and starts in a clean $suite root"
