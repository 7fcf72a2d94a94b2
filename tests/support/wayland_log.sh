# shellcheck shell=bash
# What the window's own Wayland log tells the tests: the log is $log, written by the program
# ($app) under WAYLAND_DEBUG=1; `fail` is the test's. Sourced, not run.

surface=""
# Whether the log tells of the window's surface ($surface, once it has one) what the extended
# regular expression $1 says, with SURFACE standing for it; fails the test when the program ended.
told_of_surface() {
  surface=$(sed -n 's/.*get_xdg_surface(new id xdg_surface@[0-9]*, \(wl_surface@[0-9]*\)).*/\1/p' "$log" | head -n 1)
  [ -n "$surface" ] && grep -qE "${1//SURFACE/$surface}" "$log" && return 0
  kill -0 "$app" 2>/dev/null || fail "the program ended: $(grep -v '^\[' "$log" | head -n 5)"
  return 1
}
# Whether the window is shown: the compositor has put its surface on an output.
shown() { told_of_surface '] SURFACE\.enter\(wl_output@'; }
# Whether the window has the keyboard: the compositor tells its surface so.
focused() { told_of_surface 'wl_keyboard@[0-9]+\.enter\([0-9]+, SURFACE,'; }

lines() { wc -l <"$log"; }
# Whether the window heard of a new selection since line $1 of its log.
new_selection() { tail -n +"$(($1 + 1))" "$log" | grep -qE 'wl_data_device@[0-9]+\.selection\(wl_data_offer@'; }
# Whether the window offered a selection of its own since line $from.
copied() { tail -n +"$((from + 1))" "$log" | grep -qE -- '-> wl_data_device@[0-9]+\.set_selection\(wl_data_source@'; }
