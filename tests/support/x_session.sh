#!/usr/bin/env bash
# Runs a Qt Test program on an X server of its own (Xvfb), with a session bus and an
# accessibility bus of its own, as on a desktop with a screen reader running: only there does Qt
# tell screen readers of changes, and only there is there a primary selection. Skipped (77)
# where dbus or AT-SPI is not installed.
set -euo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
launcher=/usr/libexec/at-spi-bus-launcher
if ! command -v dbus-run-session >/dev/null || [ ! -x "$launcher" ]; then
  echo "SKIP: needs dbus-run-session and $launcher (packages dbus-daemon, at-spi2-core)"
  exit 77
fi
work=$(mktemp -d)
# shellcheck source=tests/support/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb 640x480
# Qt takes the accessibility bus as a screen reader's once it appears, without asking whether one
# runs.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# shellcheck disable=SC2016 # the inner shell expands them
dbus-run-session -- bash -c '"$1" & launcher=$!; trap "kill $launcher" EXIT; "$2"' \
  _ "$launcher" "$program" 2> >(grep -v 'Failed to set fd limit' >&2)
