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

type_paste() { keys Escape ctrl+v 7; }
type_copy() { keys ctrl+c; }
# Zifferlo's device is the one mutter tells: wl-copy's text pastes.
client() { "$@"; }
# shellcheck source=tests/support/wayland_paste.sh
source "$(dirname "$0")/../support/wayland_paste.sh"
# shellcheck source=tests/support/wayland_paste_rows.sh
source "$(dirname "$0")/../support/wayland_paste_rows.sh"
paste_rows

# No flood here: mutter cancels a selection set by a program that has not the keyboard, so
# another program cannot flood the window with selections while the window has it.
echo "mutter clipboard: wl-copy, closed at once then a trickle or 1 GB, a byte every 0.9 s"
