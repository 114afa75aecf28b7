# Shared by run.sh and test.sh: install what the build needs, then configure
# and build.  Quiet when everything is already there.
set -euo pipefail

OZ_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OZ_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libqscintilla2-qt6-dev libqt6svg6 qt6-webengine-dev libgl-dev googletest libgtest-dev fonts-dejavu-core libxxhash-dev zlib1g-dev qt6-wayland)

oz_missing_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

oz_ensure_packages() {
  local missing
  missing=$(oz_missing_packages "$@")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" = 0 ]; then
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing >/dev/null
  else
    echo "Missing packages. Run this, then try again:"
    echo "  sudo apt-get install -y $missing"
    exit 1
  fi
}

# oz_build DIR [cmake options...]
oz_build() {
  local dir="$1"; shift
  if [ ! -f "$OZ_ROOT/$dir/build.ninja" ]; then
    cmake -S "$OZ_ROOT" -B "$OZ_ROOT/$dir" -G Ninja "$@" >/dev/null
  fi
  local out
  if ! out=$(ninja -C "$OZ_ROOT/$dir" -j2 --quiet 2>&1); then
    echo "$out"
    return 1
  fi
  if [ -n "$out" ] && [ "$out" != "ninja: no work to do." ]; then echo "$out"; fi
}
