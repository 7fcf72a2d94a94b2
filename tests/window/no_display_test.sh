#!/usr/bin/env bash
# Started where no display can be reached, the program says so and exits with status 1: one
# line when no display is named at all, and no abort or core dump when the named one is not there.
set -euo pipefail
zifferlo=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

status=0
message=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$zifferlo" 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] || fail "no display: status $status, expected 1"
[ "$(wc -l <<<"$message")" -eq 1 ] || fail "no display: expected one line, got: $message"
grep -q '^zifferlo: no display' <<<"$message" || fail "no display: unclear message: $message"
echo "no display: status 1, '$message'"

# A display number no server listens on.
status=0
message=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:4711 "$zifferlo" 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] || fail "unreachable display: status $status, expected 1: $message"
grep -q '^zifferlo: cannot open the window' <<<"$message" || fail "unreachable display: $message"
echo "unreachable display: status 1"
