#!/usr/bin/env bash
# Started where no display can be reached, the program exits with status 1 and ends its output
# with one line of its own that names the display it could not open; Qt's own lines before it are
# still printed, and there is no abort, core dump or advice to reinstall.
set -euo pipefail
zifferlo=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# case | environment | our line, whole | one of Qt's lines before it ("" when Qt says nothing)
cases=(
  "no display named|-u DISPLAY -u WAYLAND_DISPLAY|zifferlo: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are empty)|"
  "no X server|-u WAYLAND_DISPLAY DISPLAY=:4711|zifferlo: cannot open the display \":4711\"|qt.qpa.xcb: could not connect to display :4711"
  "no Wayland socket|-u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=no-such-socket XDG_RUNTIME_DIR=$work|zifferlo: cannot open the Wayland display \"$work/no-such-socket\"|qt.qpa.plugin: Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found."
  "no Wayland socket at an absolute path|-u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$work/sockets/no-such-socket XDG_RUNTIME_DIR=$work|zifferlo: cannot open the Wayland display \"$work/sockets/no-such-socket\"|qt.qpa.plugin: Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found."
)

for row in "${cases[@]}"; do
  IFS='|' read -r name environment expected qt_line <<<"$row"
  status=0
  # shellcheck disable=SC2086 # the environment column is a list of env arguments
  output=$(env -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE $environment "$zifferlo" 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 1 ] || fail "$name: status $status, expected 1: $output"
  last=$(tail -n 1 <<<"$output")
  [ "$last" = "$expected" ] || fail "$name: last line '$last', expected '$expected'"
  ours=$(grep -c '^zifferlo' <<<"$output" || true)
  [ "$ours" -eq 1 ] || fail "$name: $ours lines of ours, expected one: $output"
  if [ -n "$qt_line" ]; then
    head -n -1 <<<"$output" | grep -qxF "$qt_line" || fail "$name: Qt's line '$qt_line' is missing: $output"
  else
    [ "$(wc -l <<<"$output")" -eq 1 ] || fail "$name: expected our line alone: $output"
  fi
  ! grep -qi 'reinstall' <<<"$output" || fail "$name: advice to reinstall: $output"
  echo "$name: status 1, '$last'"
done

# A platform or display named on the command line names one, with the environment empty: the
# offscreen platform starts the window, and a display that is not there is named in our line.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 2 "$zifferlo" -platform offscreen \
  >/dev/null 2>"$work/platform" || status=$?
[ "$status" -eq 124 ] || fail "-platform offscreen: status $status, the window did not start: $(cat "$work/platform")"
echo "-platform offscreen: the window started"
status=0
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zifferlo" --display :4711 2>&1 >/dev/null) || status=$?
last=$(tail -n 1 <<<"$output")
[ "$status" -eq 1 ] && [ "$last" = 'zifferlo: cannot open the display ":4711"' ] ||
  fail "--display :4711: status $status, '$last'"
echo "--display :4711: status 1, '$last'"

# Once the start is over, Qt's messages still reach stderr as they are: here the font lookups
# that the first measuring of the display's text makes, after the window's controls are built.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="qt.text.font.match.debug=true" \
  QT_MESSAGE_PATTERN="%{category}: %{message}" timeout 2 "$zifferlo" >/dev/null 2>"$work/started" || status=$?
[ "$status" -eq 124 ] || fail "after the start: status $status, expected 124 (still running): $(cat "$work/started")"
grep -q '^qt\.text\.font\.match: ' "$work/started" || fail "after the start, Qt's messages are lost: $(cat "$work/started")"
! grep -q '^zifferlo' "$work/started" || fail "after the start, a line of ours: $(cat "$work/started")"
echo "after the start: Qt's messages reach stderr"
