#!/usr/bin/env bash
# Runs a program ("$@") as a Wayland client of a headless mutter of its own (GNOME's compositor,
# `--headless --virtual-monitor`), on the test's own session bus (mutter needs one, and writes
# dconf), in its own home, XDG folders and runtime folder (run by isolated.sh); mutter_keys ($MUTTER_KEYS)
# holds a remote-desktop session open, which gives the seat a keyboard, and types what is written
# to $MUTTER_KEYS_IN. The program gets WAYLAND_DISPLAY, QT_QPA_PLATFORM=wayland, COMPOSITOR_PID,
# MUTTER_KEYS_IN and MUTTER_KEYS_OUT, and its status is this script's. Exits 77 (skipped) where
# mutter is missing or mutter cannot start.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
for tool in mutter; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -x "${MUTTER_KEYS:-}" ] || skip "no mutter_keys"
# The session bus, home and folders are the test's own, isolated.sh's.
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run it through isolated.sh"
# shellcheck source=tests/support/await.sh
source "$(dirname "$0")/await.sh"

work=$(mktemp -d)
mutter_pid=""
keys_pid=""
cleanup() {
  exec 7>&- 2>/dev/null || true
  for pid in $keys_pid $mutter_pid; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
unset DISPLAY WAYLAND_DISPLAY
socket="zifferlo-mutter"
mutter --wayland --headless --virtual-monitor 1280x720 --no-x11 --wayland-display="$socket" \
  >"$work/mutter.log" 2>&1 &
mutter_pid=$!
await_socket mutter "$mutter_pid" "$XDG_RUNTIME_DIR/$socket" "$work/mutter.log"

mkfifo "$work/keys.in"
"$MUTTER_KEYS" <"$work/keys.in" >"$work/keys.out" 2>&1 &
keys_pid=$!
exec 7>"$work/keys.in"
await grep -q '^ready' "$work/keys.out" || fail "mutter_keys did not start: $(cat "$work/keys.out")"

export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland COMPOSITOR_PID=$mutter_pid
export MUTTER_KEYS_IN=$work/keys.in MUTTER_KEYS_OUT=$work/keys.out
status=0
"$@" || status=$?
exit "$status"
