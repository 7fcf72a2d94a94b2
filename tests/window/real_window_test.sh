#!/usr/bin/env bash
# Starts the built program under its own Xvfb, checks the real window's size and size hints, its
# place in the middle of the screen and its X11 class, clicks 7 + 3 = at the buttons' centres,
# reads the display back through the clipboard, types with Backspace, copies and pastes through
# the clipboard and the primary selection, and closes the window as a window manager would.
set -euo pipefail
zifferlo=$1
close_window=$2
silent_owner=$3

source "$(dirname "$0")/xvfb.sh"

work=$(mktemp -d)
app=""
owner=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$owner" ] && kill "$owner" 2>/dev/null || true
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

screen_width=1024
screen_height=768
start_xvfb "${screen_width}x${screen_height}"
# RESOURCE_NAME would replace the instance name in WM_CLASS.
unset RESOURCE_NAME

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

# Waits until the clipboard holds the text expected, asking at most $asking seconds each time.
asking=2
expect_clipboard() {
  local held=""
  for _ in $(seq 50); do
    held=$(timeout "$asking" xclip -o -selection clipboard 2>/dev/null || true)
    [ "$held" = "$1" ] && return 0
    sleep 0.1
  done
  fail "$2: the clipboard holds '$held', not '$1'"
}
# Offers a text as another program would; xclip serves it until someone else takes it over.
offer() { printf '%s' "$2" | xclip -i -selection "$1" >/dev/null 2>&1; }

click 60 9     # the display
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+a ctrl+c
expect_clipboard " 10" "the display selected and copied"

# Clicking into the display drops the selection: Ctrl+C then copies the value as a plain number.
# (Each click goes somewhere new: xdotool waits in vain for a pointer to move where it already is.)
click 70 9
xdotool key --clearmodifiers 1 2 3 BackSpace ctrl+c
expect_clipboard "12" "1 2 3 Backspace"
offer clipboard "-2,5"
xdotool key --clearmodifiers plus ctrl+v Return ctrl+c
expect_clipboard "9.5" "12 + pasted -2,5 ="
offer primary "4"
xdotool key --clearmodifiers asterisk
xdotool mousemove --sync --window "$window" 80 9 click 2
xdotool key --clearmodifiers Return ctrl+c
expect_clipboard "38" "9.5 × the primary selection 4 ="

# A selection far too long to hold a number is refused unread: the window answers at once, and
# the program that offers it goes on serving it whole.
head -c 100000000 /dev/zero | tr '\0' 1 | xclip -i -selection primary >/dev/null 2>&1
started=$(date +%s%N)
xdotool mousemove --sync --window "$window" 90 9 click 2
xdotool key --clearmodifiers 7 ctrl+c
expect_clipboard "7" "100 MB in the primary selection pasted, then 7"
waited=$((($(date +%s%N) - started) / 1000000))
[ "$waited" -lt 1000 ] || fail "a paste of 100 MB held up the window for $waited ms"
# xclip drops a request that comes while it is still sending the pieces, so ask until it answers.
served=""
for _ in $(seq 30); do
  served=$(timeout 1 xclip -o -selection primary -t TARGETS 2>/dev/null || true)
  [ -n "$served" ] && break
done
grep -q STRING <<<"$served" || fail "after the paste nobody serves the primary selection any more"

# A program that holds the clipboard but never answers holds the window up for a second at most.
"$silent_owner" >"$work/owner" &
owner=$!
for _ in $(seq 100); do [ -s "$work/owner" ] && break; sleep 0.05; done
[ -s "$work/owner" ] || fail "the silent owner did not take the clipboard"
started=$(date +%s%N)
xdotool key --clearmodifiers ctrl+v 8 ctrl+c
# The silent owner keeps xclip waiting too, until Zifferlo has copied.
asking=0.2
expect_clipboard "78" "a paste the clipboard's owner never answers, then 8"
hung=$((($(date +%s%N) - started) / 1000000))
[ "$hung" -lt 1800 ] || fail "a paste nobody answers held up the window for $hung ms"

"$close_window" "$window"
status=0
timeout 10 tail --pid="$app" -f /dev/null || fail "the program did not end when its window was closed"
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/zifferlo.log")"
echo "real window: 177 x 161, fixed, at $left,$top; class zifferlo/Zifferlo; 7 + 3 = shows ' 10';" \
  "Backspace, copy and paste work, a huge clipboard took $waited ms, a silent one $hung ms;" \
  "closed with status 0"
