# Sourced by the tests that need a real X server. start_xvfb WIDTHxHEIGHT starts one on a display
# of its own choosing (-displayfd, so tests running side by side never clash), exports DISPLAY and
# keeps the server's pid in $xvfb; stop_xvfb ends it. Needs $work, a scratch folder, and fail.
# shellcheck source=tests/support/await.sh
source "$(dirname "${BASH_SOURCE[0]}")/await.sh"
xvfb=""
start_xvfb() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  await test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(cat "$work/display")"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}
stop_xvfb() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
  xvfb=""
}
