#!/usr/bin/env bash
# Neovim (Debian's), headless, with its built-in LSP client against ozls:
# a script with a misspelt command word gets the checker's warning.
# neovim_smoke.sh OZLS
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'DEFNUM n\nPRNT 10 10 n\nn = n + 1\n' >"$work/slip.obx"
cd "$work"
OZLS="$1" OZ_OUT="$work/diagnostics.txt" HOME="$work" XDG_CONFIG_HOME="$work" XDG_DATA_HOME="$work" XDG_STATE_HOME="$work" \
  timeout 60 nvim --headless --clean -n -c "luafile $here/neovim_smoke.lua" slip.obx </dev/null >/dev/null 2>"$work/nvim.err" || {
  echo "nvim failed:"; cat "$work/nvim.err"; cat "$work/diagnostics.txt" 2>/dev/null; exit 1; }
expected="2:did-you-mean:PRNT is not a command; did you mean PRINT?"
if [ "$(cat "$work/diagnostics.txt")" != "$expected" ]; then
  echo "expected: $expected"
  echo "got:"; cat "$work/diagnostics.txt"
  exit 1
fi
echo "neovim: $expected"
