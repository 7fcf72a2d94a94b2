# shellcheck shell=bash
# Sourced by the tests of the start. Started with "${window_logging[@]}" in its environment, the
# program logs Qt's font lookups for the display's text once it has built its window's controls;
# await_window PID STDERR waits for those lines, and fails when the program ended first or
# $patience seconds passed. A loaded machine can take seconds to get there, so the tests wait for
# the window rather than give the program a fixed time. The window must then keep running for
# $lived seconds at least, which a loaded machine cannot make it fail; stop_window PID ends the
# program and fails unless it was still running.
# shellcheck source=tests/support/await.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/await.sh"
# shellcheck disable=SC2034 # for the tests that source this
lived=2
# shellcheck disable=SC2034
window_logging=(QT_LOGGING_RULES="qt.text.font.match.debug=true"
  QT_MESSAGE_PATTERN="%{category}: %{message}")
window_built() { grep -q '^qt\.text\.font\.match: ' "$1"; }
built_or_ended() { window_built "$2" || ! kill -0 "$1" 2>/dev/null; }
await_window() {
  await built_or_ended "$1" "$2" && window_built "$2" && kill -0 "$1" 2>/dev/null
}
# Running until then, the program ends on SIGTERM with 143.
stop_window() {
  local status=0
  kill -TERM "$1" 2>/dev/null || true
  wait "$1" || status=$?
  [ "$status" -eq 143 ]
}
