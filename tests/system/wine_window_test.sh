#!/usr/bin/env bash
# The program built for Windows, on Qt's windows platform under Wine, on an Xvfb and in a Wine
# prefix of its own: its window maps at the design's 177 by 161 pixels, clicks on 1 + 2 = show
# " 3", Ctrl+C puts "3" on the clipboard that X11 programs read, a number another program put
# there pastes in, a 100 MiB text a Windows program put there is refused without being copied
# again, and Ctrl+Q ends the program with status 0, having printed no line about DPI awareness:
# Wine 8 knows no per-monitor awareness version 2 and implements no scaling of a window's frame.
#   wine_window_test.sh ZIFFERLO_EXE WINE BUILD_PREFIX DLL_DIR CLIPBOARD_OWNER_EXE
set -euo pipefail
zifferlo=$1
wine=$2
build_prefix=$3
dll_dir=$4
clipboard_owner=$5
# The copy writes the locale's decimal separator: this test reads numbers with a point.
export LC_ALL=C.UTF-8

source "$(dirname "$0")/../support/wine_session.sh"

start_xvfb 1024x768
start_wine_prefix "$build_prefix"

# Qt writes its lines to stderr, as into a console, rather than to the debugger's output.
WINEPATH="Z:${dll_dir//\//\\}" WINEQT_FORCE_STDERR_LOGGING=1 "$wine" "$zifferlo" \
  >"$work/zifferlo.log" 2>&1 &
app=$!
await shown_window || fail "no window named Zifferlo appeared: $(cat "$work/zifferlo.log")"
info=$(xwininfo -id "$window")
grep -q 'Width: 177$' <<<"$info" || fail "width is not 177: $info"
grep -q 'Height: 161$' <<<"$info" || fail "height is not 161: $info"
# A fixed-size window has no resizable frame: Wine tells the X server so in the Motif hints, whose
# functions (the second number) hold the resize bit 0x2 and decorations (the third) the resize
# handles' bit 0x4 only for a frame Windows would let the user drag.
hints=$(xprop -id "$window" _MOTIF_WM_HINTS)
read -r functions decorations < <(sed -n 's/^.* = [^,]*, \([^,]*\), \([^,]*\),.*$/\1 \2/p' <<<"$hints")
[ -n "$functions" ] && [ $((functions & 0x2)) -eq 0 ] && [ $((decorations & 0x4)) -eq 0 ] ||
  fail "the window has a resizable frame: $hints"

held=""
clipboard_holds() {
  held=$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)
  [ "$held" = "$1" ]
}
expect_clipboard() {
  await clipboard_holds "$1" || fail "$2: the clipboard holds '$held', not '$1'"
}

click() { xdotool mousemove --sync --window "$window" "$1" "$2" click 1; }
click 20 108   # 1
click 124 108  # +
click 52 108   # 2
click 140 144  # =
# The display's whole text selected goes out as the plain number; its first character alone, as
# it stands: so the display shows " 3".
click 60 9
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+a ctrl+c
expect_clipboard "3" "1 + 2 = shown, selected whole"
xdotool key --clearmodifiers Home shift+Right ctrl+c
expect_clipboard " " "1 + 2 = shown, its first character"
# A click into the display drops the selection: Ctrl+C then copies the value as a plain number.
click 70 9
xdotool key --clearmodifiers ctrl+c
expect_clipboard "3" "1 + 2 = copied"

printf '%s' "-12.5" | xclip -i -selection clipboard >/dev/null 2>&1
xdotool key --clearmodifiers Escape ctrl+v plus 1 Return ctrl+c
expect_clipboard "-11.5" "-12.5 pasted + 1 ="

# 100 MiB as Windows holds a text, two bytes a character. Windows hands every reader a copy of its
# own; the paste refuses it by its size and copies it no further, where Qt's read made two more.
# The read may outlive its second on a busy machine and hold the clipboard open meanwhile: the
# copy is asked again until the clipboard takes it.
peak() {
  local kib
  kib=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB$/\1/p' "/proc/$app/status")
  [ -n "$kib" ] || fail "no peak memory of the program in /proc/$app/status"
  echo "$kib"
}
characters=$((50 * 1024 * 1024))
WINEPATH="Z:${dll_dir//\//\\}" "$wine" "$clipboard_owner" "$characters" ||
  fail "the Windows program could not put its text on the clipboard"
before=$(peak)
pasted=$(date +%s%N)
xdotool key --clearmodifiers Escape ctrl+v plus 1 Return
copied() { xdotool key --clearmodifiers ctrl+c && clipboard_holds "$1"; }
await copied 1 || fail "100 MiB pasted + 1 =: the clipboard holds '${held:0:20}', not '1'"
grown=$((($(peak) - before) / 1024))
allowed=$((2 * characters / 1024 / 1024 + 16))
[ "$grown" -le "$allowed" ] ||
  fail "100 MiB refused: the peak memory grew by $grown MiB, more than the $allowed MiB allowed"
echo "100 MiB refused in $((($(date +%s%N) - pasted) / 1000000)) ms, the peak memory $grown MiB higher"

xdotool key --clearmodifiers ctrl+q
status=0
timeout "$patience" tail --pid="$app" -f /dev/null || fail "Ctrl+Q did not end the program"
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "ended with status $status after Ctrl+Q: $(cat "$work/zifferlo.log")"
if grep -i -E 'dpi|awareness' "$work/zifferlo.log" >&2; then
  fail "the program printed the lines above about DPI awareness"
fi
echo "the window under Wine: 177 by 161, 1 + 2 = 3, copy, paste and Ctrl+Q, no line about DPI"
