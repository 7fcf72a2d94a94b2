#!/usr/bin/env bash
# The .deb that make package builds holds the program, desktop entry, icons and metainfo, and
# depends on the Qt libraries the program links.
set -euo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$out/cpack.log")"
deb=$(find "$out" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || fail "no .deb was built"
contents=$(dpkg-deb -c "$deb")
id=de.zifferlo.Zifferlo
for file in usr/bin/zifferlo usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
  usr/share/icons/hicolor/16x16/apps/$id.png usr/share/icons/hicolor/32x32/apps/$id.png; do
  grep -q "\./$file\$" <<<"$contents" || fail "$file is not in $(basename "$deb")"
done
depends=$(dpkg-deb -f "$deb" Depends)
grep -q libqt6widgets6 <<<"$depends" || fail "Depends lacks Qt Widgets: $depends"
echo "$(basename "$deb"): all files in, Depends: $depends"
