# shellcheck shell=bash
# Sourced by the tests that run a Windows program under Wine on an X server or install into
# Wine: start_wine_prefix gives the test a Wine prefix and server of its own in $work/wine, a copy
# of the build's prefix ($1, set up by make test; made afresh when it is not), so that no other
# test's windows, clipboard or installs meet its own. stop_wine_prefix ends its server. Needs
# $work, fail and $wine (the wine program); shown_window needs await.sh.
wine_prefix_started=""
start_wine_prefix() {
  export WINEPREFIX=$work/wine WINEDEBUG=-all
  # No Mono or Gecko, and no menu entries of the desktop's for the Start menu's shortcuts.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  unset WINEPATH
  # Wine writes its registry anew rather than in place, and programs add files rather than
  # change Windows' own: the files are linked, not copied, and the registry is copied.
  if [ -f "$1/system.reg" ]; then
    mkdir "$WINEPREFIX"
    cp -a "$1/dosdevices" "$WINEPREFIX/"
    cp -al "$1/drive_c" "$WINEPREFIX/"
    cp "$1"/*.reg "$WINEPREFIX/"
    # Without the build prefix's stamp wineboot takes the copy for out of date and writes
    # Windows' files anew, in place: through the links, into the build prefix, under the programs
    # other tests run there.
    cp -a "$1/.update-timestamp" "$WINEPREFIX/"
  fi
  wine_prefix_started=1
  "$wine" wineboot --init >"$work/wineboot.log" 2>&1 || fail "wineboot failed: $(cat "$work/wineboot.log")"
  # Windows' interface faces, which Wine lacks and would show in a serif face: a sans face
  # instead, as on Windows.
  local face faces=("Segoe UI" "Tahoma" "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif"
    "MS Sans Serif" "Arial" "Verdana")
  {
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
    for face in "${faces[@]}"; do
      printf '"%s"="DejaVu Sans"\r\n' "$face"
    done
  } >"$work/fonts.reg"
  "$wine" regedit /S "$work/fonts.reg" >"$work/regedit.log" 2>&1 ||
    fail "the sans face for Windows' interface faces: $(cat "$work/regedit.log")"
}
# Sets $window to the shown window named Zifferlo, if there is one. Wine makes and drops windows
# of its own while a program starts, which can fail xdotool's search with an X error: it is
# asked again.
window=""
shown_window() {
  local windows
  windows=$(xdotool search --onlyvisible --name '^Zifferlo$' 2>/dev/null) || return 1
  window=${windows%%$'\n'*}
  [ -n "$window" ]
}
stop_wine_prefix() {
  if [ -n "$wine_prefix_started" ]; then
    wineserver --kill 2>/dev/null || true
    wineserver --wait 2>/dev/null || true
  fi
  wine_prefix_started=""
}
