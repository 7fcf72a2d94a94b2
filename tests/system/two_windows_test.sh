#!/usr/bin/env bash
# Two Zifferlo windows, two processes, on one X server of their own, under de_DE and under C: a
# value shown in the first reaches the second unchanged, whichever way it is copied (Ctrl+C,
# Ctrl+A Ctrl+C, a double click and a middle click, a double click and the display's menu's
# "Kopieren"), and also when a
# clipboard manager (x_clipboard_manager) takes every copied text over, in the other window and
# in the first one itself. What is offered is checked as another program reads it (xclip); what
# arrives is the second window's value times two, copied, so that no text left on the clipboard
# by the first window can pass for it. Each step waits for what it expects, with a deadline.
#   two_windows_test.sh ZIFFERLO X_CLIPBOARD_MANAGER
set -euo pipefail
zifferlo=$1
clipboard_manager=$2

# shellcheck source=tests/support/xvfb.sh
source "$(dirname "$0")/../support/xvfb.sh"

work=$(mktemp -d)
first_pid=""
second_pid=""
manager=""
cleanup() {
  for pid in "$first_pid" "$second_pid" "$manager"; do
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  done
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

start_xvfb 1024x768

held=""
holds() {
  held=$(timeout 2 xclip -o -selection "$1" 2>/dev/null || true)
  [ "$held" = "$2" ]
}
# expect SELECTION TEXT WHAT
expect() { await holds "$1" "$2" || fail "$3: the $1 selection holds '$held', not '$2'"; }
# Offers a text as another program would, and waits until it is there.
offer() {
  printf '%s' "$2" | xclip -i -selection "$1" >/dev/null 2>&1
  expect "$1" "$2" "offering '$2'"
}

# Starts a window under the locale $2 and moves it to $3 across; its pid in $pid, its window's id
# in $window.
start() {
  LC_ALL=$2 "$zifferlo" 2>"$work/$1.log" &
  pid=$!
  local windows
  windows=$(timeout "$patience" xdotool search --sync --all --onlyvisible --pid "$pid" \
    --name '^Zifferlo$') || fail "no window of $1 appeared"
  window=${windows%%$'\n'*}
  xdotool windowmove --sync "$window" "$3" 100
}
focus() { xdotool windowfocus --sync "$1"; }
# at WINDOW X Y BUTTON [REPEAT]: a click of BUTTON at the window's X, Y (REPEAT clicks 50 ms
# apart). The pointer goes to a corner of the screen first: xdotool waits in vain for a pointer to
# move where it already is.
at() {
  xdotool mousemove 1023 767 mousemove --sync --window "$1" "$2" "$3" \
    click --repeat "${5:-1}" --delay 50 "$4"
}
# The number of windows shown of the process $1: its window and a popup menu.
shown_windows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }
# Whether the process $2 shows more windows than $1 (more_windows), or just $1 (just_windows).
more_windows() { [ "$(shown_windows "$2")" -gt "$1" ]; }
just_windows() { [ "$(shown_windows "$2")" -eq "$1" ]; }
# Chooses the entry $3 (how many Down keys) of the display's menu in the window $1 of process $2.
menu() {
  local before
  before=$(shown_windows "$2")
  at "$1" 50 9 3
  await more_windows "$before" "$2" || fail "the display's menu did not open"
  local downs=()
  for ((i = 0; i < $3; i++)); do downs+=(Down); done
  xdotool key --clearmodifiers "${downs[@]}" Return
  await just_windows "$before" "$2" || fail "the display's menu did not close"
}

# How often the clipboard manager took the selection $1 holding the text $2 over.
taken() { cut -d' ' -f1-3 "$work/manager" | grep -cxF "took $1 $2" || true; }
took_more() { [ "$(taken "$1" "$2")" -gt "$3" ]; }

# Sets the first window to show a value: cleared, then typed.
show() {
  focus "$first_window"
  # shellcheck disable=SC2086 # the keys are words
  xdotool key --clearmodifiers Escape $1
}

# Copies the first window's value as $1 names, with the plain text $2 expected on the way.
copy_from_first() {
  offer clipboard "before"
  offer primary "before"
  case "$1" in
    ctrl+c)
      at "$first_window" 70 9 1
      focus "$first_window"
      xdotool key --clearmodifiers ctrl+c
      expect clipboard "$2" "Ctrl+C"
      ;;
    ctrl+a)
      at "$first_window" 75 9 1
      focus "$first_window"
      xdotool key --clearmodifiers ctrl+a ctrl+c
      expect primary "$2" "Ctrl+A"
      expect clipboard "$2" "Ctrl+A Ctrl+C"
      ;;
    double-click)
      at "$first_window" 60 9 1 2
      expect primary "$2" "a double click"
      ;;
    menu)
      # (Its "Alles auswählen" is copy_paste_selection_test's: a second menu opened at once
      # after the first one closed is not always shown.)
      at "$first_window" 65 9 1 2
      expect primary "$2" "a double click"
      menu "$first_window" "$first_pid" 1 # "Kopieren"
      expect clipboard "$2" "the menu's copy"
      ;;
  esac
}

# Pastes into the window $1 as the way of copying $2 goes on (a middle click after a selection,
# Ctrl+V after a copy), doubles it and copies the result, which must be $3.
paste_into() {
  focus "$1"
  if [ "$2" = double-click ]; then
    xdotool key --clearmodifiers Escape
    at "$1" 80 9 2
  else
    xdotool key --clearmodifiers Escape ctrl+v
  fi
  xdotool key --clearmodifiers asterisk 2 Return ctrl+c
  expect clipboard "$3" "$4"
}

# keys | shown | plain de_DE | doubled de_DE | plain C | doubled C
ten_billion="asterisk 1 0 0 0 0 0 0 0 0 0 0"
values=(
  "1 comma 2 3 4|1.234|1,234|2,468|1.234|2.468"
  "1 2 comma 5 0 0|12.500|12,5|25|12.5|25"
  "9 9 9 comma 9 9 9|999.999|999,999|1999,998|999.999|1999.998"
  "1 comma 2 3 4 F9|- 1.234|-1,234|-2,468|-1.234|-2.468"
  "1 slash 4 Return|0 .25|0,25|0,5|0.25|0.5"
  "1 comma 5 $ten_billion $ten_billion Return|1.5E+20|1,5E+20|3E+20|1.5E+20|3E+20"
)

# Sets keys, shown, plain and doubled from a row of values for $locale.
read_row() {
  local de_plain de_doubled c_plain c_doubled
  IFS='|' read -r keys shown de_plain de_doubled c_plain c_doubled <<<"$1"
  if [ "$locale" = C.UTF-8 ]; then
    plain=$c_plain doubled=$c_doubled
  else
    plain=$de_plain doubled=$de_doubled
  fi
}

for locale in de_DE.UTF-8 C.UTF-8; do
  start first "$locale" 0
  first_pid=$pid
  first_window=$window
  start second "$locale" 400
  second_pid=$pid
  second_window=$window
  for row in "${values[@]}"; do
    read_row "$row"
    for way in ctrl+c ctrl+a double-click menu; do
      show "$keys"
      copy_from_first "$way" "$plain"
      paste_into "$second_window" "$way" "$doubled" \
        "$locale, '$shown' by $way into the other window"
    done
  done
  # A clipboard manager takes every text over, and the first window reads its own value back from
  # it as another program's.
  "$clipboard_manager" CLIPBOARD PRIMARY >"$work/manager" 2>>"$work/manager.log" &
  manager=$!
  await grep -q '^manager ' "$work/manager" || fail "the clipboard manager did not start"
  for row in "${values[@]}"; do
    read_row "$row"
    for way in ctrl+a double-click; do
      for into in "$second_window" "$first_window"; do
        show "$keys"
        selection=CLIPBOARD
        [ "$way" = double-click ] && selection=PRIMARY
        taken_before=$(taken "$selection" "$plain")
        copy_from_first "$way" "$plain"
        await took_more "$selection" "$plain" "$taken_before" ||
          fail "$locale: the clipboard manager did not take '$plain' over: $(cat "$work/manager")"
        paste_into "$into" "$way" "$doubled" \
          "$locale, '$shown' by $way through the clipboard manager into window $into"
      done
    done
  done
  kill "$manager" "$first_pid" "$second_pid"
  wait "$manager" "$first_pid" "$second_pid" 2>/dev/null || true
  manager=""
done
echo "PASS"
