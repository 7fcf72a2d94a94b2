#!/usr/bin/env bash
# Under X11 the window's WM_CLASS names the desktop entry's StartupWMClass, so a dock ties the
# window to its launcher, Qt's own -name option still reaches Qt, and the window icon carries
# every size from 16 to 128 pixels, the most Qt hands to X11.
set -euo pipefail
zifferlo=$1
desktop_entry=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

source "$(dirname "$0")/../support/xvfb.sh"

work=$(mktemp -d)
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb 640x480

wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$wm_class" ] || fail "$desktop_entry has no StartupWMClass"

"$zifferlo" -name zifferlo-probe 2>"$work/zifferlo.log" &
app=$!
windows=$(timeout "$patience" xdotool search --sync --onlyvisible --name '^Zifferlo$') ||
  fail "no window named Zifferlo appeared: $(cat "$work/zifferlo.log")"
window=${windows%%$'\n'*}
class=$(xprop -id "$window" WM_CLASS)
[ "$class" = "WM_CLASS(STRING) = \"zifferlo-probe\", \"$wm_class\"" ] ||
  fail "WM_CLASS is $class, StartupWMClass is $wm_class"

sizes=$(xprop -id "$window" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)):.*/\1x\2/p' | tr '\n' ' ')
[ "$sizes" = "16x16 32x32 48x48 64x64 128x128 " ] || fail "window icon sizes: $sizes"
echo "x11: WM_CLASS $class; window icon $sizes"
