#!/usr/bin/env bash
# The display's line reaches a screen reader whole: over AT-SPI its text attributes are one run
# over the whole text at every offset, and Orca, which reads a line run by run, reads it to its
# last character, the banner as the window comes up, and each text as Ctrl+Home and Ctrl+End take
# the cursor to its start and its end. Run by orca_session.sh.
set -euo pipefail
zifferlo=$1
# shellcheck source=tests/support/orca_speech.sh
source "$(dirname "$0")/../support/orca_speech.sh"

start_under_orca "$zifferlo"

# keys typed | the display's text then; the banner is read first as the window comes up
cases=(
  "|Zifferlo ist bereit"
  "Escape| 0"
  "1 2 comma 5| 12.5"
  "F9|- 12.5"
)
for row in "${cases[@]}"; do
  IFS='|' read -r keys text <<<"$row"
  # shellcheck disable=SC2086 # one key a word
  [ -z "$keys" ] || press $keys
  atspi_display runs "$text"
  [ -n "$keys" ] || await_spoken 0 "$text."
  # Orca reads the line only when the cursor has moved from where Orca last saw it, and tells
  # Ctrl+Home from Home by the keys held as it handles the move: Ctrl is held until then.
  for key in Home End; do
    mark=$(log_length)
    xdotool keydown ctrl key "$key"
    await_spoken "$mark" "$text"
    xdotool keyup ctrl
  done
  echo "Orca read '$text' whole"
done
