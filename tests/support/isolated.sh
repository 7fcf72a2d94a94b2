#!/usr/bin/env bash
# Runs a test's command as no user's session: with a home, XDG folders, a runtime folder (mode
# 0700) and a temporary folder of its own, in a new folder under SCRATCH (which the build names,
# inside itself), and with a session bus of its own (session_bus.conf), or with --no-bus none at
# all. What the program, its servers, their buses' services and Wine write for the user stays
# there, and Qt starts no bus of its own through dbus-launch. Once the command has ended, what it
# left running in its process group (a service its bus started) is ended and the folder removed;
# the command's status is the script's. Killed outright, it leaves the folder in SCRATCH.
#   isolated.sh [--no-bus] SCRATCH COMMAND [ARGUMENTS...]
set -euo pipefail
bus=1
if [ "$1" = --no-bus ]; then
  bus=""
  shift
fi
scratch=$1
shift
support=$(dirname "${BASH_SOURCE[0]}")
if [ -n "$bus" ] && ! command -v dbus-run-session >/dev/null; then
  echo "FAIL: a test's own session bus needs dbus-run-session (package dbus-daemon)" >&2
  exit 1
fi
# shellcheck source=tests/support/await.sh
source "$support/await.sh"

mkdir -p "$scratch"
own=$(mktemp -d "$(cd "$scratch" && pwd)/XXXXXX")
# Where the test is root, a compositor it runs as another user reaches the folders it is given.
chmod 711 "$own"
export HOME=$own/home TMPDIR=$own/tmp
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache
export XDG_DATA_HOME=$HOME/.local/share XDG_STATE_HOME=$HOME/.local/state
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME"
mkdir -m 711 "$TMPDIR"
# The runtime folder holds the sockets of the bus, the compositors and the accessibility bus,
# whose paths must fit the 107 bytes of a Unix socket's address wherever the build tree is: it is
# a short folder of its own in /tmp, where X keeps its sockets too, removed with the rest.
XDG_RUNTIME_DIR=$(mktemp -d /tmp/zifferlo-run.XXXXXX)
export XDG_RUNTIME_DIR
unset DBUS_SESSION_BUS_ADDRESS

# Whether a process of the command's group still runs; one that has ended and waits to be reaped
# does not.
group=""
group_runs() {
  local file line fields
  for file in /proc/[0-9]*/stat; do
    read -r line 2>/dev/null <"$file" || continue
    # After the name in parentheses: the state, the parent and the group.
    read -r -a fields <<<"${line##*) }"
    [ "${fields[2]}" = "$group" ] && [ "${fields[0]}" != Z ] && return 0
  done
  return 1
}
group_ended() { ! group_runs; }
finish() {
  if [ -n "$group" ]; then
    kill -TERM -- "-$group" 2>/dev/null || true
    await group_ended || kill -KILL -- "-$group" 2>/dev/null || true
  fi
  rm -rf "$own" "$XDG_RUNTIME_DIR"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

set -m
if [ -n "$bus" ]; then
  dbus-run-session --config-file="$support/session_bus.conf" -- "$@" &
else
  "$@" &
fi
group=$!
set +m
status=0
wait "$group" || status=$?
exit "$status"
