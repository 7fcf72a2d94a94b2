# shellcheck shell=bash
# Sourced by the tests that run a Windows program under Wine on an X server of their own: a
# scratch folder $work, fail, and on exit the program the test started ($app, if set) ended
# first, then the Wine prefix's server, the X server and the folder. The test starts the X
# server and the prefix itself (start_xvfb, start_wine_prefix), once $wine is set.
# shellcheck source=tests/support/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
# shellcheck source=tests/support/wine_prefix.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine_prefix.sh"

work=$(mktemp -d)
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  stop_wine_prefix
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
