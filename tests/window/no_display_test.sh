#!/usr/bin/env bash
# Started where no display can be reached, the program says so on one line and exits with 1.
set -euo pipefail
zifferlo=$1
status=0
message=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$zifferlo" 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: status $status, expected 1" >&2; exit 1; }
[ "$(wc -l <<<"$message")" -eq 1 ] || { echo "FAIL: expected one line, got: $message" >&2; exit 1; }
grep -q 'no display' <<<"$message" || { echo "FAIL: unclear message: $message" >&2; exit 1; }
echo "no display: status 1, '$message'"
