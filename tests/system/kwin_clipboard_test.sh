#!/usr/bin/env bash
# Pastes another program's Wayland clipboard into the real window under KWin, KDE Plasma's
# compositor: kwin_wayland on its X11 backend in an Xvfb of its own, which gives its seat a
# keyboard that xdotool types on, with a session bus, HOME, XDG folders and runtime folder of the
# test's own. Debian's kwin_wayland carries a file capability (cap_sys_resource) that keeps it
# from starting in a container; a copy of it, which has none, runs. wl-copy's "42", the scripted
# owners that close the first pipe and would then trickle or write 1 GB, and one that writes a
# byte every 0.9 s. Each paste is typed as Escape, Ctrl+V, 7, and the shown
# value read back by Ctrl+C and wl-paste; how long the window was frozen is read from its own
# Wayland log, from the V key's arrival to its next frame, and its memory from /proc. Exits 77
# (skipped) where KWin, xdotool or wl-clipboard are missing or KWin cannot start.
set -euo pipefail
zifferlo=$1
script_owner=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
for tool in kwin_wayland xdotool wl-copy wl-paste; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
# The session bus, home and folders are the test's own, isolated.sh's.
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run it through isolated.sh"
export LC_ALL=C.UTF-8

work=$(mktemp -d)
# shellcheck source=tests/support/xvfb.sh
source "$(dirname "$0")/../support/xvfb.sh"
kwin_pid=""
app=""
owner=""
cleanup() {
  for pid in $owner $app $kwin_pid; do kill "$pid" 2>/dev/null || true; done
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb 800x600
cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
socket="zifferlo-kwin"
"$work/kwin_wayland" --x11-display "$DISPLAY" --no-lockscreen --no-global-shortcuts \
  --socket "$socket" --width 640 --height 480 >"$work/kwin.log" 2>&1 &
kwin_pid=$!
await_socket KWin "$kwin_pid" "$XDG_RUNTIME_DIR/$socket" "$work/kwin.log"
export WAYLAND_DISPLAY=$socket

log=$work/zifferlo.log
env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$zifferlo" >"$log" 2>&1 &
app=$!
# shellcheck source=tests/support/wayland_log.sh
source "$(dirname "$0")/../support/wayland_log.sh"
await focused || fail "the window never had the keyboard"
# X gives the keys to the window under the pointer: KWin's.
xdotool mousemove 320 240

# xdotool types on KWin's X11 window; a client must not take the X display for a Wayland one.
type_paste() { xdotool key Escape ctrl+v 7; }
type_copy() { xdotool key ctrl+c; }
client() { env -u DISPLAY "$@"; }
# shellcheck source=tests/support/wayland_paste.sh
source "$(dirname "$0")/../support/wayland_paste.sh"
# shellcheck source=tests/support/wayland_paste_rows.sh
source "$(dirname "$0")/../support/wayland_paste_rows.sh"
paste_rows

# No flood here: KWin, as mutter, cancels a selection set by a program that has not the
# keyboard, so another program cannot flood the window with selections while the window has it.
echo "kwin clipboard: wl-copy, closed at once then a trickle or 1 GB, a byte every 0.9 s"
