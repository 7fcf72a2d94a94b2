#!/usr/bin/env bash
# --help, --version and a wrong command line are answered without any display, with the right
# exit status and output, and Qt's own options are not mistaken for unknown ones.
set -euo pipefail
zifferlo=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# arguments | status | stdout (extended regex, whole output) | stderr (the same)
cases=(
  "--version|0|zifferlo 1\.0\.0|"
  "-v|0|zifferlo 1\.0\.0|"
  "--help|0|Usage: [^ ]*zifferlo \[options\].*-h, --help.*-v, --version.*|"
  "-h|0|Usage: [^ ]*zifferlo \[options\].*|"
  "-platform offscreen -style fusion -reverse -session s1 --version|0|zifferlo 1\.0\.0|"
  "-style=fusion -qwindowtitle x -display :0 -name n --version|0|zifferlo 1\.0\.0|"
  "--frobnicate|2||zifferlo: Unknown option 'frobnicate'\. Try 'zifferlo --help' for more information\."
  "-x --version|2||zifferlo: Unknown option 'x'\. Try 'zifferlo --help' for more information\."
  "-platform|2||zifferlo: Missing value after '-platform'\. Try 'zifferlo --help' for more information\."
  "12|2||zifferlo: Unexpected argument '12'\. Try 'zifferlo --help' for more information\."
)
for case in "${cases[@]}"; do
  IFS='|' read -r arguments expected_status expected_out expected_err <<<"$case"
  status=0
  # shellcheck disable=SC2086 # the arguments are split at blanks on purpose
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$zifferlo" $arguments \
    >"$work/out" 2>"$work/err" </dev/null || status=$?
  out=$(tr '\n' ' ' <"$work/out" | sed 's/ *$//')
  err=$(tr '\n' ' ' <"$work/err" | sed 's/ *$//')
  [ "$status" -eq "$expected_status" ] || fail "'$arguments': status $status, expected $expected_status: $err"
  [[ "$out" =~ ^${expected_out}$ ]] || fail "'$arguments': stdout '$out'"
  [[ "$err" =~ ^${expected_err}$ ]] || fail "'$arguments': stderr '$err'"
  if [ "$expected_status" -eq 2 ]; then
    [ "$(wc -l <"$work/err")" -eq 2 ] || fail "'$arguments': expected the error and the hint only"
  fi
  echo "'$arguments': status $status"
done
