#!/usr/bin/env bash
# cmake --install puts the program, its desktop entry, icons and metainfo where a desktop looks
# for them, and the desktop entry and metainfo pass their validators.
set -euo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

id=de.zifferlo.Zifferlo
for file in bin/zifferlo share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/32x32/apps/$id.png; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/zifferlo" ] || fail "bin/zifferlo is not executable"
for size in 16 32; do
  kind=$(file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
  grep -q "${size} x ${size}" <<<"$kind" || fail "the ${size}x${size} icon has the wrong size: $kind"
done
desktop=$prefix/share/applications/$id.desktop
grep -qx 'Categories=Utility;Calculator;' "$desktop" || fail "desktop entry categories"
grep -qx 'Name\[de\]=Zifferlo' "$desktop" || fail "no German name in the desktop entry"
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
echo "installed and valid: binary, desktop entry, icons, metainfo"
