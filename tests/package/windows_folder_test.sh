#!/usr/bin/env bash
# The folder cmake --install lays out for Windows holds the program, Qt's DLLs, the windows
# platform and the Windows Vista style, qt.conf and MinGW's runtime; every DLL that any file in it
# imports is in it or one of Windows' own (those Wine has); the program uses the one shared C++
# runtime that Qt's DLLs use; and it answers --version under Wine with no path to any DLL outside
# the folder, and a wrong command line in Qt's German under a German locale, from the strings
# built into it. It holds the licence notes of all it ships. The program's application manifest,
# read back from its resources, asks for per-monitor DPI awareness, UTF-8 as the code page,
# Windows 10 and 11, and the themed common controls. zifferlo.com, the console program beside it
# that cmd finds first, runs it from there.
#   windows_folder_test.sh BUILD_DIR OBJDUMP WINE BUILD_PREFIX
set -euo pipefail
build=$1
objdump=$2
wine=$3
build_prefix=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

folder=$work/Zifferlo
cmake --install "$build" --prefix "$folder" --strip >"$work/install.log" ||
  fail "cmake --install failed: $(cat "$work/install.log")"
for file in zifferlo.exe zifferlo.com Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
  styles/qwindowsvistastyle.dll qt.conf libstdc++-6.dll \
  libgcc_s_seh-1.dll libwinpthread-1.dll LICENSE.txt; do
  [ -f "$folder/$file" ] || fail "the folder lacks $file: $(cd "$folder" && find . -type f)"
done

# The licence notes: Zifferlo's, Qt's with the LGPL and the GPL, GCC's runtime exception,
# winpthreads', and which source of Qt was built how.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
notes=$(iconv -f UTF-8 -t UTF-8 "$folder/LICENSE.txt" | tr -d '\r') ||
  fail "LICENSE.txt is no UTF-8 text"
for expected in "MIT License" "Copyright (c) 2026 The Zifferlo developers" \
  "GNU LESSER GENERAL PUBLIC LICENSE" "Version 3, 29 June 2007" "GNU GENERAL PUBLIC LICENSE" \
  "GCC RUNTIME LIBRARY EXCEPTION" "Files: mingw-w64-libraries/winpthreads/*" \
  "Debian's source package qt6-base, version" "apt-get source qt6-base=$qt_version" \
  "scripts/build-windows-qt" "-DFEATURE_androiddeployqt=OFF"; do
  grep -qF -- "$expected" <<<"$notes" || fail "LICENSE.txt does not say '$expected'"
done

system32=$build_prefix/drive_c/windows/system32
[ -d "$system32" ] || fail "no Wine prefix set up in $build_prefix"
has() { [ -n "$(find "$1" -maxdepth 1 -iname "$2" -print -quit)" ]; }
while IFS= read -r -d '' binary; do
  while IFS= read -r dll; do
    # The loader maps the API sets (api-ms-win-...) onto Windows' own DLLs.
    [[ "${dll,,}" =~ ^(api|ext)-ms-win- ]] || has "$folder" "$dll" || has "$system32" "$dll" ||
      fail "${binary#"$folder"/} imports $dll, which is neither in the folder nor Windows' own"
  done < <("$objdump" -p "$binary" | sed -n 's/^[[:space:]]*DLL Name: //p')
done < <(find "$folder" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0)

# zifferlo.exe is a windowed program, zifferlo.com beside it one of the console, which cmd waits
# for.
for program in zifferlo.exe:2 zifferlo.com:3; do
  subsystem=$("$objdump" -p "$folder/${program%:*}" | sed -n 's/^Subsystem[[:space:]]*//p')
  [[ "$subsystem" == "0000000${program#*:}"* ]] ||
    fail "${program%:*} is not of the subsystem ${program#*:}: $subsystem"
done

imports=$("$objdump" -p "$folder/zifferlo.exe")
grep -q 'DLL Name: libstdc++-6.dll' <<<"$imports" ||
  fail "zifferlo.exe has a C++ runtime of its own beside the one of Qt's DLLs"

manifest=$(wrestool -x --raw --type=24 --name=1 "$folder/zifferlo.exe" 2>/dev/null | tr -s ' \n' ' ')
for setting in '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2</dpiAwareness>' \
  '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>' \
  '<activeCodePage xmlns="http://schemas.microsoft.com/SMI/2019/WindowsSettings">UTF-8</activeCodePage>' \
  '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' \
  'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
  '<requestedExecutionLevel level="asInvoker" uiAccess="false"/>'; do
  grep -qF "$setting" <<<"$manifest" || fail "the program's manifest lacks $setting: $manifest"
done

# No Mono or Gecko, and no menu entries of the desktop's from Wine's menu builder; the build's
# prefix and its server, which Wine finds in the prefix's temporary folder.
version=$(env -u WINEPATH WINEPREFIX="$build_prefix" TMPDIR="$build_prefix/tmp" WINEDEBUG=-all \
  WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=" "$wine" "$folder/zifferlo.exe" --version \
  </dev/null 2>&1) ||
  fail "zifferlo.exe --version failed from the folder: $version"
[ "$(tr -d '\r' <<<"$version")" = "zifferlo 1.0.0" ] || fail "--version said '$version'"
# zifferlo.com runs zifferlo.exe and ends with its status.
status=0
error=$(env -u WINEPATH WINEPREFIX="$build_prefix" TMPDIR="$build_prefix/tmp" WINEDEBUG=-all \
  WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=" LC_ALL=C.UTF-8 \
  "$wine" "$folder/zifferlo.com" --frobnicate </dev/null 2>&1) || status=$?
if [ "$status" -ne 2 ] ||
  [ "$(tr -d '\r' <<<"$error" | head -n 1)" != "zifferlo: Unknown option 'frobnicate'." ]; then
  fail "zifferlo.com --frobnicate: status $status, '$error'"
fi
# Qt's German, of which the folder holds no file, is the program's own.
status=0
error=$(env -u WINEPATH WINEPREFIX="$build_prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
  LC_ALL=de_DE.UTF-8 "$wine" "$folder/zifferlo.exe" -platform </dev/null 2>&1) || status=$?
if [ "$status" -ne 2 ] ||
  [ "$(tr -d '\r' <<<"$error" | head -n 1)" != "zifferlo: Nach '-platform' fehlt der Wert." ]; then
  fail "-platform under a German locale: status $status, '$error'"
fi
echo "the folder: $(find "$folder" -type f | wc -l) files, $(du -sk "$folder" | cut -f1) KiB"
