# shellcheck shell=bash
# Sourced by the tests that wait for another program. await COMMAND... runs COMMAND every 50 ms
# until it succeeds and fails once $patience seconds have passed. A loaded machine takes seconds
# where an idle one takes milliseconds, so the tests wait for what they expect to happen, with a
# deadline far beyond it, never for a fixed time.
patience=30
await() {
  local give_up=$((SECONDS + patience))
  until "$@"; do
    [ "$SECONDS" -lt "$give_up" ] || return 1
    sleep 0.05
  done
}
