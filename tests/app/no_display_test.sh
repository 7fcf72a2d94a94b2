#!/usr/bin/env bash
# Started where no display can be reached, the program exits with status 1 and ends its output
# with one line of its own that names the display it could not open; Qt's own lines before it are
# still printed, and there is no abort, core dump or advice to reinstall.
set -euo pipefail
zifferlo=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=tests/app/started.sh
source "$(dirname "$0")/started.sh"

work=$(mktemp -d)
display=""
cleanup() {
  [ -n "$display" ] && rm -f "/tmp/.X$display-lock"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# A display with no X server: one with no socket, whose lock file this test holds as a server
# holds its own, so that no X server starts on it while the test runs (an X server, Xvfb
# -displayfd too, takes no display whose lock names a running process). The lock is made only
# where there is none (noclobber: O_EXCL), before the sockets are looked for; one whose process
# has gone holds nothing, as the X server reckons too.
listens() { grep -qE "^ *[0-9]+: [0-9A-F]+:$(printf '%04X' $((6000 + $1))) [0-9A-F]+:[0-9A-F]+ 0A " \
  /proc/net/tcp /proc/net/tcp6 2>/dev/null; }
for ((number = 4711; number < 4811; number++)); do
  lock=/tmp/.X$number-lock
  holder=$(tr -d ' \n' 2>/dev/null <"$lock" || true)
  [ -z "$holder" ] || kill -0 "$holder" 2>/dev/null || rm -f "$lock" 2>/dev/null || true
  (set -o noclobber; printf '%10d\n' "$$" >"$lock") 2>/dev/null || continue
  if [ -e "/tmp/.X11-unix/X$number" ] || grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix ||
    listens "$number"; then
    rm -f "$lock"
    continue
  fi
  display=$number
  break
done
[ -n "$display" ] || fail "no display from :4711 to :4810 is free of X servers"

# case | environment | our line, whole | one of Qt's lines before it ("" when Qt says nothing)
cases=(
  "no display named|-u DISPLAY -u WAYLAND_DISPLAY|zifferlo: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are empty)|"
  "no X server|-u WAYLAND_DISPLAY DISPLAY=:$display|zifferlo: cannot open the display \":$display\"|qt.qpa.xcb: could not connect to display :$display"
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
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${window_logging[@]}" "$zifferlo" \
  -platform offscreen >/dev/null 2>"$work/platform" &
started=$!
await_window "$started" "$work/platform" ||
  fail "-platform offscreen: the window did not start: $(cat "$work/platform")"
sleep "$lived"
stop_window "$started" || fail "-platform offscreen: the program ended by itself: $(cat "$work/platform")"
echo "-platform offscreen: the window started"
status=0
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zifferlo" --display ":$display" 2>&1 >/dev/null) ||
  status=$?
last=$(tail -n 1 <<<"$output")
[ "$status" -eq 1 ] && [ "$last" = "zifferlo: cannot open the display \":$display\"" ] ||
  fail "--display :$display: status $status, '$last'"
echo "--display :$display: status 1, '$last'"

# Once the start is over, Qt's messages still reach stderr as they are: here the font lookups
# that the first measuring of the display's text makes, after the window's controls are built.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "${window_logging[@]}" "$zifferlo" \
  >/dev/null 2>"$work/started" &
started=$!
await_window "$started" "$work/started" ||
  fail "after the start, Qt's messages are lost, or the window did not start: $(cat "$work/started")"
sleep "$lived"
stop_window "$started" || fail "after the start: the program ended by itself: $(cat "$work/started")"
! grep -q '^zifferlo' "$work/started" || fail "after the start, a line of ours: $(cat "$work/started")"
echo "after the start: Qt's messages reach stderr"
