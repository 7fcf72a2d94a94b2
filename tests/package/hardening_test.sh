#!/usr/bin/env bash
# The built program carries the hardening of Debian's own packages: a position-independent
# executable, all symbols bound at start and read-only relocations, with a stack protector.
set -euo pipefail
binary=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
header=$(readelf -hW "$binary")
dynamic=$(readelf -dW "$binary")
segments=$(readelf -lW "$binary")
symbols=$(readelf -sW --dyn-syms "$binary")
grep -q 'Type: *DYN' <<<"$header" || fail "not a position-independent executable"
grep -q 'FLAGS_1.*PIE' <<<"$dynamic" || fail "no PIE flag"
grep -qE '\(FLAGS\).*BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || fail "not linked with -z now"
grep -q GNU_RELRO <<<"$segments" || fail "no read-only relocations (-z relro)"
grep -q __stack_chk_fail <<<"$symbols" || fail "no stack protector"
echo "hardened: PIE, BIND_NOW, RELRO, stack protector"
