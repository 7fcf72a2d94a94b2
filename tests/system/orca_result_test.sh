#!/usr/bin/env bash
# What Orca says of the display's new value after "=", C and AC and after a message closes,
# without being asked: once, where the display has the focus, as it has for a user of the
# keyboard; never where the user clicked a button, which then has the focus and of which Orca
# speaks alone. Run by orca_session.sh.
set -euo pipefail
zifferlo=$1
# shellcheck source=tests/support/orca_speech.sh
source "$(dirname "$0")/../support/orca_speech.sh"

# A case's steps, separated by commas: a key as xdotool names it; "click:NAME", a click on the
# button of that accessible name; "await:TEXT", until Orca says TEXT; "shown", until the display
# shows the case's text; "activate", the window given the focus back as a window manager does
# when a box of its closes.
steps() {
  local step list
  IFS=',' read -ra list <<<"$1"
  for step in "${list[@]}"; do
    case $step in
      click:*) click "${step#click:}" ;;
      await:*) await_spoken "$from" "${step#await:}" ;;
      shown) atspi_display value "$text" "$number" >/dev/null ;;
      activate) activate ;;
      *) press "$step" ;;
    esac
  done
}

# result_case NAME SETUP ACTION TEXT NUMBER TIMES: after the steps SETUP, the steps ACTION make
# the display show TEXT, whose value is NUMBER, and Orca says TEXT TIMES times. What Orca says of
# the action ends where it handles the next key's change to the display, a 6: it handles the
# program's events in the order they came, so nothing of the action's is left to say by then.
result_case() {
  local name=$1 setup=$2 action=$3 times=$6
  text=$4
  number=$5
  steps "$setup"
  from=$(log_length)
  steps "$action"
  atspi_display value "$text" "$number" >/dev/null
  if [ "$times" -gt 0 ]; then
    await said_value_after "$from" ||
      fail "$name: Orca did not say '$text'; it said: $(spoken_between "$from" | tr '\n' '|')"
  fi
  local next to
  next=$(log_length)
  press 6
  local insert='Dequeued object:text-changed:insert \[text \| Anzeige\] \([0-9]+,[0-9]+, ?6\)'
  await logged_after "$next" "$insert" || fail "$name: Orca did not handle the next key"
  to=$(line_after "$next" "$insert")
  local said
  said=$(times_said "$from" "$to" "$text")
  [ "$said" -eq "$times" ] || fail "$name: Orca said '$text' $said times, not $times:" \
    "$(spoken_between "$from" "$to" | tr '\n' '|')"
  echo "$name: Orca said '$text' $said times"
}
said_value_after() { [ "$(times_said "$1" "" "$text")" -gt 0 ]; }

start_under_orca "$zifferlo"
await_spoken 0 "Zifferlo ist bereit."

# The focus on the display, where it is as the window comes up, and keys typed.
result_case "= typed" "7,plus,3" "Return" " 10" 10 1
result_case "C typed" "" "Delete" " 0" 0 1
# Another value before the next zero: Orca 43 does not speak a value again that it spoke last.
result_case "= typed again" "asterisk,3" "Return" " 18" 18 1
result_case "AC typed" "" "Escape" " 0" 0 1
# The box closes, the display shows the value, and then the window gets the focus back.
result_case "the message closed" "slash,0" \
  "Return,await:Fehler: Division durch Null!,Return,shown,activate" " 0" 0 1
# The focus on the button clicked last, whether the next key is clicked or typed.
result_case "= clicked" "click:Plus,click:4" "click:Ergebnis" " 10" 10 0
result_case "AC typed on the = button" "" "Escape" " 0" 0 0
