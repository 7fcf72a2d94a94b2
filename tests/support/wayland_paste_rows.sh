# shellcheck shell=bash
# Sourced by the Wayland paste tests of the compositors that cancel a selection set without the
# keyboard (mutter, KWin): paste_rows runs the rows they share, with the functions of
# wayland_log.sh and wayland_paste.sh.
paste_rows() {
  local from late peak_before peak_after
  from=$(lines)
  printf 42 | client wl-copy
  await new_selection "$from" || fail "the window did not hear of wl-copy's clipboard"
  paste
  expect "wl-copy 42" "427" "$(shown)"
  echo "wl-copy \"42\": pasted, answered in $took ms"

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

  # A byte every 0.9 s: refused within the second; the keyboard went to the owner's window and
  # came back, and the window reads the newest selection.
  take trickle 123456789012345678901234567890
  paste
  within "an owner that writes a byte every 0.9 s" 1600
  expect "an owner that writes a byte every 0.9 s" "7" "$(shown)"
  echo "a byte every 0.9 s: refused, answered in $took ms"
}
