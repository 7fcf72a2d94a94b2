#!/usr/bin/env bash
# The built program carries the hardening of Debian's own packages: a position-independent
# executable, all symbols bound at start and read-only relocations, with a stack protector, a
# stack that cannot be executed and the fortified versions of the C library's functions.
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
stack=$(grep GNU_STACK <<<"$segments") || fail "no GNU_STACK header: the stack is executable"
grep -qE 'GNU_STACK( +0x[0-9a-f]+){5} +RW +0x' <<<"$stack" || fail "the stack is executable: $stack"
# hardening-check knows which C library functions have fortified versions and reports any
# unfortified one the binary calls.
check=$(hardening-check "$binary" || true)
grep -qE '^ *Fortify Source functions: yes' <<<"$check" || fail "functions not fortified: $check"
echo "hardened: PIE, BIND_NOW, RELRO, stack protector, non-executable stack, fortified functions"
