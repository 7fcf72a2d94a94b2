# shellcheck shell=bash
# Sourced by the Wayland paste tests: rows they share, with the functions of wayland_log.sh and
# wayland_paste.sh. paste_rows runs those of the compositors that cancel a selection set without
# the keyboard (mutter, KWin); sway's test runs them among rows of its own.

# wl-copy's text pastes, as the calculator reads it.
wl_copy_row() {
  local from
  from=$(lines)
  printf 42 | client wl-copy
  await new_selection "$from" || fail "the window did not hear of wl-copy's clipboard"
  paste
  expect "wl-copy 42" "427" "$(shown)"
  echo "wl-copy \"42\": pasted, answered in $took ms"
}

# Owners that close the first pipe unwritten and would answer a second request: the trickle
# and the 1 GB that Qt's own reader would take whole. The answer closed unwritten is an empty
# text, and nobody else asks: no wait, no memory.
closed_first_rows() {
  local late peak_before peak_after
  peak_before=$(status VmHWM)
  for late in "trickle 12345678" "huge 1000000000"; do
    # shellcheck disable=SC2086
    take --close-first $late
    paste
    within "an owner that closes the first pipe, then would write ${late%% *}" 500
    expect "an owner that closes the first pipe, then would write ${late%% *}" "7" "$(shown)"
    expect "an owner that closes the first pipe (${late%% *}) asked once" "1" "$(asked)"
    echo "closed at once, then ${late%% *}: refused, answered in $took ms, asked once"
  done
  peak_after=$(status VmHWM)
  [ $((peak_after - peak_before)) -le 5000 ] ||
    fail "closed at once, then 1 GB: the peak grew from $peak_before kB to $peak_after kB"
  echo "peak memory ${peak_before} kB before, ${peak_after} kB after"
}

# A byte every 0.9 s, for 27 s: refused within the second. Where the compositor gave the keyboard
# to the owner's window and back, the window reads the newest selection.
trickle_row() {
  take trickle 123456789012345678901234567890
  paste
  within "an owner that writes a byte every 0.9 s" 1600
  expect "an owner that writes a byte every 0.9 s" "7" "$(shown)"
  echo "a byte every 0.9 s: refused, answered in $took ms"
}

paste_rows() {
  wl_copy_row
  closed_first_rows
  trickle_row
}
