#!/usr/bin/env bash
# tools/check_layers.sh [SRC]: the source folders form a one-way stack, each
# including only from itself and the folders below it, and nothing below
# gui/ includes Qt.  Prints every include that breaks the rule.
set -uo pipefail
src="${1:-$(dirname "$0")/../src}"
stack=(base platform data interp commands check gui ide app)
gui=6  # the first folder that may include Qt
bad=0
for ((i = 0; i < ${#stack[@]}; i++)); do
  dir="${stack[$i]}"
  [ -d "$src/$dir" ] || continue
  allowed=("${stack[@]:0:$((i + 1))}")
  while IFS= read -r hit; do
    file="${hit%%:*}"
    target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$hit")
    ok=0
    for a in "${allowed[@]}"; do [ "$target" = "$a" ] && ok=1; done
    if [ $ok = 0 ]; then
      echo "${file#"$src"/}: $dir/ may not include $target/"
      bad=1
    fi
  done < <(grep -rHE '^#include "[a-z_]+/' "$src/$dir")
  if [ "$i" -lt "$gui" ]; then
    while IFS= read -r hit; do
      echo "${hit#"$src"/}: Qt below gui/"
      bad=1
    done < <(grep -rHE '^#include <Q' "$src/$dir")
  fi
done
if [ $bad = 0 ]; then echo "layers: every include points down the stack"; fi
exit $bad
