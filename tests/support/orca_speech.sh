# shellcheck shell=bash
# Sourced by the Orca tests, which orca_session.sh runs on a session bus and an X server of their
# own with $ORCA_SESSION, their scratch folder. start_under_orca ZIFFERLO starts the accessibility
# bus, Orca and the program, focuses the program's window and ends them all when the script exits;
# the other functions drive the window with xdotool and read what Orca said from its debug log,
# where each utterance is a line "SPEECH OUTPUT: 'text'", written whether or not a synthesiser
# speaks it. Orca writes events and speech to the log in the order it handles them, and it handles
# the program's events in the order the program sent them.
# shellcheck source=tests/support/await.sh
source "$(dirname "${BASH_SOURCE[0]}")/await.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$ORCA_SESSION
orca_log=$work/orca.log
helper=$(dirname "${BASH_SOURCE[0]}")/atspi_display.py
launcher=""
orca=""
app=""
window=""
# Orca handles a signal only once an event wakes it: it is killed. The bus launcher ends the
# accessibility bus it started when it is asked to end.
stop_all() {
  local pid
  for pid in $app $orca; do
    kill -KILL "$pid" 2>/dev/null || true
  done
  if [ -n "$launcher" ]; then
    kill -TERM "$launcher" 2>/dev/null || true
  fi
  for pid in $app $orca $launcher; do
    wait "$pid" 2>/dev/null || true
  done
}
trap stop_all EXIT

# The program's display over AT-SPI, as atspi_display.py reads it.
atspi_display() { /usr/bin/python3 "$helper" "$@"; }

log_length() { wc -l <"$orca_log"; }
# What Orca said after line $1 of its log, up to line $2 if given: one utterance a line.
spoken_between() {
  sed -n "$(($1 + 1)),${2:-\$}p" "$orca_log" |
    sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)'\( voice=[a-z]*\)\? \?[{[].*$/\1/p"
}
said_after() { spoken_between "$1" | grep -q -x -F -- "$2"; }
# Waits until Orca says $2 after line $1 of its log.
await_spoken() {
  await said_after "$1" "$2" ||
    fail "Orca did not say '$2'; it said: $(spoken_between "$1" | tr '\n' '|')"
}
# How many times Orca said $3, alone or as a sentence, between lines $1 and $2 of its log.
times_said() { spoken_between "$1" "$2" | grep -c -x -F -e "$3" -e "$3." || true; }
# The number of the first line after line $1 of Orca's log that matches the extended regular
# expression $2, empty while there is none.
line_after() {
  local found
  found=$(tail -n +"$(($1 + 1))" "$orca_log" | grep -n -m 1 -E -- "$2" | cut -d: -f1)
  [ -z "$found" ] || echo $(($1 + found))
}
logged_after() { [ -n "$(line_after "$@")" ]; }

start_under_orca() {
  /usr/libexec/at-spi-bus-launcher &
  launcher=$!
  await dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1 || fail "the accessibility bus did not start"

  # Orca's own customizations: its debug log written line by line, so that the test reads each
  # line as Orca handles the event, and no speech server, so that nothing speaks.
  mkdir -p "$XDG_DATA_HOME/orca"
  cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<'EOF'
import orca.debug
import orca.settings

orca.debug.debugFile.reconfigure(line_buffering=True)
orca.settings.speechServerFactory = None
orca.settings.speechFactoryModules = []
EOF
  # Orca 43 will not start while another Orca of the same user runs anywhere on the machine: it
  # asks pgrep, not the session. This one's pgrep finds none, so that the test runs beside the
  # user's own screen reader, or beside another run of itself.
  mkdir -p "$work/bin"
  printf '#!/bin/sh\nexit 1\n' >"$work/bin/pgrep"
  chmod +x "$work/bin/pgrep"
  PATH=$work/bin:$PATH orca --debug-file="$orca_log" >"$work/orca.out" 2>&1 &
  orca=$!
  await grep -q 'ORCA: Startup complete notification made' "$orca_log" 2>/dev/null ||
    fail "Orca did not start: $(cat "$work/orca.out")"

  # The window gets the focus once the program has registered on the accessibility bus, as Orca's
  # log shows: a focus before that reaches no screen reader.
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" >"$work/zifferlo.log" 2>&1 &
  app=$!
  local windows
  windows=$(timeout "$patience" xdotool search --sync --onlyvisible --name '^Zifferlo$') ||
    fail "no window named Zifferlo appeared: $(cat "$work/zifferlo.log")"
  window=${windows%%$'\n'*}
  await grep -q 'children-changed:add for \[desktop frame | main\].*\[application | Zifferlo\]' \
    "$orca_log" || fail "the program did not register on the accessibility bus"
  activate
}

# Gives the window the focus, as a window manager does when it comes up and when a window of its
# own closes; there is no window manager on this server.
activate() { xdotool windowfocus --sync "$window"; }
press() { xdotool key --clearmodifiers "$@"; }
# Clicks the button of that accessible name at its centre, wherever the font put it.
click() {
  local centre
  centre=$(atspi_display centre "$1") || exit 1
  # shellcheck disable=SC2086 # "x y"
  xdotool mousemove --sync $centre click 1
}
