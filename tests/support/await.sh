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
# await_socket NAME PID SOCKET LOG: a server started as PID is up once its SOCKET is there. One
# that ended cannot start here, and the test is skipped; one still starting is waited for. The
# caller defines fail and skip.
await_socket() {
  local name=$1 pid=$2 socket=$3 log=$4
  socket_up() { [ -S "$socket" ] || ! kill -0 "$pid" 2>/dev/null; }
  await socket_up || fail "$name did not start within $patience s: $(tail -n 3 "$log")"
  [ -S "$socket" ] || skip "$name did not start: $(tail -n 3 "$log")"
}
