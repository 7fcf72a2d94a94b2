#!/usr/bin/env bash
# Started with its stderr on a pipe whose reader has gone, as a launcher that closed it leaves it,
# the program lives on when Qt writes a warning there instead of dying of SIGPIPE.
set -euo pipefail
zifferlo=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A platform list whose first name does not exist: Qt warns about it, then opens the second.
export QT_QPA_PLATFORM="no-such-platform;offscreen"
unset DISPLAY WAYLAND_DISPLAY
seconds=2

# The pipe: opened for reading and writing so that the write end can be opened without waiting,
# then the only reader closed.
mkfifo "$work/pipe"
exec 3<>"$work/pipe" 4>"$work/pipe"
exec 3<&-

# Both runs in parallel: one with stderr in a file to see that Qt does write there, one with it
# on the dead pipe. A program still running when timeout ends it gives 124.
status=0
timeout "$seconds" "$zifferlo" 2>"$work/stderr" >/dev/null &
logged=$!
timeout "$seconds" "$zifferlo" 2>&4 >/dev/null || status=$?
exec 4>&-
logged_status=0
wait "$logged" || logged_status=$?

grep -q 'Could not find the Qt platform plugin "no-such-platform"' "$work/stderr" ||
  fail "Qt wrote no warning to stderr: $(cat "$work/stderr")"
[ "$logged_status" -eq 124 ] || fail "with stderr in a file: status $logged_status, expected 124"
[ "$status" -ne 141 ] || fail "killed by SIGPIPE (status 141)"
[ "$status" -eq 124 ] || fail "with stderr on a closed pipe: status $status, expected 124 (still running)"
echo "closed stderr: Qt's warning written, the program still running after ${seconds} s"
