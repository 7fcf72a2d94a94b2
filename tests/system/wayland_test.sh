#!/usr/bin/env bash
# Starts a headless weston on its own socket, runs the program on it natively and reads from
# the Wayland protocol log that the window is shown, titled, of fixed size and carries the
# desktop entry's id, then closes it. Exits 77 (skipped) where weston cannot start.
set -euo pipefail
zifferlo=$1
desktop_entry=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
command -v weston >/dev/null || skip "weston is not installed"
# shellcheck source=tests/support/await.sh
source "$(dirname "$0")/../support/await.sh"

# The runtime folder is the test's own, which isolated.sh keeps short for the sockets in it.
runtime=$XDG_RUNTIME_DIR
weston_pid=""
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
}
trap cleanup EXIT
socket=zifferlo-test
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
  >"$runtime/weston.log" 2>&1 &
weston_pid=$!
await_socket weston "$weston_pid" "$runtime/$socket" "$runtime/weston.log"

log=$runtime/zifferlo.log
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 \
  "$zifferlo" >"$log" 2>&1 &
app=$!
# shellcheck source=tests/support/wayland_log.sh
source "$(dirname "$0")/../support/wayland_log.sh"
await shown || fail "the window was never shown"

id=$(basename "$desktop_entry" .desktop)
grep -qF -- "-> xdg_toplevel@" "$log" || fail "no xdg_toplevel"
grep -qE -- "-> xdg_toplevel@[0-9]+\.set_title\(\"Zifferlo\"\)" "$log" || fail "title: $(grep set_title "$log")"
grep -qE -- "-> xdg_toplevel@[0-9]+\.set_app_id\(\"$id\"\)" "$log" ||
  fail "app id is not $id: $(grep set_app_id "$log")"
min=$(grep -oE -- '-> xdg_toplevel@[0-9]+\.set_min_size\([0-9]+, [0-9]+\)' "$log" | tail -n 1)
max=$(grep -oE -- '-> xdg_toplevel@[0-9]+\.set_max_size\([0-9]+, [0-9]+\)' "$log" | tail -n 1)
[[ "$min" == *"set_min_size(177, 161)" ]] || fail "minimum size: $min"
[[ "$max" == *"set_max_size(177, 161)" ]] || fail "maximum size: $max"

# weston has no way for a test to press the close box; the program ends on SIGTERM like any.
kill -TERM "$app"
timeout "$patience" tail --pid="$app" -f /dev/null || fail "the program did not end"
app=""
echo "wayland: shown, title Zifferlo, app id $id, fixed 177 x 161"
