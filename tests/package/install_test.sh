#!/usr/bin/env bash
# cmake --install puts the program, its desktop entry, icons, metainfo, man pages, copyright and
# changelog where a desktop and man look for them; the desktop entry and metainfo pass their
# validators, and AppStream's compose, as a software centre's catalogue is made, lists the
# component with its icons.
set -euo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

id=de.zifferlo.Zifferlo
sizes="16 32 48 64 128 256"
files="bin/zifferlo share/applications/$id.desktop share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg share/man/man1/zifferlo.1.gz
  share/man/de/man1/zifferlo.1.gz share/doc/zifferlo/copyright share/doc/zifferlo/changelog.gz"
for size in $sizes; do files+=" share/icons/hicolor/${size}x${size}/apps/$id.png"; done
for file in $files; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/zifferlo" ] || fail "bin/zifferlo is not executable"
for size in $sizes; do
  kind=$(file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
  grep -q "${size} x ${size}, 8-bit/color RGBA" <<<"$kind" ||
    fail "the ${size}x${size} icon is not of that size with transparency: $kind"
done

desktop=$prefix/share/applications/$id.desktop
grep -qx 'Categories=Utility;Calculator;' "$desktop" || fail "desktop entry categories"
grep -qx 'Name\[de\]=Zifferlo' "$desktop" || fail "no German name in the desktop entry"
grep -qx 'StartupWMClass=Zifferlo' "$desktop" || fail "no StartupWMClass in the desktop entry"
desktop-file-validate "$desktop"
# The words people search a launcher for, in English and German.
for word in calculator arithmetic math calculation; do
  grep -q "^Keywords=\(.*;\)\?$word;" "$desktop" || fail "the desktop entry has no keyword '$word'"
done
for word in Rechner Taschenrechner Rechnen Mathe Arithmetik Berechnung; do
  grep -q "^Keywords\[de\]=\(.*;\)\?$word;" "$desktop" || fail "the desktop entry has no German keyword '$word'"
done
metainfo=$prefix/share/metainfo/$id.metainfo.xml
version=$("$prefix/bin/zifferlo" --version)
grep -q "<release version=\"${version#zifferlo }\" date=\"[0-9-]*\">" "$metainfo" ||
  fail "the metainfo has no release of $version"
sed -n '/<release /,/<\/release>/p' "$metainfo" | grep -q '<description>' ||
  fail "the metainfo's release has no description"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "no licence in the metainfo"
appstreamcli validate --no-net "$metainfo"

# Each man page renders without a warning and carries its program's version.
for page in share/man/man1/zifferlo.1.gz share/man/de/man1/zifferlo.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
    "$prefix/$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page: $warnings"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$prefix/$page" 2>/dev/null | grep -qF "$version" ||
    fail "$page does not name $version"
done

catalogue=$root/catalogue
appstreamcli compose --no-color --origin=zifferlo --result-root="$catalogue" "$root" \
  >"$root/compose.log" 2>&1 || fail "compose failed: $(cat "$root/compose.log")"
xml=$(zcat "$catalogue/usr/share/swcatalog/xml/zifferlo.xml.gz")
grep -q "<id>$id</id>" <<<"$xml" || fail "the catalogue lists no component: $(cat "$root/compose.log")"
for size in 48 64 128; do
  grep -q "<icon type=\"cached\" width=\"$size\" height=\"$size\">$id.png</icon>" <<<"$xml" ||
    fail "the catalogue has no ${size}x${size} icon"
  [ -f "$catalogue/usr/share/swcatalog/icons/zifferlo/${size}x${size}/$id.png" ] ||
    fail "compose wrote no ${size}x${size} icon"
done
echo "installed and valid: binary, desktop entry, icons, metainfo, man pages; catalogue lists $id"
