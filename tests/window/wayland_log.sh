# shellcheck shell=bash
# What the window's own Wayland log tells the tests: the log is $log, written by the program
# ($app) under WAYLAND_DEBUG=1; `fail` is the test's. Sourced, not run.

surface=""
# Whether the window has the keyboard: the compositor tells its surface so.
focused() {
  surface=$(sed -n 's/.*get_xdg_surface(new id xdg_surface@[0-9]*, \(wl_surface@[0-9]*\)).*/\1/p' "$log" | head -n 1)
  [ -n "$surface" ] && grep -qE "wl_keyboard@[0-9]+\.enter\([0-9]+, $surface," "$log" && return 0
  kill -0 "$app" 2>/dev/null || fail "the program ended: $(grep -v '^\[' "$log" | head -n 5)"
  return 1
}

lines() { wc -l <"$log"; }
# Whether the window heard of a new selection since line $1 of its log.
new_selection() { tail -n +"$(($1 + 1))" "$log" | grep -qE 'wl_data_device@[0-9]+\.selection\(wl_data_offer@'; }
# Whether the window offered a selection of its own since line $from.
copied() { tail -n +"$((from + 1))" "$log" | grep -qE -- '-> wl_data_device@[0-9]+\.set_selection\(wl_data_source@'; }
