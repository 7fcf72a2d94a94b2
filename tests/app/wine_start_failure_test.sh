#!/usr/bin/env bash
# The program built for Windows, started as from the desktop under Wine on an Xvfb of its own:
# with no console and no streams behind it, a failure to start (here a Qt platform that is not
# installed) shows Zifferlo's own message box, not Qt's: in German, that a file of the program is
# missing and how to get it whole again, with the technical line below; OK closes it and the
# program ends with status 1.
#   wine_start_failure_test.sh ZIFFERLO_EXE WINE BUILD_PREFIX DLL_DIR
set -euo pipefail
zifferlo=$1
wine=$2
build_prefix=$3
dll_dir=$4
export LC_ALL=C.UTF-8

source "$(dirname "$0")/../support/wine_session.sh"

start_xvfb 800x600
start_wine_prefix "$build_prefix"

# Wine's start gives a program it starts no console and no streams, as the desktop does; with
# /wait it waits for the program and ends with its status. Wine tells each window's text on its
# trace channel "win": that is where the box's line is read.
WINEDEBUG=trace+win WINEQT_QPA_PLATFORM=bogus WINEPATH="Z:${dll_dir//\//\\}" \
  "$wine" start /wait /unix "$zifferlo" >"$work/wine.log" 2>&1 &
app=$!
await shown_window || fail "no window named Zifferlo appeared: $(grep -a set_window_text "$work/wine.log")"

texts() { grep -a -o 'set_window_text L".*"' "$work/wine.log" || true; }
# In German, what to do, then the technical line; Wine's trace writes the other letters as code
# points.
box_text() { grep -a -o 'set_window_text L"Zifferlo kann nicht starten.*"' "$work/wine.log"; }
await box_text >/dev/null || fail "the box does not say Zifferlo cannot start; its texts: $(texts)"
text=$(box_text)
for expected in 'Eine Datei des Programms fehlt.' \
  'Installieren Sie Zifferlo neu, oder entpacken Sie das ZIP-Archiv vollst\00e4ndig' \
  '\n\nTechnische Angabe:\nzifferlo: cannot open the Qt platform \"bogus\", which is not installed"'; do
  grep -qF -- "$expected" <<<"$text" || fail "the box does not say '$expected': $text"
done

xdotool windowfocus --sync "$window"
xdotool key Return
status=0
timeout "$patience" tail --pid="$app" -f /dev/null || fail "OK did not close the box: $(texts)"
wait "$app" || status=$?
app=""
[ "$status" -eq 1 ] || fail "ended with status $status, not 1"
echo "a failure to start with no console: one line in Zifferlo's box, then status 1"
