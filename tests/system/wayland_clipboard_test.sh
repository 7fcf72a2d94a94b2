#!/usr/bin/env bash
# Pastes another program's Wayland clipboard into the real window under a headless sway (which
# has a seat, given a keyboard by wtype and a pointer by wl_script_pointer, and serves every offer
# it makes): wl-copy's "42" and 100 MB, the scripted owners that close the pipe at once, never
# write, or write a byte every 0.9 s, and the primary selection by a middle click. Each paste is
# typed as Escape, Ctrl+V, 7, and the shown value is read back by Ctrl+C and wl-paste. How long
# the window took is read from its own Wayland log: from the key's or button's arrival to the
# window's next frame, which it can draw only once the paste is done. Exits 77 (skipped) where
# sway, wtype or wl-clipboard are missing or sway cannot start.
set -euo pipefail
zifferlo=$1
script_owner=$2
script_pointer=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
# Run by sway_session.sh, which skips where sway or wtype are missing.
for tool in wl-copy wl-paste; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
# shellcheck source=tests/support/await.sh
source "$(dirname "$0")/../support/await.sh"
# Copies write the locale's decimal separator: this test reads them with a point.
export LC_ALL=C.UTF-8

work=$(mktemp -d)
pointer_pid=""
app=""
owner=""
cleanup() {
  exec 8>&- 2>/dev/null || true
  for pid in $owner $app $pointer_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The session's keyboard stays on the seat as long as the test runs, so that the window keeps its
# own while each wtype below types. A pointer, told what to do through a pipe.
mkfifo "$work/pointer.in"
"$script_pointer" <"$work/pointer.in" >"$work/pointer.out" 2>&1 &
pointer_pid=$!
exec 8>"$work/pointer.in"
await grep -q '^ready' "$work/pointer.out" || fail "the pointer did not start: $(cat "$work/pointer.out")"

log=$work/zifferlo.log
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$zifferlo" >"$log" 2>&1 &
app=$!
# shellcheck source=tests/support/wayland_log.sh
source "$(dirname "$0")/../support/wayland_log.sh"
await focused || fail "the window never had the keyboard"

# The session's keyboard and sway's seat: wtype types, every client reaches sway.
type_paste() { wtype -k Escape -M ctrl v -m ctrl 7; }
type_copy() { wtype -M ctrl c -m ctrl; }
client() { "$@"; }
# shellcheck source=tests/support/wayland_paste.sh
source "$(dirname "$0")/../support/wayland_paste.sh"
# shellcheck source=tests/support/wayland_paste_rows.sh
source "$(dirname "$0")/../support/wayland_paste_rows.sh"

# The line of the log, after line $1, at which Ctrl is first pressed.
ctrl_pressed() {
  tail -n +"$(($1 + 1))" "$log" | awk -v from="$1" '/wl_keyboard@[0-9]+\.modifiers\([0-9]+, 4,/ { print from + NR; exit }'
}

wl_copy_row

# An owner that closes the pipe at once, unwritten: nothing to paste, and no wait.
take close
paste
within "an owner that closes the pipe at once" 500
expect "an owner that closes the pipe at once" "7" "$(shown)"
echo "closed at once: refused, answered in $took ms"

# An owner that never writes: refused after the second it gets, and at once the next time,
# without being asked again. wtype's keyboard is new to the compositor each time, which then gives
# the window the keyboard anew, and with it a new offer: the second paste is typed in the same go.
take never
from=$(lines)
wtype -k Escape -M ctrl v -m ctrl 7 -k Escape -M ctrl v -m ctrl 7
answered() { took=$(answer_ms "$from"); [ -n "$took" ]; }
await answered || fail "the window did not answer the paste within $patience s"
within "an owner that never writes" 1600
first=$took
second_paste() { from=$(ctrl_pressed "$from"); [ -n "$from" ]; }
second_paste || fail "no second Ctrl+V in the log"
await answered || fail "the window did not answer the second paste within $patience s"
within "an owner that never wrote, the next time" 700
expect "an owner asked once" "1" "$(asked)"
# The pipe is let go of after a second's silence.
await grep -q '^owner: let go' "$work/owner.out" || fail "the window kept the silent owner's pipe"
expect "an owner that never writes" "7" "$(shown)"
echo "never writes: refused after $first ms, the next time after $took ms, asked once"

trickle_row
closed_first_rows

# A flood of selections while nobody pastes, 10,000 in 10 s: taken in as they come, every
# offer let go of as the next one comes, so the memory stays where it was; the paste after
# it is answered at once, with the last one's text.
take flood 10000
rss_before=$(status VmRSS)
await grep -q '^owner: flooded' "$work/owner.out" || fail "the owner did not end its flood"
rss_after=$(status VmRSS)
paste
within "a paste after a flood" 500
expect "a paste after a flood" "97" "$(shown)"
echo "a flood of 10,000 selections: memory ${rss_before} kB before, ${rss_after} kB after; the next paste answered in $took ms"
[ $((rss_after - rss_before)) -le 4000 ] ||
  fail "a flood of 10,000 selections: the memory grew from $rss_before kB to $rss_after kB"

# The primary selection, pasted by a middle click on the display. The pointer goes first to the
# middle of the screen, where sway puts the window, which tells where in the window that is.
pointer() {
  local told
  told=$(grep -c '^done' "$work/pointer.out" || true)
  echo "$*" >&8
  pointer_done() { [ "$(grep -c '^done' "$work/pointer.out" || true)" -gt "$told" ]; }
  await pointer_done || fail "the pointer did not $*"
}
from=$(lines)
pointer at 640 360 1280 720
entered=""
pointer_in() {
  entered=$(tail -n +"$((from + 1))" "$log" |
    sed -n "s/.*wl_pointer@[0-9]*\.enter([0-9]*, $surface, \([0-9.]*\), \([0-9.]*\)).*/\1 \2/p" | head -n 1)
  [ -n "$entered" ]
}
await pointer_in || fail "the pointer never came into the window"
read -r inside_x inside_y <<<"$entered"
# The display's middle, 88 by 9 pixels into the window.
pointer at "$(awk -v at="$inside_x" 'BEGIN { printf "%d", 640 - at + 88 + 0.5 }')" \
  "$(awk -v at="$inside_y" 'BEGIN { printf "%d", 360 - at + 9 + 0.5 }')" 1280 720
# middle_click: gives in $took the milliseconds from the button's arrival to the next frame.
middle_click() {
  local from
  from=$(lines)
  pointer middle
  clicked() {
    took=$(tail -n +"$((from + 1))" "$log" | awk -v surface="$surface" '
      function ms(line) { return substr(line, 2, index(line, "]") - 2) + 0 }
      !pressed && /wl_pointer@[0-9]+\.button\([0-9]+, [0-9]+, 274, 1\)/ { pressed = ms($0); next }
      pressed && index($0, "-> " surface ".commit()") { printf "%d\n", ms($0) - pressed + 0.5; exit }')
    [ -n "$took" ]
  }
  await clicked || fail "the window did not answer the middle click within $patience s"
}
take_primary() {
  local from
  from=$(lines)
  [ -z "$owner" ] || kill "$owner" 2>/dev/null || true
  "$script_owner" --primary "$@" >"$work/owner.out" 2>&1 &
  owner=$!
  await grep -q '^owner: set' "$work/owner.out" || fail "the owner ($*) did not take the primary selection"
  primary_told() {
    tail -n +"$((from + 1))" "$log" |
      grep -qE 'zwp_primary_selection_device_v1@[0-9]+\.selection\(zwp_primary_selection_offer_v1@'
  }
  await primary_told || fail "the window did not hear of the owner's ($*) primary selection"
}
take_primary text 43
middle_click
expect "the primary selection's 43" "43" "$(shown)"
echo "primary selection \"43\": pasted, answered in $took ms"
# Three clicks at once on an owner that never writes: the second paste starts when the first one
# is done and the third when the second is, each with the reader's question to the compositor.
take_primary never
from=$(lines)
pointer middle 3
three_asked() {
  tail -n +"$((from + 1))" "$log" | grep -- '-> wl_display@1\.sync(' | head -n 3 >"$work/syncs"
  [ "$(wc -l <"$work/syncs")" -eq 3 ]
}
await three_asked || fail "the window's reader did not ask the compositor three times within $patience s"
gaps=$(awk '{ at = substr($0, 2, index($0, "]") - 2) + 0 } NR > 1 { printf "%d ", at - last + 0.5 } { last = at }' "$work/syncs")
read -r first took <<<"$gaps"
within "a primary selection that never wrote, the next time" 700
second=$took
took=$first
within "a primary selection that never writes" 1600
expect "a primary selection's owner asked once" "1" "$(asked)"
took=$second
echo "primary selection that never writes: refused after $first ms, the next time after $took ms"

# 100 MB: refused, read no further than the bound, the rest thrown away as it comes; the
# window's memory is back where it was, and it never held the text.
rss_before=$(status VmRSS)
peak_before=$(status VmHWM)
from=$(lines)
head -c 100000000 /dev/zero | tr '\0' 5 | wl-copy --foreground --paste-once &
copier=$!
await new_selection "$from" || fail "the window did not hear of wl-copy's 100 MB"
paste
expect "100 MB" "7" "$(shown)"
# wl-copy ends once its one paste is written to the end.
timeout "$patience" tail --pid="$copier" -f /dev/null || fail "wl-copy's 100 MB were not taken"
rss_after=$(status VmRSS)
peak_after=$(status VmHWM)
[ -n "$rss_before" ] && [ -n "$peak_after" ] || fail "no memory figures in /proc/$app/status"
echo "100 MB: refused, answered in $took ms; memory ${rss_before} kB before, peak ${peak_after} kB (${peak_before} kB before), ${rss_after} kB after"
[ $((peak_after - peak_before)) -le 5000 ] ||
  fail "100 MB: the peak grew from $peak_before kB to $peak_after kB"
[ $((rss_after - rss_before)) -le 5000 ] ||
  fail "100 MB: the memory grew from $rss_before kB to $rss_after kB"

# The compositor's end ends the window with status 1 and a line of its own.
kill "$COMPOSITOR_PID"
ended=0
wait "$app" || ended=$?
app=""
expect "the window's status when the compositor ended" 1 "$ended"
grep -qxF "zifferlo: lost the connection to the Wayland display \"$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY\"" "$log" ||
  fail "the window's line when the compositor ended: $(grep -v '^\[' "$log" | tail -n 3)"
echo "the compositor's end: status 1, and the window said so"
echo "wayland clipboard: wl-copy, closed at once, never writes, a byte every 0.9 s, closed at once then a trickle or 1 GB, a flood, the primary selection, 100 MB, the compositor's end"
