#!/usr/bin/env bash
# Runs a program ("$@") as a Wayland client of a KWin of its own (KDE Plasma's compositor,
# `kwin_wayland --virtual`, whose seat has a keyboard of its own), on the test's own session bus,
# in its own home, XDG folders and runtime folder (run by isolated.sh). Debian's kwin_wayland carries a file
# capability (cap_sys_resource), which keeps it from starting where the test may not raise its
# own: a copy of it, which has none, runs instead. The program gets WAYLAND_DISPLAY,
# QT_QPA_PLATFORM=wayland and COMPOSITOR_PID, and its status is this script's. Exits 77 (skipped)
# where kwin_wayland is missing or KWin cannot start.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
for tool in kwin_wayland; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
# The session bus, home and folders are the test's own, isolated.sh's.
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run it through isolated.sh"
# shellcheck source=tests/support/await.sh
source "$(dirname "$0")/await.sh"

work=$(mktemp -d)
kwin_pid=""
cleanup() {
  [ -z "$kwin_pid" ] || kill "$kwin_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
unset DISPLAY WAYLAND_DISPLAY
cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
socket="zifferlo-kwin"
"$work/kwin_wayland" --virtual --no-lockscreen --no-global-shortcuts --socket "$socket" \
  --width 1280 --height 720 >"$work/kwin.log" 2>&1 &
kwin_pid=$!
await_socket KWin "$kwin_pid" "$XDG_RUNTIME_DIR/$socket" "$work/kwin.log"

export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland COMPOSITOR_PID=$kwin_pid
status=0
"$@" || status=$?
exit "$status"
