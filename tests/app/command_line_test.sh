#!/usr/bin/env bash
# --help, --version and a wrong command line are answered without any display, with the right
# exit status and output, in the language of the user's messages, and Qt's own options are not
# mistaken for unknown ones.
#   command_line_test.sh ZIFFERLO, run by isolated.sh
set -euo pipefail
zifferlo=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=tests/app/started.sh
source "$(dirname "$0")/started.sh"
work=$(mktemp -d)
pids=()
cleanup() {
  [ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The variables that choose the language of messages, unset for each run unless it sets them.
languages=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG)

# Runs the program without a display under the environment given, and checks its exit status
# and its stdout and stderr, each read as one line against an extended regex of the whole; an
# error is the error and the hint alone. Its stdout goes to the file given, if any, and is then
# not read.
expect_answer() {
  local environment=$1 arguments=$2 expected_status=$3 expected_out=$4 expected_err=$5
  local stdout=${6:-$work/out}
  local status=0 out err
  : >"$work/out"
  # shellcheck disable=SC2086 # the variables and the arguments are split at blanks on purpose
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${languages[@]}" \
    $environment timeout "$patience" "$zifferlo" $arguments >"$stdout" 2>"$work/err" </dev/null || status=$?
  out=$(tr '\n' ' ' <"$work/out" | sed 's/ *$//')
  err=$(tr '\n' ' ' <"$work/err" | sed 's/ *$//')
  [ "$status" -eq "$expected_status" ] || fail "$environment '$arguments': status $status, expected $expected_status: $err"
  [[ "$out" =~ ^${expected_out}$ ]] || fail "$environment '$arguments': stdout '$out'"
  [[ "$err" =~ ^${expected_err}$ ]] || fail "$environment '$arguments': stderr '$err'"
  if [ "$expected_status" -eq 2 ]; then
    [ "$(wc -l <"$work/err")" -eq 2 ] || fail "$environment '$arguments': expected the error and the hint only"
  fi
  echo "$environment '$arguments': status $status"
}

# --help in one language: the keys of man/keyboard.tsv in its order, each at two blanks, and
# beneath it what it does, at six, wrapped at blanks to the terminal's 79 columns: every word of
# the table's text kept whole, no line wider, and none ended before a word that would have fit.
# Its last line names the manual page.
# environment | the heading of the keys | the columns of man/keyboard.tsv: keys, what they do
check_help() (
  local environment=$1 heading=$2 keys_column=$3 actions_column=$4
  local width=79 help="$work/help-$keys_column"
  # shellcheck disable=SC2086 # the variables are split at blanks on purpose
  env "${languages[@]}" $environment "$zifferlo" --help >"$help"
  # Columns are characters.
  export LC_ALL=C.UTF-8
  local -a lines expected_keys expected_actions keys=() actions=()
  mapfile -t lines <"$help"
  mapfile -t expected_keys < <(grep -v '^#' "$table" | cut -f"$keys_column" | sed "s/\`\([^\`]*\)\`/'\1'/g")
  mapfile -t expected_actions < <(grep -v '^#' "$table" | cut -f"$actions_column" | sed "s/\`\([^\`]*\)\`/'\1'/g")
  local i line first
  for line in "${lines[@]}"; do
    [ "${#line}" -le "$width" ] || fail "$environment --help: a line of ${#line} columns: '$line'"
  done
  i=0
  while [ "$i" -lt "${#lines[@]}" ] && [ "${lines[i]}" != "$heading" ]; do i=$((i + 1)); done
  for ((i = i + 1; i < ${#lines[@]}; i++)); do
    line=${lines[i]}
    [ -n "$line" ] || break
    if [[ "$line" =~ ^\ {2}[^\ ] ]]; then
      keys+=("${line:2}")
      actions+=("")
    elif [[ "$line" =~ ^\ {6}[^\ ] ]] && [ "${#keys[@]}" -gt 0 ]; then
      if [ -n "${actions[-1]}" ]; then
        first=${line:6}
        first=${first%% *}
        [ $((${#lines[i - 1]} + 1 + ${#first})) -gt "$width" ] ||
          fail "$environment --help: '$first' would have fit on '${lines[i - 1]}'"
        actions[-1]+=" "
      fi
      actions[-1]+=${line:6}
    else
      fail "$environment --help: a line out of the columns of the keys: '$line'"
    fi
  done
  [ "$(printf '%s\n' "${keys[@]}")" = "$(printf '%s\n' "${expected_keys[@]}")" ] ||
    fail "$environment --help's keys differ from man/keyboard.tsv: $(diff <(printf '%s\n' "${keys[@]}") <(printf '%s\n' "${expected_keys[@]}"))"
  [ "$(printf '%s\n' "${actions[@]}")" = "$(printf '%s\n' "${expected_actions[@]}")" ] ||
    fail "$environment --help's texts of the keys differ from man/keyboard.tsv: $(diff <(printf '%s\n' "${actions[@]}") <(printf '%s\n' "${expected_actions[@]}"))"
  if [ $((i + 2)) -ne "${#lines[@]}" ] || [[ "${lines[-1]}" != *"zifferlo(1)"* ]]; then
    fail "$environment --help does not end with one line naming zifferlo(1) after the keys"
  fi
  echo "$environment --help: the ${#keys[@]} keys of man/keyboard.tsv, every line within $width columns"
)

# arguments | status | stdout (extended regex, whole output) | stderr (the same)
cases=(
  "--version|0|zifferlo 1\.0\.0|"
  "-v|0|zifferlo 1\.0\.0|"
  "--help|0|Usage: [^ ]*zifferlo \[options\].*-h, --help.*-v, --version.*|"
  "-h|0|Usage: [^ ]*zifferlo \[options\].*|"
  "--help|0|Usage: .*-v, --version +Displays version information\. +Keys: +0 to 9 \(main row and keypad\) +the digit .*|"
  "--help|0|.* Ctrl\+Q, Ctrl\+W +closes the window, as its close box does +See the manual page zifferlo\(1\) for more\.|"
  "-h|0|.*Keys: .* '\+' '-' '\*' '/' \(and keypad\) +'\+' '--' '×' '÷' .*|"
  "-platform offscreen -style fusion -reverse -session s1 --version|0|zifferlo 1\.0\.0|"
  "-style=fusion -qwindowtitle x -display :0 -name n --version|0|zifferlo 1\.0\.0|"
  "--frobnicate|2||zifferlo: Unknown option 'frobnicate'\. Try 'zifferlo --help' for more information\."
  "-x --version|2||zifferlo: Unknown option 'x'\. Try 'zifferlo --help' for more information\."
  "-platform|2||zifferlo: Missing value after '-platform'\. Try 'zifferlo --help' for more information\."
  "12|2||zifferlo: Unexpected argument '12'\. Try 'zifferlo --help' for more information\."
)
for case in "${cases[@]}"; do
  IFS='|' read -r arguments expected_status expected_out expected_err <<<"$case"
  expect_answer LC_ALL=C.UTF-8 "$arguments" "$expected_status" "$expected_out" "$expected_err"
done

# Under a German locale of messages (LC_ALL before LC_MESSAGES before LANG) the help and the
# errors are German, everything else English; the version has no words. LANGUAGE's list of
# languages comes before the locale, as in GNU programs, the first one with a translation
# counting (English has none, being the texts' own), except where the locale is C or POSIX.
# The parser's own texts are in Qt's German.
# environment | arguments | status | stdout (extended regex, whole output) | stderr (the same)
language_cases=(
  "LC_ALL=de_DE.UTF-8|--help|0|Aufruf: [^ ]*zifferlo \[Optionen\] Ein kleiner Taschenrechner: .* Optionen: +-h, --help +Zeigt diese Hilfe zu den Optionen\. +-v, --version +Zeigt Versionsinformation an\. +Tasten: +0 bis 9 \(Hauptfeld und Ziffernblock\) +die Ziffer .* Strg\+Q, Strg\+W +schließt das Fenster wie sein Schließfeld +Mehr steht in der Handbuchseite zifferlo\(1\)\.|"
  "LANG=C LC_MESSAGES=de_DE.UTF-8|-h|0|Aufruf: .*|"
  "LANG=de_DE.UTF-8|--help|0|Aufruf: .* Tasten: .* Esc +'AC' +Entf +'C' .*|"
  "LANG=de_AT@euro|--help|0|Aufruf: .*|"
  "LANG=de|--help|0|Aufruf: .*|"
  "LANG=de_DE.UTF-8 LC_ALL=C|--help|0|Usage: .* Keys: .*|"
  "LANG=de_DE.UTF-8 LC_MESSAGES=C.UTF-8|--help|0|Usage: .*|"
  "LANG=en_US.UTF-8|--help|0|Usage: .*|"
  "LANG=dev|--help|0|Usage: .*|"
  "LANG=C|--help|0|Usage: .*|"
  "LANG=de_DE.UTF-8|--version|0|zifferlo 1\.0\.0|"
  "LANG=de_DE.UTF-8|--frobnicate|2||zifferlo: Unbekannte Option 'frobnicate'\. Mehr dazu zeigt 'zifferlo --help'\."
  "LANG=de_DE.UTF-8|-platform|2||zifferlo: Nach '-platform' fehlt der Wert\. Mehr dazu zeigt 'zifferlo --help'\."
  "LANG=de_DE.UTF-8|--version=1|2||zifferlo: Wert unerwartet nach '--version'\. Mehr dazu zeigt 'zifferlo --help'\."
  "LANG=de_DE.UTF-8|--frob -q|2||zifferlo: Unbekannte Optionen: frob, q\. Mehr dazu zeigt 'zifferlo --help'\."
  "LANG=de_DE.UTF-8|12|2||zifferlo: Unerwartetes Argument '12'\. Mehr dazu zeigt 'zifferlo --help'\."
  "LANG=C|12|2||zifferlo: Unexpected argument '12'\. Try 'zifferlo --help' for more information\."
  "LANG=de_DE.UTF-8 LANGUAGE=en|--help|0|Usage: .* Keys: .*|"
  "LANG=de_DE.UTF-8 LANGUAGE=en|12|2||zifferlo: Unexpected argument '12'\. Try 'zifferlo --help' for more information\."
  "LANG=de_DE.UTF-8 LANGUAGE=fr|--help|0|Usage: .*|"
  "LANG=de_DE.UTF-8 LANGUAGE=|--help|0|Aufruf: .*|"
  "LANG=en_US.UTF-8 LANGUAGE=fr:de|--help|0|Aufruf: .* Tasten: .*|"
  "LANG=en_US.UTF-8 LANGUAGE=fr:de|-platform|2||zifferlo: Nach '-platform' fehlt der Wert\. Mehr dazu zeigt 'zifferlo --help'\."
  "LC_ALL=C.UTF-8 LANGUAGE=de_AT|--help|0|Aufruf: .*|"
  "LC_ALL=C LANGUAGE=de|--help|0|Usage: .*|"
  "LANG=de_DE.UTF-8 LC_MESSAGES=POSIX LANGUAGE=de|--help|0|Usage: .*|"
  "LANGUAGE=de|--help|0|Usage: .*|"
)
for case in "${language_cases[@]}"; do
  IFS='|' read -r environment arguments expected_status expected_out expected_err <<<"$case"
  expect_answer "$environment" "$arguments" "$expected_status" "$expected_out" "$expected_err"
done

# An answer that cannot be written fails as GNU programs fail: status 1, and the reason on
# stderr in one line, in the language of messages (the system's own words after the colon).
# environment | arguments | stderr (extended regex, whole)
write_error_cases=(
  "LC_ALL=C.UTF-8|--help|zifferlo: write error: No space left on device"
  "LC_ALL=C.UTF-8|--version|zifferlo: write error: No space left on device"
  "LANG=de_DE.UTF-8|--help|zifferlo: Schreibfehler: [^ ].*"
  "LANG=de_DE.UTF-8|-v|zifferlo: Schreibfehler: [^ ].*"
)
for case in "${write_error_cases[@]}"; do
  IFS='|' read -r environment arguments expected_err <<<"$case"
  expect_answer "$environment" "$arguments" 1 "" "$expected_err" /dev/full
done

# The help, English and German.
table="$(dirname "$0")/../../man/keyboard.tsv"
check_help LC_ALL=C.UTF-8 "Keys:" 1 2
check_help LC_ALL=de_DE.UTF-8 "Tasten:" 3 4
check_help "LANG=en_US.UTF-8 LANGUAGE=fr:de" "Tasten:" 3 4

# Each option Qt takes starts the window, all of them side by side.
qt_options=(
  "-platform offscreen" "-platformpluginpath $work" "-platformtheme none" "-plugin no-such-plugin"
  "-qwindowgeometry 100x100+0+0" "-qwindowicon $work/icon.png" "-qwindowtitle T" "-session s1"
  "-style fusion" "-stylesheet /dev/null" "-qmljsdebugger=port:4711" "-display :4711"
  "-geometry 100x100" "-title T" "-icon x" "-name n" "-visual x" "-reverse" "-widgetcount"
  "-testability" "-nograb" "-dograb" "-style=fusion"
)
for i in "${!qt_options[@]}"; do
  # shellcheck disable=SC2086 # an option and its value
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "${window_logging[@]}" "$zifferlo" \
    ${qt_options[$i]} >/dev/null 2>"$work/qt-$i.err" </dev/null &
  pids+=($!)
done
for i in "${!qt_options[@]}"; do
  await_window "${pids[$i]}" "$work/qt-$i.err" ||
    fail "'${qt_options[$i]}': the window did not start: $(grep -v '^qt\.text' "$work/qt-$i.err")"
done
sleep "$lived"
for i in "${!qt_options[@]}"; do
  stop_window "${pids[$i]}" ||
    fail "'${qt_options[$i]}': the program ended by itself: $(grep -v '^qt\.text' "$work/qt-$i.err")"
done
pids=()
echo "${#qt_options[@]} Qt options: the window started with each"
