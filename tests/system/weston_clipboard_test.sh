#!/usr/bin/env bash
# Pastes wl-copy's "42" into the real window under weston, which serves only the last offer it
# made for a selection (Qt's) and closes every other one's pipe unwritten: the window still
# pastes it, asked again through Qt. weston runs on its X11 backend in an Xvfb of its own, which
# gives it a seat; xdotool types into its window. The shown value is read back by Ctrl+C and
# wl-paste. Exits 77 (skipped) where weston or wl-clipboard are missing or weston cannot start.
set -euo pipefail
zifferlo=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
for tool in weston wl-copy wl-paste xdotool; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
export LC_ALL=C.UTF-8

work=$(mktemp -d)
source "$(dirname "$0")/../support/xvfb.sh"
weston_pid=""
app=""
cleanup() {
  for pid in $app $weston_pid; do kill "$pid" 2>/dev/null || true; done
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb 800x600
# The runtime folder is the test's own, which isolated.sh keeps short for the sockets in it.
runtime=$XDG_RUNTIME_DIR
socket=zifferlo-test
weston --backend=x11-backend.so --socket="$socket" --idle-time=0 --no-config --width=640 \
  --height=480 >"$work/weston.log" 2>&1 &
weston_pid=$!
await_socket weston "$weston_pid" "$runtime/$socket" "$work/weston.log"
export WAYLAND_DISPLAY=$socket

log=$work/zifferlo.log
env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$zifferlo" >"$log" 2>&1 &
app=$!
# shellcheck source=tests/support/wayland_log.sh
source "$(dirname "$0")/../support/wayland_log.sh"
await focused || fail "the window never had the keyboard"

from=$(lines)
printf 42 | wl-copy
await new_selection "$from" || fail "the window did not hear of wl-copy's clipboard"

# X gives the keys to the window under the pointer: weston's.
xdotool mousemove 320 240
from=$(lines)
xdotool key Escape ctrl+v 7 ctrl+c
await copied || fail "the window did not copy"
shown=$(timeout "$patience" wl-paste --no-newline)
[ "$shown" = "427" ] || fail "wl-copy's 42 under weston: expected \"427\", got \"$shown\""
echo "weston clipboard: wl-copy's 42 pasted"
