#!/usr/bin/env bash
# Started with its stderr on a pipe whose reader has gone, as a launcher that closed it leaves it,
# the program lives on when Qt writes a warning there instead of dying of SIGPIPE.
set -euo pipefail
zifferlo=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=tests/app/started.sh
source "$(dirname "$0")/started.sh"

work=$(mktemp -d)
logged=""
piped=""
cleanup() {
  [ -n "$logged" ] && kill "$logged" 2>/dev/null || true
  [ -n "$piped" ] && kill "$piped" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# A platform list whose first name does not exist: Qt warns about it, then opens the second.
export QT_QPA_PLATFORM="no-such-platform;offscreen"
unset DISPLAY WAYLAND_DISPLAY

# The pipe: opened for reading and writing so that the write end can be opened without waiting,
# then the only reader closed.
mkfifo "$work/pipe"
exec 3<>"$work/pipe" 4>"$work/pipe"
exec 3<&-

# Both runs side by side: one with stderr in a file to see that Qt does write there, one with it
# on the dead pipe. Qt has written its warning once it has loaded the second platform, the
# offscreen one (its code mapped, not just its metadata read); a program that SIGPIPE killed
# would not get that far. Either is waited for, not given a fixed time.
"$zifferlo" 2>"$work/stderr" >/dev/null &
logged=$!
"$zifferlo" 2>&4 >/dev/null &
piped=$!
exec 4>&-
offscreen_loaded() { grep -q ' r-xp .*/libqoffscreen\.so$' "/proc/$1/maps" 2>/dev/null; }
loaded_or_ended() { offscreen_loaded "$1" || ! kill -0 "$1" 2>/dev/null; }
for run in logged piped; do
  pid=${!run}
  await loaded_or_ended "$pid" || fail "$run: the offscreen platform was not loaded in $patience s"
  if ! offscreen_loaded "$pid"; then
    status=0
    wait "$pid" || status=$?
    [ "$status" -ne 141 ] || fail "$run: killed by SIGPIPE (status 141)"
    fail "$run: ended with status $status before the offscreen platform was loaded"
  fi
done

grep -q 'Could not find the Qt platform plugin "no-such-platform"' "$work/stderr" ||
  fail "Qt wrote no warning to stderr: $(cat "$work/stderr")"
sleep "$lived"
stop_window "$logged" || fail "with stderr in a file, the program ended by itself"
logged=""
stop_window "$piped" || fail "with stderr on a closed pipe, the program ended by itself"
piped=""
echo "closed stderr: Qt's warning written, the program still running $lived s after it"
