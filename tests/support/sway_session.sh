#!/usr/bin/env bash
# Runs a program ("$@") as a Wayland client of a headless sway of its own, with a keyboard on the
# seat (wtype's) so that windows are given it, on the test's own session bus, in its own home,
# XDG folders and runtime folder (run by isolated.sh); the program gets WAYLAND_DISPLAY, QT_QPA_PLATFORM=wayland and COMPOSITOR_PID, and its status is
# this script's. Exits 77 (skipped) where sway or wtype are missing or sway cannot start.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
for tool in sway wtype; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
# The session bus, home and folders are the test's own, isolated.sh's.
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run it through isolated.sh"
# shellcheck source=tests/support/await.sh
source "$(dirname "$0")/await.sh"

work=$(mktemp -d)
# The runtime folder is the test's own, which isolated.sh keeps short for the sockets in it.
runtime=$XDG_RUNTIME_DIR
sway_pid=""
keyboard=""
cleanup() {
  for pid in $keyboard $sway_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# sway refuses to run as root: where this is root, sway runs as nobody, and the program reaches
# its socket as root.
as_compositor=()
if [ "$(id -u)" -eq 0 ]; then
  chmod 711 "$work"
  chown 65534:65534 "$runtime"
  as_compositor=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
printf 'xwayland disable\n' >"$work/sway.conf"
export XDG_RUNTIME_DIR=$runtime
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work" WLR_BACKENDS=headless WLR_RENDERER=pixman \
  WLR_LIBINPUT_NO_DEVICES=1 "${as_compositor[@]}" sway -c "$work/sway.conf" \
  >"$work/sway.log" 2>&1 &
sway_pid=$!
socket=""
sway_up() {
  socket=$(cd "$runtime" && find . -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -n 1)
  [ -n "$socket" ] || ! kill -0 "$sway_pid" 2>/dev/null
}
await sway_up || fail "sway did not start within $patience s: $(tail -n 3 "$work/sway.log")"
[ -n "$socket" ] || skip "sway did not start: $(tail -n 3 "$work/sway.log")"
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland COMPOSITOR_PID=$sway_pid
unset DISPLAY
wtype -s 3600000 &
keyboard=$!
status=0
"$@" || status=$?
exit "$status"
