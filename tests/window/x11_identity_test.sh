#!/usr/bin/env bash
# Under X11 the window's WM_CLASS names the desktop entry's StartupWMClass, so a dock ties the
# window to its launcher, Qt's own -name option still reaches Qt, and the window icon carries
# every size from 16 to 128 pixels, the most Qt hands to X11.
set -euo pipefail
zifferlo=$1
desktop_entry=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
xvfb=""
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$wm_class" ] || fail "$desktop_entry has no StartupWMClass"

"$zifferlo" -name zifferlo-probe 2>"$work/zifferlo.log" &
app=$!
windows=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zifferlo$') ||
  fail "no window named Zifferlo appeared: $(cat "$work/zifferlo.log")"
window=${windows%%$'\n'*}
class=$(xprop -id "$window" WM_CLASS)
[ "$class" = "WM_CLASS(STRING) = \"zifferlo-probe\", \"$wm_class\"" ] ||
  fail "WM_CLASS is $class, StartupWMClass is $wm_class"

sizes=$(xprop -id "$window" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)):.*/\1x\2/p' | tr '\n' ' ')
[ "$sizes" = "16x16 32x32 48x48 64x64 128x128 " ] || fail "window icon sizes: $sizes"
echo "x11: WM_CLASS $class; window icon $sizes"
