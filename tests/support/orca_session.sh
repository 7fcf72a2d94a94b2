#!/usr/bin/env bash
# orca_session.sh SCRIPT ARGS... runs a test script as on a desktop with the Orca screen reader:
# on an X server of its own (Xvfb) and a session bus of its own, with a home, configuration,
# cache, data, runtime and temporary folder of its own in a scratch folder in the current one
# (ctest runs it in the build tree), where Orca, the accessibility bus and Qt keep their settings
# and sockets. The script runs on that session bus and sources orca_speech.sh to start the
# accessibility bus, Orca and the program. Everything is removed at the end.
set -euo pipefail
script=$1
shift
fail() { echo "FAIL: $*" >&2; exit 1; }
# What the tests need, by the Debian package that brings it: a test that cannot run fails.
need() { [ -x "$(command -v "$1")" ] || fail "needs $1, from the Debian package $2"; }
need Xvfb xvfb
need dbus-run-session dbus-daemon
need dbus-send dbus-bin
need /usr/libexec/at-spi-bus-launcher at-spi2-core
need orca orca
need xdotool xdotool
# Orca and the AT-SPI bindings are Debian's Python's, whatever python3 comes first on PATH.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  fail "needs pyatspi for /usr/bin/python3, from the Debian package python3-pyatspi"

# Short names: the sockets in it must fit the 107 bytes of a Unix socket's path, the session
# bus's the longest.
work=$(mktemp -d "$PWD/orca.XXXXXX")
[ ${#work} -le 79 ] || { rm -rf "$work"; fail "the path $work is too long for the sockets in it"; }
# shellcheck source=tests/support/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
trap 'stop_xvfb; rm -rf "$work"' EXIT
mkdir -p "$work"/{home,config,cache,data,tmp,bus}
mkdir -m 0700 "$work/run"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run TMPDIR=$work/tmp
export ORCA_SESSION=$work
# GLib's settings in memory rather than in dconf's files and daemon, and no Python byte code
# written beside Orca's and pyatspi's modules for a user who may write there.
export GSETTINGS_BACKEND=memory PYTHONDONTWRITEBYTECODE=1
# The tests read Orca's English words ("push button", "selected").
export LC_ALL=C.UTF-8 LANGUAGE=
start_xvfb 1024x768

# The session bus listens in the scratch folder rather than in /tmp, as Debian's would, and starts
# no services: the script starts what it needs, and ends it.
cat >"$work/session.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
dbus-run-session --config-file="$work/session.conf" -- bash "$script" "$@" \
  2> >(grep -v 'Failed to set fd limit' >&2)
