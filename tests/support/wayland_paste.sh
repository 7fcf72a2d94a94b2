# shellcheck shell=bash
# Sourced by the Wayland paste tests, after wayland_log.sh: how a paste into the window is typed,
# timed and read back. The test gives $work, $log (the window's Wayland log), $app (its process),
# $script_owner, and three functions of its compositor's: type_paste (types Escape, Ctrl+V, 7),
# type_copy (types Ctrl+C) and client (runs a Wayland client of that compositor's).

# take ARGS...: the scripted owner takes the clipboard, and the window, which has the keyboard
# back, hears of it.
take() {
  local from
  from=$(lines)
  [ -z "$owner" ] || kill "$owner" 2>/dev/null || true
  client "$script_owner" "$@" >"$work/owner.out" 2>&1 &
  owner=$!
  await grep -q '^owner: set' "$work/owner.out" || fail "the owner ($*) did not take the clipboard"
  await new_selection "$from" || fail "the window did not hear of the owner's ($*) clipboard"
}
# How often the window asked: a compositor's own requests (mutter reads each new selection
# itself) come before the owner says it is set.
asked() { awk 'set && /^owner: asked/ { n++ } /^owner: set/ { set = 1 } END { print n + 0 }' "$work/owner.out"; }

# The milliseconds from the V key's arrival, after line $1, to the window's next frame; nothing
# while it has not drawn one.
answer_ms() {
  tail -n +"$(($1 + 1))" "$log" | awk -v surface="$surface" '
    function ms(line) { return substr(line, 2, index(line, "]") - 2) + 0 }
    !ctrl && /wl_keyboard@[0-9]+\.modifiers\([0-9]+, 4,/ { ctrl = 1; next }
    ctrl && !pressed && /wl_keyboard@[0-9]+\.key\([0-9]+, [0-9]+, [0-9]+, 1\)/ { pressed = ms($0); next }
    pressed && index($0, "-> " surface ".commit()") { printf "%d\n", ms($0) - pressed + 0.5; exit }'
}

# paste: types Escape, Ctrl+V, 7 and gives in $took the milliseconds until the window answered.
took=""
paste() {
  local from
  from=$(lines)
  type_paste
  answered() { took=$(answer_ms "$from"); [ -n "$took" ]; }
  await answered || fail "the window did not answer the paste within $patience s"
}

# The value the display shows, as Ctrl+C copies it for another program.
shown() {
  local from
  from=$(lines)
  type_copy
  await copied || fail "the window did not copy"
  client timeout "$patience" wl-paste --no-newline
}

expect() {  # what, want, got
  [ "$2" = "$3" ] || fail "$1: expected \"$2\", got \"$3\""
}
# The reader's bound is a second; the limits leave room for a busy machine and still catch Qt's
# own reader, which waits two seconds for an owner that never writes and as long as one trickles.
within() {  # what, most ms
  [ "$took" -le "$2" ] || fail "$1: the window answered after $took ms, more than $2 ms"
}
status() { awk -v field="$1:" '$1 == field { print $2 }' "/proc/$app/status"; }
