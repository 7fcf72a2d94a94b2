#!/usr/bin/env bash
# The program built for Windows, started as from the desktop under Wine on an Xvfb of its own:
# with no console and no streams behind it, a failure to start (here a Qt platform that is not
# installed) shows Zifferlo's own message box, not Qt's: in German, that a file of the program is
# missing and how to get it whole again, with the technical line below; OK closes it and the
# program ends with status 1. So started with a file (as one dropped on the program or opened with
# it) or an unknown option, it shows in German what it takes, with the error below, and ends with
# status 2 after OK; --help and --version show their answer in a box, and it ends with status 0,
# also where zifferlo.com, the console program beside it, is started so.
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

texts() { grep -a -o 'set_window_text L".*"' "$work/wine.log" || true; }
# The text of the box's window that starts with $1; Wine's trace writes the letters outside ASCII
# as code points, a backslash doubled and a line end as \n.
box_text() { grep -a -o "set_window_text L\"$1.*\"" "$work/wine.log"; }

# Starts the program ($program, zifferlo.exe unless set) as from the desktop with the environment
# and arguments given, expects a box whose text starts with $3 and holds each of the lines that
# follow, closes it with OK and expects status $4.
#   expect_box ENVIRONMENT ARGUMENTS START STATUS PART...
program=$zifferlo
expect_box() {
  local environment=$1 arguments=$2 start=$3 expected_status=$4 text status=0 expected
  shift 4
  # Wine's start gives a program it starts no console and no streams, as the desktop does; with
  # /wait it waits for the program and ends with its status. Wine tells each window's text on its
  # trace channel "win": that is where the box's text is read.
  # shellcheck disable=SC2086 # the environment and the arguments are split at blanks on purpose
  env $environment WINEDEBUG=trace+win WINEPATH="Z:${dll_dir//\//\\}" \
    "$wine" start /wait /unix "$program" $arguments >"$work/wine.log" 2>&1 &
  app=$!
  await shown_window ||
    fail "'$arguments': no window named Zifferlo appeared: $(grep -a set_window_text "$work/wine.log")"
  await box_text "$start" >/dev/null ||
    fail "'$arguments': the box does not start with '$start'; its texts: $(texts)"
  text=$(box_text "$start")
  for expected in "$@"; do
    grep -qF -- "$expected" <<<"$text" || fail "'$arguments': the box does not say '$expected': $text"
  done
  xdotool windowfocus --sync "$window"
  xdotool key Return
  await eval '! shown_window' || fail "'$arguments': OK did not close the box: $(texts)"
  timeout "$patience" tail --pid="$app" -f /dev/null || fail "'$arguments': the program did not end"
  wait "$app" || status=$?
  app=""
  [ "$status" -eq "$expected_status" ] ||
    fail "'$arguments': ended with status $status, not $expected_status"
  echo "$(basename "$program") '$arguments' with no console: a box, then status $status"
}

# A failure to start: in German, what to do, then the technical line.
expect_box WINEQT_QPA_PLATFORM=bogus "" "Zifferlo kann nicht starten" 1 \
  'Eine Datei des Programms fehlt.' \
  'Installieren Sie Zifferlo neu, oder entpacken Sie das ZIP-Archiv vollst\00e4ndig' \
  '\n\nTechnische Angabe:\nzifferlo: cannot open the Qt platform \"bogus\", which is not installed"'
# A file dropped on the program and an unknown option: what it takes, in German, with the error in
# the display language below.
refusal='Zifferlo kann mit diesen Argumenten nicht starten. Es \00f6ffnet keine Dateien und nimmt nur die Standardoptionen von Qt (wie -platform und -style) an, dazu --help, /? und --version.\n\nTechnische Angabe:\n'
expect_box "" 'C:\users\Rechnung.txt' "Zifferlo kann mit" 2 \
  "${refusal}zifferlo: Unexpected argument 'C:\\\\users\\\\Rechnung.txt'.\""
expect_box "-u LC_ALL LC_MESSAGES=de_DE.UTF-8" --frobnicate "Zifferlo kann mit" 2 \
  "${refusal}zifferlo: Unbekannte Option 'frobnicate'.\""
# The answers, where there is no console to print them to.
expect_box "" /? "Usage: " 0 "[options]\nA small desktop calculator:"
# zifferlo.com started with no console gets one of its own, which nobody reads: it lets it go and
# ends at once, and zifferlo.exe answers in a box.
program=${zifferlo%.exe}.com
expect_box "" --version "zifferlo" 0 'set_window_text L"zifferlo 1.0.0\n"'
