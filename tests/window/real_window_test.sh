#!/usr/bin/env bash
# Starts the built program under its own Xvfb, checks the real window's size and size hints, its
# place in the middle of the screen and its X11 class, clicks 7 + 3 = at the buttons' centres,
# reads the display back through the clipboard and closes the window as a window manager would.
set -euo pipefail
zifferlo=$1
close_window=$2

work=$(mktemp -d)
xvfb=""
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# -displayfd lets the server pick a free display and tell us which.
screen_width=1024
screen_height=768
Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp \
  3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
# RESOURCE_NAME would replace the instance name in WM_CLASS.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY RESOURCE_NAME

"$zifferlo" 2>"$work/zifferlo.log" &
app=$!
windows=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zifferlo$') ||
  fail "no window named Zifferlo appeared"
window=${windows%%$'\n'*}

info=$(xwininfo -id "$window")
grep -q 'Width: 177$' <<<"$info" || fail "width is not 177: $info"
grep -q 'Height: 161$' <<<"$info" || fail "height is not 161: $info"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q 'minimum size: 177 by 161' <<<"$hints" || fail "no fixed minimum size: $hints"
grep -q 'maximum size: 177 by 161' <<<"$hints" || fail "no fixed maximum size: $hints"

# With no window manager on this server there is no frame: the client area stands where the
# program put its window, and it is centred when the margins on either side differ by at most the
# odd pixel.
field() { sed -n "s/^ *$1: *\(-\?[0-9]\+\)$/\1/p" <<<"$info"; }
left=$(field 'Absolute upper-left X')
top=$(field 'Absolute upper-left Y')
[ -n "$left" ] || fail "no position: $info"
[ -n "$top" ] || fail "no position: $info"
right=$((screen_width - left - 177))
bottom=$((screen_height - top - 161))
at_most_one_apart() { [ $(($1 - $2)) -ge -1 ] && [ $(($1 - $2)) -le 1 ]; }
at_most_one_apart "$left" "$right" ||
  fail "not centred across: $left pixels on the left, $right on the right"
at_most_one_apart "$top" "$bottom" || fail "not centred down: $top pixels above, $bottom below"

# The instance name is the program's file name, the class its application name.
class=$(xprop -id "$window" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "zifferlo", "Zifferlo"' ] || fail "wrong class: $class"

click() { xdotool mousemove --sync --window "$window" "$1" "$2" click 1; }
click 20 44    # 7
click 124 108  # +
click 84 108   # 3
click 140 144  # =

click 60 9     # the display
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+a ctrl+c
shown=""
for _ in $(seq 50); do
  shown=$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)
  [ "$shown" = " 10" ] && break
  sleep 0.1
done
[ "$shown" = " 10" ] || fail "the display reads '$shown', not ' 10'"

"$close_window" "$window"
status=0
timeout 10 tail --pid="$app" -f /dev/null || fail "the program did not end when its window was closed"
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/zifferlo.log")"
echo "real window: 177 x 161, fixed, at $left,$top; class zifferlo/Zifferlo; 7 + 3 = shows ' 10';" \
  "closed with status 0"
