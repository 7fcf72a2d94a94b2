#!/usr/bin/env bash
# Runs a program ("$@") as a Wayland client of a headless mutter of its own (GNOME's compositor,
# `--headless --virtual-monitor`), on a session bus of its own (mutter needs one, and writes
# dconf), in a scratch HOME, XDG folders and runtime folder of its own; mutter_keys ($MUTTER_KEYS)
# holds a remote-desktop session open, which gives the seat a keyboard, and types what is written
# to $MUTTER_KEYS_IN. The program gets WAYLAND_DISPLAY, QT_QPA_PLATFORM=wayland, COMPOSITOR_PID,
# MUTTER_KEYS_IN and MUTTER_KEYS_OUT, and its status is this script's. Exits 77 (skipped) where
# mutter or dbus-run-session are missing or mutter cannot start.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
for tool in mutter dbus-run-session; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -x "${MUTTER_KEYS:-}" ] || skip "no mutter_keys"
if [ -z "${ZIFFERLO_IN_SESSION_BUS:-}" ]; then
  ZIFFERLO_IN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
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
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
export XDG_DATA_HOME=$work/data TMPDIR=$work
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
