#!/usr/bin/env bash
# The program links Xlib exactly when it is built to read the X11 clipboard itself (ZIFFERLO_X11).
set -euo pipefail
binary=$1
expected=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
needed=$(readelf -dW "$binary" | grep '(NEEDED)') || fail "no dynamic libraries listed"
if grep -q 'libX11\.so' <<<"$needed"; then linked=ON; else linked=OFF; fi
[ "$linked" = "$expected" ] || fail "libX11 linked: $linked, expected $expected: $needed"
echo "libX11 linked: $linked, as ZIFFERLO_X11 says"
