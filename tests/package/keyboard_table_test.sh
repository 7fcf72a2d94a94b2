#!/usr/bin/env bash
# The keyboard table of docs/using.md is the English half of man/keyboard.tsv, from which the
# man pages' keyboard sections are written, row for row: the two cannot drift apart.
set -euo pipefail
source_dir=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
expected=$(grep -v '^#' "$source_dir/man/keyboard.tsv" | awk -F'\t' '{ print "| " $1 " | " $2 " |" }')
shown=$(sed -n '/^## Keyboard$/,/^## /p' "$source_dir/docs/using.md" | grep '^| ' | tail -n +2)
[ -n "$shown" ] || fail "docs/using.md has no keyboard table"
if [ "$shown" != "$expected" ]; then
  diff <(echo "$shown") <(echo "$expected") >&2 || true
  fail "the keyboard table of docs/using.md (<) differs from man/keyboard.tsv (>)"
fi
echo "keyboard table: $(wc -l <<<"$shown") rows, the same in docs/using.md and man/keyboard.tsv"
