#!/usr/bin/env bash
# make uninstall removes every file cmake --install put in place, as the install manifest lists
# it, and nothing else in the prefix.
set -euo pipefail
build=$1
uninstall=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/prefix
mkdir -p "$prefix/bin" "$prefix/share/applications"
echo other >"$prefix/bin/other-program"
echo other >"$prefix/share/applications/other.desktop"
cmake --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/zifferlo" ] || fail "bin/zifferlo is not installed"
installed=$(find "$prefix" -type f | wc -l)
[ "$installed" -gt 10 ] || fail "only $installed files in the prefix after the install"

cmake -DMANIFEST="$build/install_manifest.txt" -P "$uninstall" >"$root/uninstall.log" ||
  fail "uninstall failed: $(cat "$root/uninstall.log")"
left=$(cd "$prefix" && find . -type f | sort)
expected=$(printf '%s\n' ./bin/other-program ./share/applications/other.desktop)
[ "$left" = "$expected" ] || fail "left after the uninstall: $left"

# Once more, nothing is left to remove, and that is no failure.
cmake -DMANIFEST="$build/install_manifest.txt" -P "$uninstall" >"$root/again.log" ||
  fail "a second uninstall failed: $(cat "$root/again.log")"
grep -q "Removed 0 files" "$root/again.log" || fail "a second uninstall removed something"

# Without a manifest it says so and fails.
if cmake -DMANIFEST="$root/none.txt" -P "$uninstall" >"$root/none.log" 2>&1; then
  fail "an uninstall without a manifest succeeded"
fi
grep -q "no install manifest" "$root/none.log" || fail "no word of the missing manifest"
