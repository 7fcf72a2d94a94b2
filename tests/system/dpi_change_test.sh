#!/usr/bin/env bash
# The desktop's resolution changed while the window runs, as GNOME's settings daemon changes it:
# Xft/DPI in the XSETTINGS of xsettingsd, 96 to 144 dots an inch and back. Each time the window
# is as large as a window started then, to the pixel, and shows what such a window shows, pixel
# for pixel; its top-left corner stays where it was. The fonts are those of the fontconfig file
# given, a face of its own.
set -euo pipefail
zifferlo=$1
export FONTCONFIG_FILE=$2

# shellcheck source=tests/support/xvfb.sh
source "$(dirname "$0")/../support/xvfb.sh"

work=$(mktemp -d)
app=""
settings=""
stop_app() {
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null || true
  app=""
}
stop() {
  stop_app
  [ -n "$settings" ] && kill "$settings" 2>/dev/null && wait "$settings" 2>/dev/null || true
  settings=""
  stop_xvfb
}
trap 'stop; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

loads() { grep -c 'Loaded' "$work/xsettingsd.log" || true; }
# Xft/DPI is in 1024ths of a dot an inch.
write_dpi() { echo "Xft/DPI $(($1 * 1024))" >"$work/xsettingsd.conf"; }
loaded_since() { [ "$(loads)" -gt "$1" ]; }
set_dpi() {
  local before
  before=$(loads)
  write_dpi "$1"
  kill -HUP "$settings"
  await loaded_since "$before" || fail "xsettingsd did not load Xft/DPI $1: $(cat "$work/xsettingsd.log")"
}

window=""
start_app() {
  "$zifferlo" 2>"$work/zifferlo.log" &
  app=$!
  window=$(timeout "$patience" xdotool search --sync --onlyvisible --name '^Zifferlo$') ||
    fail "no window named Zifferlo appeared: $(cat "$work/zifferlo.log")"
  window=${window%%$'\n'*}
}
# WIDTHxHEIGHT+X+Y of the window on the screen.
geometry() {
  xwininfo -id "$window" | awk -F: '
    /Absolute upper-left X/ {x = $2 + 0} /Absolute upper-left Y/ {y = $2 + 0}
    /Width:/ {w = $2 + 0} /Height:/ {h = $2 + 0}
    END {print w "x" h "+" x "+" y}'
}
size() { local g; g=$(geometry); echo "${g%%+*}"; }
# The window's pixels: its xwd dump after the header and the colours, which name the window and
# its place.
dump_pixels() {
  xwd -silent -id "$window" >"$work/window.xwd" || return 1
  local header colours
  header=$(od -An -tu4 --endian=big -j0 -N4 "$work/window.xwd" | tr -d ' ')
  colours=$(od -An -tu4 --endian=big -j76 -N4 "$work/window.xwd" | tr -d ' ')
  tail -c +$((header + colours * 12 + 1)) "$work/window.xwd"
}
pixels() { dump_pixels | sha256sum | cut -d' ' -f1; }
# Painted, and as it was a moment before: a window just shown may not be painted yet, and shows
# one colour or none until it is.
painted_now=""
painted() {
  local now
  [ "$(dump_pixels | od -An -tx1 -v | tr -s ' ' '\n' | sort -u | wc -l)" -gt 8 ] || return 1
  now=$(pixels)
  [ "$now" = "$painted_now" ] && return 0
  painted_now=$now
  return 1
}
size_is() { [ "$(size)" = "$1" ]; }
pixels_are() { [ "$(pixels)" = "$1" ]; }

start_xvfb 1024x768
write_dpi 96
xsettingsd -c "$work/xsettingsd.conf" 2>"$work/xsettingsd.log" &
settings=$!
await grep -q 'Took ownership' "$work/xsettingsd.log" ||
  fail "xsettingsd took no ownership of the settings: $(cat "$work/xsettingsd.log")"

# The windows started at each resolution, to compare with.
declare -A fresh_size fresh_pixels
for dpi in 144 96; do
  set_dpi "$dpi"
  start_app
  painted_now=""
  await painted || fail "started at $dpi dpi, the window was never painted"
  fresh_size[$dpi]=$(size)
  fresh_pixels[$dpi]=$painted_now
  echo "started at $dpi dpi: ${fresh_size[$dpi]}"
  stop_app
done
[ "${fresh_size[96]}" = 177x161 ] || fail "started at 96 dpi, the window is ${fresh_size[96]}, not 177x161"
# At half as many dots again, the window is half as large again, to a pixel.
read -r w96 h96 <<<"${fresh_size[96]/x/ }"
read -r w144 h144 <<<"${fresh_size[144]/x/ }"
for pair in "$w96 $w144" "$h96 $h144"; do
  read -r at96 at144 <<<"$pair"
  off=$((at144 * 2 - at96 * 3))
  if [ "$off" -lt -2 ] || [ "$off" -gt 2 ]; then
    fail "started at 144 dpi the window is ${fresh_size[144]}, not 1.5 times ${fresh_size[96]}"
  fi
done

start_app
corner=$(geometry)
corner=${corner#*+}
for dpi in 144 96 144 96; do
  set_dpi "$dpi"
  await size_is "${fresh_size[$dpi]}" ||
    fail "at $dpi dpi the window stays $(size), started then it is ${fresh_size[$dpi]}"
  await pixels_are "${fresh_pixels[$dpi]}" ||
    fail "at $dpi dpi the window does not show what a window started then shows"
  now=$(geometry)
  [ "${now#*+}" = "$corner" ] || fail "at $dpi dpi the window moved from $corner to ${now#*+}"
  echo "changed to $dpi dpi: $(geometry)"
done
