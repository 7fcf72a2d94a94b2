#!/usr/bin/env bash
# Pastes another program's Wayland clipboard into the real window under mutter, GNOME's
# compositor, which tells only the data device a program made last of the selection, and reads
# each new selection itself: run by tests/support/mutter_session.sh, which gives mutter, its
# session bus and the keyboard of its remote-desktop interface ($MUTTER_KEYS_IN,
# $MUTTER_KEYS_OUT). wl-copy's "42", the scripted owners that close the first pipe and would then
# trickle or write 1 GB, and one that writes a byte every 0.9 s. Each paste
# is typed as Escape, Ctrl+V, 7, and the shown value read back by Ctrl+C and wl-paste; how long
# the window was frozen is read from its own Wayland log, from the V key's arrival to its next
# frame, and its peak memory from /proc. Exits 77 (skipped) where wl-clipboard is missing.
set -euo pipefail
zifferlo=$1
script_owner=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
for tool in wl-copy wl-paste; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
# shellcheck source=tests/support/await.sh
source "$(dirname "$0")/../support/await.sh"
export LC_ALL=C.UTF-8

work=$(mktemp -d)
app=""
owner=""
cleanup() {
  for pid in $owner $app; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

log=$work/zifferlo.log
WAYLAND_DEBUG=1 "$zifferlo" >"$log" 2>&1 &
app=$!
# shellcheck source=tests/support/wayland_log.sh
source "$(dirname "$0")/../support/wayland_log.sh"
await focused || fail "the window never had the keyboard"

# keys KEYS...: mutter_keys types them, and has done so.
keys() {
  local told
  told=$(grep -c '^done' "$MUTTER_KEYS_OUT" || true)
  echo "$*" >"$MUTTER_KEYS_IN"
  typed() { [ "$(grep -c '^done' "$MUTTER_KEYS_OUT" || true)" -gt "$told" ]; }
  await typed || fail "mutter_keys did not type $*: $(tail -n 2 "$MUTTER_KEYS_OUT")"
}

take() {
  local from
  from=$(lines)
  [ -z "$owner" ] || kill "$owner" 2>/dev/null || true
  "$script_owner" "$@" >"$work/owner.out" 2>&1 &
  owner=$!
  await grep -q '^owner: set' "$work/owner.out" || fail "the owner ($*) did not take the clipboard"
  await new_selection "$from" || fail "the window did not hear of the owner's ($*) clipboard"
}
# How often the window asked: mutter's own requests come before the owner says it is set.
asked() { awk 'set && /^owner: asked/ { n++ } /^owner: set/ { set = 1 } END { print n + 0 }' "$work/owner.out"; }

answer_ms() {
  tail -n +"$(($1 + 1))" "$log" | awk -v surface="$surface" '
    function ms(line) { return substr(line, 2, index(line, "]") - 2) + 0 }
    !ctrl && /wl_keyboard@[0-9]+\.modifiers\([0-9]+, 4,/ { ctrl = 1; next }
    ctrl && !pressed && /wl_keyboard@[0-9]+\.key\([0-9]+, [0-9]+, [0-9]+, 1\)/ { pressed = ms($0); next }
    pressed && index($0, "-> " surface ".commit()") { printf "%d\n", ms($0) - pressed + 0.5; exit }'
}
took=""
paste() {
  local from
  from=$(lines)
  keys Escape ctrl+v 7
  answered() { took=$(answer_ms "$from"); [ -n "$took" ]; }
  await answered || fail "the window did not answer the paste within $patience s"
}
shown() {
  local from
  from=$(lines)
  keys ctrl+c
  await copied || fail "the window did not copy"
  timeout "$patience" wl-paste --no-newline
}
expect() { [ "$2" = "$3" ] || fail "$1: expected \"$2\", got \"$3\""; }
within() { [ "$took" -le "$2" ] || fail "$1: the window answered after $took ms, more than $2 ms"; }
status() { awk -v field="$1:" '$1 == field { print $2 }' "/proc/$app/status"; }

# Zifferlo's device is the one mutter tells: wl-copy's text pastes.
copy_text() { wl-copy; }
# shellcheck source=tests/support/wayland_paste_rows.sh
source "$(dirname "$0")/../support/wayland_paste_rows.sh"
paste_rows

# No flood here: mutter cancels a selection set by a program that has not the keyboard, so
# another program cannot flood the window with selections while the window has it.
echo "mutter clipboard: wl-copy, closed at once then a trickle or 1 GB, a byte every 0.9 s"
