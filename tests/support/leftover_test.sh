#!/usr/bin/env bash
# Runs window tests as the suite runs them, through ctest, with a home and a temporary folder
# that are new and empty, and no XDG folders or runtime folder named, as in a user's shell
# without them: the tests pass, nothing is left in either folder, and Qt never says it has no
# runtime folder. The folders are made under SCRATCH, in the build.
#   leftover_test.sh TEST_DIR SCRATCH TEST...
set -euo pipefail
test_dir=$1
scratch=$2
shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$scratch"
work=$(mktemp -d "$(cd "$scratch" && pwd)/leftover.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/home" "$work/tmp"

# A ctest of its own in the tests' folder keeps its records there, apart from the suite's.
names=$(IFS='|' && echo "$*")
status=0
env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_RUNTIME_DIR \
  HOME="$work/home" TMPDIR="$work/tmp" \
  ctest --test-dir "$test_dir" --output-on-failure --no-tests=error -R "^($names)\$" \
  >"$work/ctest.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the tests failed: $(cat "$work/ctest.log")"
[ "$(grep -c ' Passed ' "$work/ctest.log")" -eq $# ] ||
  fail "not all of $* passed: $(cat "$work/ctest.log")"

left=$(cd "$work" && find home tmp -mindepth 1 | sort)
[ -z "$left" ] || fail "$* left behind in the home and the temporary folder: $left"
! grep -F 'XDG_RUNTIME_DIR not set' "$work/ctest.log" || fail "a test ran without a runtime folder"
echo "$*: passed, nothing left in the home or the temporary folder"
