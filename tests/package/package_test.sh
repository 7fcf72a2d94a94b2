#!/usr/bin/env bash
# The .deb that make package builds holds the program, desktop entry, icons, metainfo, man pages,
# copyright and changelog, depends on the Qt libraries the program links, recommends the Wayland
# platform, is stripped and passes lintian without an error or a warning.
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
files="usr/bin/zifferlo usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/man/man1/zifferlo.1.gz
  usr/share/man/de/man1/zifferlo.1.gz usr/share/doc/zifferlo/copyright
  usr/share/doc/zifferlo/changelog.gz"
for size in 16 32 48 64 128 256; do files+=" usr/share/icons/hicolor/${size}x${size}/apps/$id.png"; done
for file in $files; do
  grep -q "\./$file\$" <<<"$contents" || fail "$file is not in $(basename "$deb")"
done
depends=$(dpkg-deb -f "$deb" Depends)
grep -q libqt6widgets6 <<<"$depends" || fail "Depends lacks Qt Widgets: $depends"
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -qw qt6-wayland <<<"$recommends" || fail "Recommends lacks qt6-wayland: $recommends"
[ "$(dpkg-deb -f "$deb" Version)" = "$("$build/src/app/zifferlo" --version | cut -d' ' -f2)" ] ||
  fail "the package's version is not the program's"

# Stripped as Debian strips: lintian counts a left .comment or .note only as information.
dpkg-deb -x "$deb" "$out/tree"
sections=$(readelf -SW "$out/tree/usr/bin/zifferlo")
grep -qE '\] \.comment |\] \.note ' <<<"$sections" && fail "the program keeps .comment or .note"
grep -q '\.symtab' <<<"$sections" && fail "the program is not stripped"

# Every tag lintian still finds is shown, also those below a warning.
status=0
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1 ||
  status=$?
grep -v 'running with root privileges' "$out/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian finds errors or warnings (status $status)"
echo "$(basename "$deb"): all files in, lintian clean, Depends: $depends; Recommends: $recommends"
