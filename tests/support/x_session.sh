#!/usr/bin/env bash
# Runs a Qt Test program on an X server of its own (Xvfb), with an accessibility bus of its own
# on the session bus that isolated.sh gives it, as on a desktop with a screen reader running:
# only there does Qt tell screen readers of changes, and only there is there a primary selection.
# Skipped (77) where AT-SPI is not installed.
set -euo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
launcher=/usr/libexec/at-spi-bus-launcher
if [ ! -x "$launcher" ]; then
  echo "SKIP: needs $launcher (package at-spi2-core)"
  exit 77
fi
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run it through isolated.sh"
work=$(mktemp -d)
# shellcheck source=tests/support/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb 640x480
# Qt takes the accessibility bus as a screen reader's once it appears, without asking whether one
# runs.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$launcher" &
launcher_pid=$!
trap 'kill "$launcher_pid"; stop_xvfb; rm -rf "$work"' EXIT
"$program"
