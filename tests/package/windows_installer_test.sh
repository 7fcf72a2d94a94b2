#!/usr/bin/env bash
# cpack makes the portable ZIP of the installed folder and the 64-bit installer
# zifferlo-VERSION-setup.exe. In a Wine prefix and on an Xvfb of this test's own, the installer
# installs silently for the current user and then for all users: each time it registers Zifferlo
# in the installed programs (name, version, publisher, icon, uninstaller) and adds the
# Start-menu entry, the program starts from the installed folder and its window maps, and the
# silent uninstall leaves no file and no registry key of Zifferlo's behind.
#   windows_installer_test.sh BUILD_DIR WINE BUILD_PREFIX
set -euo pipefail
build=$1
wine=$2
build_prefix=$3
source "$(dirname "$0")/../support/wine_session.sh"

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
# Compressed with zlib, the installer is made in a seventh of the time LZMA takes.
cpack --config "$build/CPackConfig.cmake" -B "$work/package" -D CPACK_NSIS_COMPRESSOR=zlib \
  >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
setup=$work/package/zifferlo-$version-setup.exe
zip=$work/package/zifferlo-$version-windows-x86_64.zip
[ -f "$setup" ] || fail "no $(basename "$setup"): $(ls "$work/package")"
[ -f "$zip" ] || fail "no $(basename "$zip"): $(ls "$work/package")"
listing=$(cd "$work" && cmake -E tar tf "$zip")
for file in zifferlo.exe Qt6Widgets.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll \
  qt.conf libstdc++-6.dll; do
  grep -qx "zifferlo-$version-windows-x86_64/$file" <<<"$listing" || fail "the ZIP lacks $file"
done
file "$setup" | grep -q 'PE32+ executable' || fail "the installer is no 64-bit program: $(file "$setup")"
echo "ZIP $(du -k "$zip" | cut -f1) KiB, installer $(du -k "$setup" | cut -f1) KiB"

start_xvfb 1024x768
start_wine_prefix "$build_prefix"

key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Zifferlo'
files_of_zifferlo() { find "$WINEPREFIX/drive_c" -iname '*zifferlo*' -print; }
registry_of_zifferlo() {
  "$wine" regedit /E "$work/registry.reg" >/dev/null 2>&1 || fail "regedit /E failed"
  iconv -f UTF-16 -t UTF-8 "$work/registry.reg" | grep -i zifferlo || true
}
[ -z "$(files_of_zifferlo)" ] || fail "the prefix holds Zifferlo before the install"
value() { "$wine" reg query "$1\\$key" /v "$2" 2>/dev/null | tr -d '\r' |
  sed -n "s/^ *$2 *REG_SZ *//p"; }
not_there() { [ ! -e "$1" ]; }

for mode in CurrentUser AllUsers; do
  case $mode in
    CurrentUser) root=HKCU ;;
    AllUsers) root=HKLM ;;
  esac
  "$wine" "$setup" /S "/$mode" >"$work/setup.log" 2>&1 || fail "$mode: the installer failed"
  [ "$(value "$root" DisplayName)" = Zifferlo ] || fail "$mode: no DisplayName Zifferlo in $root"
  [ "$(value "$root" DisplayVersion)" = "$version" ] || fail "$mode: no DisplayVersion $version"
  [ "$(value "$root" Publisher)" = Zifferlo ] || fail "$mode: no Publisher"
  location=$(value "$root" InstallLocation)
  [ "$(value "$root" DisplayIcon)" = "$location\\zifferlo.exe,0" ] || fail "$mode: no DisplayIcon"
  [ -n "$(value "$root" UninstallString)" ] || fail "$mode: no UninstallString"
  folder=$("$wine" winepath -u "$location" 2>/dev/null | tr -d '\r')
  [ -f "$folder/zifferlo.exe" ] || fail "$mode: no zifferlo.exe in $location"
  [ -n "$(find "$WINEPREFIX/drive_c" -name 'Zifferlo.lnk' -path '*Start Menu/Programs/*')" ] ||
    fail "$mode: no Start-menu entry Zifferlo"

  "$wine" "$location\\zifferlo.exe" >"$work/zifferlo.log" 2>&1 &
  app=$!
  await shown_window ||
    fail "$mode: the installed program showed no window: $(cat "$work/zifferlo.log")"
  xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+q
  status=0
  wait "$app" || status=$?
  app=""
  [ "$status" -eq 0 ] || fail "$mode: the installed program ended with status $status"

  # The uninstaller runs on from a copy of its own in the temporary folder, and its folder is
  # the last thing it removes.
  "$wine" "$location\\uninstall.exe" /S "/$mode" >"$work/uninstall.log" 2>&1 ||
    fail "$mode: the uninstaller failed"
  await not_there "$folder" || fail "$mode: the uninstaller left $(find "$folder")"
  left=$(files_of_zifferlo)
  [ -z "$left" ] || fail "$mode: the uninstaller left $left"
  left=$(registry_of_zifferlo)
  [ -z "$left" ] || fail "$mode: the uninstaller left in the registry: $left"
  echo "$mode: installed in $location, started, uninstalled"
done
