#!/usr/bin/env bash
# Starts the built program under its own Xvfb, checks the real window's size and size hints, its
# place in the middle of the screen and its X11 class, clicks 7 + 3 = at the buttons' centres,
# reads the display back through the clipboard, types with Backspace, copies and pastes through
# the clipboard and the primary selection, pastes from owners that serve the clipboard well and
# badly, closes the window as a window manager would, and ends the X server under a paste.
# The times it checks are those the X server told its own clients of, each on the steady clock
# as it happened: the scripted owner's requests and its losing the clipboard, the watcher's windows
# shown and gone. A loaded machine delays this script's polling and the start of xdotool and xclip
# by seconds, which these times leave out.
set -euo pipefail
zifferlo=$1
close_window=$2
script_owner=$3
window_watch=$4
# Copies write the locale's decimal separator: this test reads them with a point.
export LC_ALL=C.UTF-8

source "$(dirname "$0")/../support/xvfb.sh"

work=$(mktemp -d)
app=""
owner=""
primary_owner=""
watch=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$owner" ] && kill "$owner" 2>/dev/null || true
  [ -n "$primary_owner" ] && kill "$primary_owner" 2>/dev/null || true
  [ -n "$watch" ] && kill "$watch" 2>/dev/null || true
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

"$window_watch" >"$work/windows" 2>/dev/null &
watch=$!
await grep -q '^watching ' "$work/windows" || fail "the window watcher did not start"

"$zifferlo" 2>"$work/zifferlo.log" &
app=$!
windows=$(timeout "$patience" xdotool search --sync --onlyvisible --name '^Zifferlo$') ||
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

# Waits until the clipboard holds the text expected, asking again when an owner keeps xclip
# waiting.
held=""
clipboard_holds() {
  held=$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)
  [ "$held" = "$1" ]
}
expect_clipboard() {
  await clipboard_holds "$1" || fail "$2: the clipboard holds '$held', not '$1'"
}
# Offers a text as another program would; xclip serves it until someone else takes it over.
offer() { printf '%s' "$2" | xclip -i -selection "$1" >/dev/null 2>&1; }

click 60 9     # the display
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+a ctrl+c
# The whole value selected goes out as the plain number, as other programs read it.
expect_clipboard "10" "the display selected and copied"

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

# The owner's file is emptied here, before the owner starts: on a loaded machine the new process
# may open it only after this script has read it, and the last owner's lines must not count.
start_owner() {
  : >"$work/owner"
  "$script_owner" "$@" >>"$work/owner" 2>>"$work/owner.log" &
  owner=$!
  await grep -q '^owner ' "$work/owner" || fail "the scripted owner ($1) did not take the clipboard"
}
stop_owner() {
  kill "$owner" 2>/dev/null || true
  wait "$owner" 2>/dev/null || true
  owner=""
}
await_owner_line() {
  await grep -q "^$1 " "$work/owner" || fail "$2: the owner never said '$1': $(cat "$work/owner")"
}
# The time on the first line of the owner's, or of the watcher's ($3), that starts with $1, names
# the window $2 when given and comes at the time $4 or later when given (the X server gives a
# window's id to another window once it is gone).
time_of() {
  awk -v what="$1" -v window="${2:-}" -v since="${4:-0}" \
    '$1 == what && (window == "" || $2 == window) && $NF >= since { print $NF; exit }' \
    "${3:-$work/owner}"
}
said() { [ -n "$(time_of "$@")" ]; }
# The owner's time between its first lines that start with $1 and $2, in milliseconds.
owner_span() { echo $(($(time_of "$2") - $(time_of "$1"))); }

# A selection far too long to hold a number is refused unread: the window answers at once, and
# the program that offers it goes on serving it whole. The window's answer is timed by the
# scripted owner of the clipboard: from a paste of its "7" just before, to the copy just after.
head -c 100000000 /dev/zero | tr '\0' 1 | xclip -i -selection primary >/dev/null 2>&1
start_owner text 7
xdotool key --clearmodifiers Escape ctrl+v mousemove --window "$window" 90 9 click 2 \
  key --clearmodifiers ctrl+c
await_owner_line lost "7 pasted, then 100 MB from the primary selection, copied"
expect_clipboard "7" "7 pasted, then 100 MB from the primary selection, copied"
waited=$(owner_span request lost)
[ "$waited" -lt 1000 ] || fail "a paste of 100 MB held up the window for $waited ms"
stop_owner
# xclip drops a request that comes while it is still sending the pieces, so ask until it answers.
serves_primary() {
  timeout 2 xclip -o -selection primary -t TARGETS 2>/dev/null | grep -q STRING
}
await serves_primary || fail "after the paste nobody serves the primary selection any more"

# A program that holds the clipboard but never answers holds the window up for a second at most:
# from its request to its losing the clipboard to the copy after.
start_owner silent
xdotool key --clearmodifiers ctrl+v 8 ctrl+c
await_owner_line lost "a paste the clipboard's owner never answers, then 8"
expect_clipboard "78" "a paste the clipboard's owner never answers, then 8"
hung=$(owner_span request lost)
[ "$hung" -lt 1800 ] || fail "a paste nobody answers held up the window for $hung ms"
stop_owner

threads() { find "/proc/$app/task" -mindepth 1 -maxdepth 1 | wc -l; }
connections() { find "/proc/$app/fd" -lname 'socket:*' | wc -l; }
# The first start in a new home works out the fonts of the next ones on a thread of its own,
# which ends by itself: the count starts once it has.
fonts_worked_out() { ! cat "/proc/$app/task/"*/comm 2>/dev/null | grep -qx zifferlo-fonts; }
await fonts_worked_out || fail "the program still works out its fonts after $patience s"
start_threads=$(threads)
start_connections=$(connections)
at_start() { [ "$(threads)" -eq "$start_threads" ] && [ "$(connections)" -eq "$start_connections" ]; }
# Waits until the program has no thread and no connection more than at the start.
expect_back_to_start() {
  await at_start ||
    fail "$1: $(threads) threads and $(connections) sockets, not $start_threads and $start_connections"
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# A paste of what a scripted owner serves, after "7": the value shown, copied. The paste lasts
# from the owner's first request to the end of the window the program asked with, as the watcher
# saw it go.
paste_case() {
  local name=$1 expected=$2
  shift 2
  start_owner "$@"
  xdotool key --clearmodifiers Escape 7 ctrl+v ctrl+c
  expect_clipboard "$expected" "$name"
  grep -q '^request time=[1-9]' "$work/owner" || fail "$name: asked without the key's time"
  local requestor asked
  requestor=$(awk '$1 == "request" { sub("window=", "", $3); print $3; exit }' "$work/owner")
  asked=$(time_of request)
  await said destroy "$requestor" "$work/windows" "$asked" ||
    fail "$name: the window the program asked with, $requestor, stays"
  local took=$(($(time_of destroy "$requestor" "$work/windows" "$asked") - asked))
  [ "$took" -lt 1500 ] || fail "$name: the paste took $took ms"
  [ "$took" -le "$longest_paste" ] || longest_paste=$took
  stop_owner
}
longest_paste=0
blanks=$(printf '%999s' '')
paste_case "a UTF-8 text" "-42" text $'\u221242'
paste_case "UTF8_STRING refused, then a Latin-1 STRING" "1234.5" latin1 $'1\xa0234,5'
paste_case "only TEXT served, as a Latin-1 STRING" "1234.5" text-only $'1\xa0234,5'
paste_case "an answer naming a property never set" "7" noproperty
paste_case "an answer in 16-bit units" "7" format16 "4242"
paste_case "a text ending in a NUL byte" "42" nul "42"
paste_case "a short text piece by piece" "1234.5" incr "1 234,5" 3
paste_case "exactly 1,000 characters piece by piece" "5" incr "${blanks}5" 100
paste_case "1,001 characters piece by piece" "7" incr "${blanks} 5" 100
paste_case "exactly 1,000 characters" "5" text "${blanks}5"
paste_case "1,001 characters" "7" text "${blanks} 5"
paste_case "the owner ending after the first piece" "7" incr-die "123456" 2
paste_case "pieces in 16-bit units" "7" incr16 "4242" 2
paste_case "a refusal of an older time and a notice for another target first" "42" stale 42

# A long text piece by piece is refused at once and drained to its end, on no thread of its own.
# (The owner goes on sending once the copy took it the clipboard.)
start_owner incr "$(head -c 100000 /dev/zero | tr '\0' 1)" 4000
xdotool key --clearmodifiers Escape 7 ctrl+v ctrl+c
await_owner_line lost "100,000 characters piece by piece"
expect_clipboard "7" "100,000 characters piece by piece"
long_incr=$(owner_span request lost)
[ "$long_incr" -lt 1000 ] || fail "a long text piece by piece held up the window for $long_incr ms"
await_owner_line "done" "100,000 characters piece by piece"
expect_back_to_start "after a long text piece by piece"
stop_owner

# While an owner keeps sending, the drain runs on the window's thread and its own connection;
# the owner's end ends it.
start_owner incr-slow 1000 20
xdotool key --clearmodifiers Escape 7 ctrl+v
await_owner_line taken "an endless text piece by piece"
[ "$(threads)" -eq "$start_threads" ] || fail "a drain runs $(threads) threads, not $start_threads"
[ "$(connections)" -eq $((start_connections + 1)) ] ||
  fail "a drain holds $(connections) sockets, not $((start_connections + 1))"
stop_owner
expect_back_to_start "after the owner died while sending"

# An owner that announces a text piece by piece and then stalls is let go within two seconds.
# (The copy comes after: it takes the clipboard, and the owner ends then.)
start_owner incr-stall 100
xdotool key --clearmodifiers Escape 7 ctrl+v
await_owner_line gone "a stalled text piece by piece"
stalled=$(owner_span announced gone)
[ "$stalled" -lt 2800 ] || fail "a stalled text piece by piece was let go after $stalled ms"
xdotool key --clearmodifiers ctrl+c
expect_clipboard "7" "a stalled text piece by piece"
stop_owner

# A program that never answers is waited for once, not at every paste.
start_owner silent
xdotool key --clearmodifiers Escape 7 ctrl+v ctrl+v ctrl+v ctrl+c
await_owner_line lost "three pastes nobody answers"
expect_clipboard "7" "three pastes nobody answers"
asked=$(grep -c '^request' "$work/owner")
[ "$asked" -eq 1 ] || fail "three pastes nobody answers asked $asked times, not once"
silent_three=$(owner_span request lost)
[ "$silent_three" -lt 1700 ] || fail "three pastes nobody answers took $silent_three ms"
stop_owner

# 300 quick pastes from an owner that stalls piece by piece leave the X server room for other
# programs and the program as it started.
start_owner incr-stall 10000000
started=$(now_ms)
# shellcheck disable=SC2046
xdotool key --clearmodifiers --delay 2 Escape 7 $(yes ctrl+v | head -300)
quick=$(($(now_ms) - started))
timeout "$patience" xprop -root >/dev/null ||
  fail "after 300 quick pastes no new program reaches the X server"
expect_back_to_start "after 300 quick pastes"
requests=$(grep -c '^request' "$work/owner")
xdotool key --clearmodifiers ctrl+c
expect_clipboard "7" "300 quick pastes"
stop_owner

# A second scripted owner, of the primary selection, beside the first; its lines in
# $work/primary.
start_primary_owner() {
  : >"$work/primary"
  "$script_owner" --primary "$@" >>"$work/primary" 2>>"$work/owner.log" &
  primary_owner=$!
  await grep -q '^owner ' "$work/primary" ||
    fail "the scripted owner ($1) did not take the primary selection"
}
stop_primary_owner() {
  kill "$primary_owner" 2>/dev/null || true
  wait "$primary_owner" 2>/dev/null || true
  primary_owner=""
}
# The requests in an owner's file that Zifferlo made: it asks with a time of the X server, never
# with CurrentTime (0), as others on this server at times do while the window waits.
zifferlo_requests() { grep -c '^request time=[1-9]' "$1"; }
middle_click() { xdotool mousemove --sync --window "$window" "$1" 9 click 2; }

# A late answer to the paste before, into that paste's property on this paste's window, is not
# taken for this one's: the second paste shows the owner's text, not the late "99".
start_owner late 42
xdotool key --clearmodifiers Escape 7 ctrl+v ctrl+v ctrl+c
expect_clipboard "42" "a late answer to the paste before"
stop_owner

# Two owners that never answer, of the clipboard and of the primary selection: each is waited
# for once, however the pastes alternate.
start_owner silent
start_primary_owner silent
xdotool key --clearmodifiers Escape 7 ctrl+v
middle_click 110
xdotool key --clearmodifiers ctrl+v
middle_click 120
xdotool key --clearmodifiers ctrl+v
middle_click 130
xdotool key --clearmodifiers ctrl+c
expect_clipboard "7" "two silent owners, pasted from in turn"
asked=$(zifferlo_requests "$work/owner")
[ "$asked" -eq 1 ] || fail "the silent owner of the clipboard was asked $asked times, not once"
asked=$(zifferlo_requests "$work/primary")
[ "$asked" -eq 1 ] || fail "the silent owner of the primary selection was asked $asked times, not once"
stop_owner
stop_primary_owner

# A short text piece by piece on the clipboard is read while the primary selection drains.
start_primary_owner incr-slow 1000 20
xdotool key --clearmodifiers Escape 7
middle_click 140
await grep -q '^taken ' "$work/primary" || fail "the primary selection was not drained"
start_owner incr 43 1
xdotool key --clearmodifiers ctrl+v ctrl+c
expect_clipboard "43" "a short text piece by piece while the primary selection drains"
stop_owner
stop_primary_owner

# An owner that keeps sending is drained for ten seconds, by the owner's clock, and is then
# not asked again.
start_owner incr-slow 1000 20
xdotool key --clearmodifiers Escape 7 ctrl+v
await_owner_line gone "an endless text piece by piece, drained to the cap"
capped=$(owner_span taken gone)
[ "$capped" -ge 9000 ] && [ "$capped" -lt 15000 ] ||
  fail "an endless text piece by piece was drained for $capped ms, not ten seconds"
xdotool key --clearmodifiers ctrl+v ctrl+v ctrl+c
expect_clipboard "7" "pastes after a drain ended at its cap"
asked=$(zifferlo_requests "$work/owner")
[ "$asked" -eq 1 ] || fail "an owner drained to the cap was asked $asked times, not once"
stop_owner

# Every way of pasting asks with a time no older than the owner's hold, which the scripted
# owners, as Qt's own, check: Shift+Insert, the middle click and the menu's "Einfügen" (Ctrl+V
# above); the menu opened before the owner took the clipboard.
start_owner text 41
xdotool key --clearmodifiers Escape 7 shift+Insert ctrl+c
expect_clipboard "41" "Shift+Insert"
stop_owner
start_primary_owner text 44
xdotool key --clearmodifiers Escape 7
middle_click 150
xdotool key --clearmodifiers ctrl+c
expect_clipboard "44" "a middle click"
stop_primary_owner
# The menu is the one window shown besides the window, once the refusals' tooltips are gone.
windows_shown() { [ "$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l)" -eq "$1" ]; }
await windows_shown 1 || fail "a tooltip of the pastes before still stands"
xdotool key --clearmodifiers Escape 7
xdotool mousemove --sync --window "$window" 160 9 click 3
await windows_shown 2 || fail "no context menu"
start_owner text 45
xdotool key --clearmodifiers udiaeresis
await grep -q '^request ' "$work/owner" || fail "the menu's paste asked nothing"
xdotool key --clearmodifiers ctrl+c
expect_clipboard "45" "the menu's Einfügen"
! grep -q '^refused-old' "$work/owner" "$work/primary" || fail "a paste asked with an old time"
stop_owner

# Holding one selection is no reason to read the other one through Qt: with the display's value
# offered as the primary selection, Ctrl+V pastes another program's clipboard, and with the
# clipboard our own, the middle click pastes another program's primary selection.
xdotool key --clearmodifiers Escape 2
xdotool mousemove --sync --window "$window" 170 9 click --repeat 2 1
start_owner text 46
xdotool key --clearmodifiers ctrl+v ctrl+c
expect_clipboard "46" "another program's clipboard while the primary selection is ours"
stop_owner
start_primary_owner text 47
middle_click 15
xdotool key --clearmodifiers ctrl+c
expect_clipboard "47" "another program's primary selection while the clipboard is ours"
stop_primary_owner

# A refused paste shows its tooltip, a window of its own, for about three seconds; a click takes
# it away well before. The watcher times it from its map to its unmap. (The refusals above may
# have left one standing: that one is let go first.)
shown_windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }
only_the_window() { [ "$(shown_windows)" -eq 1 ]; }
await only_the_window || fail "a tooltip of the pastes before still stands"
tooltip=""
shown=""
gone=""
# Waits for the tooltip a refusal ($1) shows, the first window mapped after the watcher's line $2;
# keeps the window in $tooltip and the time of its map in $shown.
tooltip_mapped() {
  local map
  map=$(tail -n +"$(($1 + 1))" "$work/windows" | awk '$1 == "map" { print $2, $3; exit }')
  tooltip=${map% *}
  shown=${map#* }
  [ -n "$map" ]
}
expect_tooltip() {
  await tooltip_mapped "$2" || fail "$1 refused without a tooltip"
}
# Waits for the tooltip to go; keeps the time it stood in $gone.
expect_tooltip_gone() {
  await said unmap "$tooltip" "$work/windows" "$shown" || fail "$1 left the tooltip standing"
  gone=$(($(time_of unmap "$tooltip" "$work/windows" "$shown") - shown))
}
lines() { wc -l <"$work/windows"; }
offer clipboard "abc"
offer primary "abc"
from=$(lines)
xdotool key --clearmodifiers ctrl+v
expect_tooltip "Ctrl+V" "$from"
xdotool mousemove --sync --window "$window" 30 9 click 1
expect_tooltip_gone "a click"
[ "$gone" -lt 2500 ] || fail "the tooltip of Ctrl+V went only after $gone ms, not at the click"
from=$(lines)
xdotool key --clearmodifiers shift+Insert
expect_tooltip "Shift+Insert" "$from"
xdotool mousemove --sync --window "$window" 40 9 click 1
expect_tooltip_gone "a click"
[ "$gone" -lt 2500 ] || fail "the tooltip of Shift+Insert went only after $gone ms, not at the click"
from=$(lines)
xdotool mousemove --sync --window "$window" 100 9 click 2
expect_tooltip "a middle click" "$from"
expect_tooltip_gone "its three seconds"
tooltip_ms=$gone
[ "$tooltip_ms" -ge 2500 ] && [ "$tooltip_ms" -le 4500 ] ||
  fail "the tooltip showed for $tooltip_ms ms"

"$close_window" "$window"
status=0
timeout "$patience" tail --pid="$app" -f /dev/null ||
  fail "the program did not end when its window was closed"
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/zifferlo.log")"
stop_xvfb
wait "$watch" 2>/dev/null || true
watch=""

# The X server ending ends the program with status 1 and one line, every time: under a drain
# (three times, as it was a race), idle, and while a paste waits for an answer: the server ends
# once the owner has seen the drain take a piece, or once it has the paste's request. (With a
# runtime folder, the test's own, Qt has nothing else to say.)
for run in drain1 drain2 drain3 idle wait; do
  start_xvfb "${screen_width}x${screen_height}"
  "$zifferlo" 2>"$work/zifferlo.log" &
  app=$!
  windows=$(timeout "$patience" xdotool search --sync --onlyvisible --name '^Zifferlo$') ||
    fail "run $run: no window named Zifferlo appeared"
  window=${windows%%$'\n'*}
  xdotool mousemove --sync --window "$window" 60 9 click 1
  xdotool windowfocus --sync "$window"
  case $run in
    drain*)
      start_owner incr-slow 1000 10
      xdotool key --clearmodifiers ctrl+v
      await_owner_line taken "run $run"
      ;;
    wait)
      start_owner silent
      xdotool key --clearmodifiers ctrl+v
      await_owner_line request "run $run"
      ;;
  esac
  display=$DISPLAY
  stop_xvfb
  status=0
  timeout "$patience" tail --pid="$app" -f /dev/null ||
    fail "run $run: the program outlived its X server"
  wait "$app" || status=$?
  app=""
  wait "$owner" 2>/dev/null || true
  owner=""
  if [ "$run" = wait ]; then
    # The paste waits a second for the answer; the server must have ended within it.
    await_owner_line disconnected "run $run"
    ended=$(owner_span request disconnected)
    [ "$ended" -lt 1000 ] ||
      fail "run $run: the X server ended $ended ms after the request, not during the wait"
  fi
  [ "$status" -eq 1 ] || fail "run $run: status $status, not 1: $(cat "$work/zifferlo.log")"
  # Qt may first warn of what failed as the server went (its shared memory for painting, say);
  # Zifferlo's own line is the last, and nothing else is said.
  [ "$(tail -n 1 "$work/zifferlo.log")" = "zifferlo: lost the connection to the display \"$display\"" ] &&
    ! head -n -1 "$work/zifferlo.log" | grep -qv '^qt\.qpa\.xcb: ' ||
    fail "run $run: said '$(cat "$work/zifferlo.log")'"
done
echo "real window: 177 x 161, fixed, at $left,$top; class zifferlo/Zifferlo; 7 + 3 = shows ' 10';" \
  "Backspace, copy and paste work, a huge clipboard took $waited ms, a silent one $hung ms;" \
  "scripted pastes at most $longest_paste ms, a long text piece by piece $long_incr ms, a stalled one let go after $stalled ms, three silent" \
  "pastes $silent_three ms, 300 quick pastes $quick ms ($requests asked), a drain capped after $capped ms," \
  "a tooltip $tooltip_ms ms;" \
  "closed with status 0;" \
  "X servers ended under a drain (3 times), idle and under a wait, status 1 each"
