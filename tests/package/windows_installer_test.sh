#!/usr/bin/env bash
# cpack makes the portable ZIP of the installed folder and the 64-bit installer
# zifferlo-VERSION-setup.exe. In a Wine prefix and on an Xvfb of this test's own, the installer
# installs silently for the current user and then for all users: each time it registers Zifferlo
# in the installed programs (name, version, publisher, icon, uninstaller) and adds the
# Start-menu entry, the program starts from the installed folder and its window maps, and the
# silent uninstall leaves no file and no registry key of Zifferlo's behind, nor its copy in the
# temporary files. While the program runs, neither the installer nor the uninstaller touches a
# file: silent, they end with status 2; shown, they ask in German for Zifferlo to be closed, and
# Abbrechen ends them with status 2. Installed as a user does, the installer shows the licence
# notes first and starts Zifferlo from its last page. Installed for the others too, it updates the
# one install there is. The installer, the uninstaller, the program and zifferlo.com carry the
# project's name, version, maker and copyright in their version information.
#   windows_installer_test.sh BUILD_DIR WINE BUILD_PREFIX SOURCE_DIR
set -euo pipefail
build=$1
wine=$2
build_prefix=$3
source_dir=$4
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
# One folder, Zifferlo, whatever the ZIP's name.
for file in zifferlo.exe zifferlo.com Qt6Widgets.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll \
  qt.conf libstdc++-6.dll LICENSE.txt; do
  grep -qx "Zifferlo/$file" <<<"$listing" || fail "the ZIP lacks Zifferlo/$file: $listing"
done
[ -z "$(grep -v '^Zifferlo/' <<<"$listing")" ] ||
  fail "the ZIP holds more than the folder Zifferlo: $(grep -v '^Zifferlo/' <<<"$listing")"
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
temporary_files() {
  find "$WINEPREFIX/drive_c/users" -mindepth 2 -maxdepth 4 -path '*Temp/*' -print 2>/dev/null ||
    true
}
# Installs as a user does, in German: Return on each page, the licence notes' first, until the last
# page's "Zifferlo starten" has started the program; Ctrl+Q ends it.
install_shown() {
  local log=$work/shown.log status=0
  LC_ALL=de_DE.UTF-8 WINEDEBUG=trace+win "$wine" "$setup" "/$mode" >"$log" 2>&1 &
  local program=$!
  next_page() {
    local installer
    installer=$(xdotool search --onlyvisible --name '^Installation von Zifferlo ' 2>/dev/null |
      head -n 1) || true
    [ -z "$installer" ] || xdotool windowfocus --sync "$installer" key Return 2>/dev/null || true
    shown_window
  }
  await next_page || fail "$mode: no Zifferlo started from the installer's last page: $(
    grep -a -o 'set_window_text L"[^"]*"' "$log" | sort -u)"
  for page in 'set_window_text L"Lizenzabkommen"' 'set_window_text L"Zifferlo starten"'; do
    grep -aqF "$page" "$log" || fail "$mode: the installer showed no page with $page"
  done
  wait "$program" || status=$?
  [ "$status" -eq 0 ] || fail "$mode: the installer ended with status $status"
  xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+q
  await eval '! shown_window' || fail "$mode: Ctrl+Q did not end the Zifferlo the installer started"
}
# Whether no copy of the uninstaller runs in this test's prefix.
copy_ended() {
  local pid
  for pid in $(pgrep -x Un.exe); do
    ! grep -qzx "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null || return 1
  done
}
# The value of $2 in the version information of the program file $1.
version_string() {
  wrestool -x --raw --type=16 "$1" 2>/dev/null | iconv -f UTF-16LE -t UTF-8 2>/dev/null |
    tr '\0' '\n' | awk -v key="$2" 'found && length($0) { print; exit }
      substr($0, length($0) - length(key) + 1) == key { found = 1 }'
}
# Every file of the folder with its size and time of change.
folder_state() { (cd "$1" && find . -type f -printf '%p %s %T@\n' | sort); }

# Shown in German, a box with $2 in its text; Escape (Abbrechen) ends it with status 2.
refuses_shown() {
  local log=$work/box.log status=0
  LC_ALL=de_DE.UTF-8 WINEDEBUG=trace+win "$wine" "$1" "/$mode" ${3:+"$3"} >"$log" 2>&1 &
  local program=$!
  # Wine's trace writes the text's other letters as code points.
  await grep -aqF "set_window_text L\"Zifferlo l\\00e4uft noch und kann so nicht $2" "$log" ||
    fail "$mode: $(basename "$1") while Zifferlo runs: no box saying it runs; its texts: $(
      grep -a -o 'set_window_text L".*"' "$log")"
  local box
  box=$(xdotool search --onlyvisible --name "^(Installation|Deinstallation) von Zifferlo$" |
    head -n 1)
  [ -n "$box" ] || fail "$mode: $(basename "$1") while Zifferlo runs: the box has no caption"
  xdotool windowfocus --sync "$box" key Escape
  wait "$program" || status=$?
  [ "$status" -eq 2 ] || fail "$mode: $(basename "$1") ended with $status after Abbrechen, not 2"
}

for mode in CurrentUser AllUsers; do
  case $mode in
    CurrentUser) root=HKCU other=AllUsers other_root=HKLM ;;
    AllUsers) root=HKLM other=CurrentUser other_root=HKCU ;;
  esac
  if [ "$mode" = CurrentUser ]; then
    install_shown
  else
    "$wine" "$setup" /S "/$mode" >"$work/setup.log" 2>&1 || fail "$mode: the installer failed"
  fi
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
  if [ "$mode" = CurrentUser ]; then
    copyright=$(sed -n 3p "$source_dir/LICENSE")
    for program in "$setup" "$folder/uninstall.exe" "$folder/zifferlo.exe" "$folder/zifferlo.com"; do
      for expected in "ProductName=Zifferlo" "ProductVersion=$version" "FileVersion=$version" \
        "CompanyName=Zifferlo" "LegalCopyright=$copyright" "FileDescription="; do
        actual=$(version_string "$program" "${expected%%=*}")
        case $expected in
          *=) [ -n "$actual" ] ;;
          *) [ "$actual" = "${expected#*=}" ] ;;
        esac || fail "$(basename "$program"): ${expected%%=*} is '$actual', not '${expected#*=}'"
      done
    done
  fi

  "$wine" "$location\\zifferlo.exe" >"$work/zifferlo.log" 2>&1 &
  app=$!
  await shown_window ||
    fail "$mode: the installed program showed no window: $(cat "$work/zifferlo.log")"
  size=$(find "$folder" -type f -printf '%s\n' | awk '{ sum += $1 } END { print int(sum / 1024) }')
  estimated=$("$wine" reg query "$root\\$key" /v EstimatedSize 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *EstimatedSize *REG_DWORD *//p') || estimated=""
  [ -n "$estimated" ] && [ $((estimated)) -eq "$size" ] ||
    fail "$mode: EstimatedSize is '$estimated', not the folder's $size KiB"

  # The uninstaller's status is its copy's only with _?=, which runs it where it is; its folder
  # comes last, unquoted, in its short form without blanks.
  in_place="_?=$("$wine" winepath -s "$location" 2>/dev/null | tr -d '\r')"
  state=$(folder_state "$folder")
  status=0
  "$wine" "$setup" /S "/$mode" >"$work/setup.log" 2>&1 || status=$?
  [ "$status" -eq 2 ] || fail "$mode: the silent installer ended with $status while Zifferlo ran"
  status=0
  "$wine" "$location\\uninstall.exe" /S "/$mode" "$in_place" >"$work/uninstall.log" 2>&1 ||
    status=$?
  [ "$status" -eq 2 ] || fail "$mode: the silent uninstaller ended with $status while Zifferlo ran"
  if [ "$mode" = CurrentUser ]; then
    refuses_shown "$setup" "aktualisiert werden"
    refuses_shown "$folder/uninstall.exe" "entfernt werden" "$in_place"
  fi
  [ "$(folder_state "$folder")" = "$state" ] ||
    fail "$mode: while Zifferlo ran, its folder changed: $(diff <(echo "$state") <(folder_state "$folder"))"
  [ "$(value "$root" DisplayName)" = Zifferlo ] || fail "$mode: the entry went while Zifferlo ran"
  xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+q
  status=0
  wait "$app" || status=$?
  app=""
  [ "$status" -eq 0 ] || fail "$mode: the installed program ended with status $status"

  # Installed again for the others, it updates this install where it is.
  "$wine" "$setup" /S "/$other" >"$work/setup.log" 2>&1 || fail "$mode: installing /$other failed"
  [ -z "$(value "$other_root" DisplayName)" ] || fail "$mode: /$other made a second entry"
  [ "$(value "$root" InstallLocation)" = "$location" ] || fail "$mode: /$other moved the install"
  # Wine's own temporary files may go while find walks the prefix.
  programs=$({ find "$WINEPREFIX/drive_c" -iname zifferlo.exe 2>/dev/null || true; } | wc -l)
  shortcuts=$({ find "$WINEPREFIX/drive_c" -name 'Zifferlo.lnk' -path '*Start Menu/Programs/*' \
    2>/dev/null || true; } | wc -l)
  [ "$programs" -eq 1 ] && [ "$shortcuts" -eq 1 ] ||
    fail "$mode: after /$other, $programs programs and $shortcuts Start-menu entries"

  # The uninstaller runs on from a copy of its own in the temporary folder, and its folder is
  # the last thing it removes.
  "$wine" "$location\\uninstall.exe" /S "/$mode" >"$work/uninstall.log" 2>&1 ||
    fail "$mode: the uninstaller failed"
  await not_there "$folder" || fail "$mode: the uninstaller left $(find "$folder")"
  left=$(files_of_zifferlo)
  [ -z "$left" ] || fail "$mode: the uninstaller left $left"
  left=$(registry_of_zifferlo)
  [ -z "$left" ] || fail "$mode: the uninstaller left in the registry: $left"
  # Windows removes the uninstaller's copy at its next start, as any file in use.
  await copy_ended || fail "$mode: the uninstaller's copy did not end"
  "$wine" wineboot --restart >"$work/wineboot.log" 2>&1 || fail "$mode: Wine's restart failed"
  left=$(temporary_files)
  [ -z "$left" ] || fail "$mode: left in the temporary files after a restart: $left"
  echo "$mode: installed in $location, started, uninstalled"
done
