#!/usr/bin/env bash
# Starts the built program under Xvfb screens of several sizes, with no window manager, and reads
# where its 177 x 161 window went: centred, but on a screen smaller than the window with its
# top-left corner, and so the display, on the screen.
set -euo pipefail
zifferlo=$1

source "$(dirname "$0")/../support/xvfb.sh"

work=$(mktemp -d)
app=""
stop() {
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null || true
  app=""
  stop_xvfb
}
trap 'stop; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# screen | expected top-left corner of the window
cases=(
  "160x120 0,0"
  "200x120 11,0"
  "160x200 0,19"
  "1024x768 423,303"
)

for row in "${cases[@]}"; do
  read -r screen expected <<<"$row"
  start_xvfb "$screen"

  "$zifferlo" 2>"$work/zifferlo.log" &
  app=$!
  windows=$(timeout "$patience" xdotool search --sync --onlyvisible --name '^Zifferlo$') ||
    fail "$screen: no window named Zifferlo appeared: $(cat "$work/zifferlo.log")"
  info=$(xwininfo -id "${windows%%$'\n'*}")
  x=$(awk -F: '/Absolute upper-left X/ {print $2 + 0}' <<<"$info")
  y=$(awk -F: '/Absolute upper-left Y/ {print $2 + 0}' <<<"$info")
  [ "$x,$y" = "$expected" ] || fail "$screen: the window is at $x,$y, expected $expected"
  echo "$screen: window at $x,$y"
  stop
done
