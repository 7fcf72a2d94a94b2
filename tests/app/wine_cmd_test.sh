#!/usr/bin/env bash
# The program built for Windows, typed as "zifferlo" at cmd's prompt in a console under Wine (a
# pseudo-terminal of script's): cmd finds zifferlo.com first, which runs zifferlo.exe and waits,
# so that the answer comes before the next prompt and %ERRORLEVEL% is the program's status: 0 for
# the help and the version, 2 for an unknown option and for a file. The console shows every letter
# of the help (the arrow, the quotation marks) under the code page 437, which has none of them, in
# English and in German, and a file's name with an umlaut as it was typed.
#   wine_cmd_test.sh PROGRAM_FOLDER WINE BUILD_PREFIX DLL_DIR, run by isolated.sh
set -euo pipefail
folder=$1
wine=$2
build_prefix=$3
dll_dir=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=tests/support/await.sh
source "$(dirname "$0")/../support/await.sh"
work=$TMPDIR
session=""
cleanup() { [ -z "$session" ] || kill "$session" 2>/dev/null || true; }
trap cleanup EXIT

[ -f "$folder/zifferlo.com" ] || fail "no zifferlo.com beside zifferlo.exe in $folder"
cd "$folder"
# Wine's drive Z: is the root of the file system.
folder=$(pwd -P)
prompt="Z:${folder//\//\\}>"

# What the terminal got, without its control sequences and carriage returns.
transcript() {
  sed -e 's/\x1b\][^\x07]*\x07//g' -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\r//g' "$work/terminal"
}
prompts_shown() { [ "$(transcript | grep -cF "$prompt" || true)" -ge "$1" ]; }
# The lines cmd printed after the command given, up to the next prompt.
answer() {
  # Through the environment, which awk takes without reading backslashes as escapes.
  transcript | PROMPT=$prompt COMMAND=$1 awk '
    index($0, ENVIRON["PROMPT"]) == 1 {
      inside = (substr($0, length(ENVIRON["PROMPT"]) + 1) == ENVIRON["COMMAND"])
      next
    }
    inside { print }'
}

# Types each command at cmd's prompt once the prompt is there, and then "exit".
#   run_session ENVIRONMENT COMMAND...
run_session() {
  local environment=$1 command count=1
  shift
  rm -f "$work/keys"
  mkfifo "$work/keys"
  : >"$work/terminal"
  # shellcheck disable=SC2086 # the environment is split at blanks on purpose
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $environment WINEPREFIX="$build_prefix" \
    TMPDIR="$build_prefix/tmp" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=" \
    WINEPATH="Z:${dll_dir//\//\\}" \
    script --quiet --flush --return --command "$wine cmd" /dev/null <"$work/keys" \
    >"$work/terminal" 2>&1 &
  session=$!
  exec 3>"$work/keys"
  for command in "$@" exit; do
    await prompts_shown "$count" ||
      fail "$environment: no prompt before '$command': $(transcript)"
    # The console reads a line's end as the Enter key, a carriage return.
    printf '%s\r' "$command" >&3
    count=$((count + 1))
  done
  exec 3>&-
  timeout "$patience" tail --pid="$session" -f /dev/null || fail "$environment: cmd did not exit"
  wait "$session" || fail "$environment: the session ended with status $?: $(transcript)"
  session=""
}

# environment | command | its status | what it prints, a line of it (a fixed string) | another
# shellcheck disable=SC1111 # German quotation marks, as the help writes them
cases=(
  "LC_ALL=C.UTF-8|zifferlo /?|0|Usage: zifferlo [options]|      copies the shown value as a plain number (\"- 3\" → \"-3\"), also when all of"
  "LC_ALL=C.UTF-8|zifferlo --version|0|zifferlo 1.0.0|zifferlo 1.0.0"
  "LC_ALL=C.UTF-8|zifferlo --frobnicate|2|zifferlo: Unknown option 'frobnicate'.|Try 'zifferlo --help' for more information."
  "LC_ALL=C.UTF-8|zifferlo C:\\users\\Rechnung.txt|2|zifferlo: Unexpected argument 'C:\\users\\Rechnung.txt'.|Try 'zifferlo --help' for more information."
  "LC_ALL=de_DE.UTF-8|zifferlo /?|0|Aufruf: zifferlo [Optionen]|      kopiert den angezeigten Wert als schlichte Zahl („- 3“ → „-3“), auch ganz"
  "LC_ALL=de_DE.UTF-8|zifferlo C:\\Büro\\Rechnung.txt|2|zifferlo: Unerwartetes Argument 'C:\\Büro\\Rechnung.txt'.|Mehr dazu zeigt 'zifferlo --help'."
)
for environment in LC_ALL=C.UTF-8 LC_ALL=de_DE.UTF-8; do
  commands=("chcp 437")
  for case in "${cases[@]}"; do
    IFS='|' read -r case_environment command _ <<<"$case"
    [ "$case_environment" = "$environment" ] && commands+=("$command" "echo status %ERRORLEVEL%")
  done
  run_session "$environment" "${commands[@]}"
  [[ "$(answer "chcp 437")" == *": 437" ]] ||
    fail "$environment: chcp 437 said '$(answer "chcp 437")'"
  for case in "${cases[@]}"; do
    IFS='|' read -r case_environment command expected_status first second <<<"$case"
    [ "$case_environment" = "$environment" ] || continue
    answer=$(answer "$command")
    for expected in "$first" "$second"; do
      grep -qxF -- "$expected" <<<"$answer" ||
        fail "$environment '$command': no line '$expected' before the next prompt: '$answer'"
    done
  done
  # Each status follows its command's answer, in order.
  statuses=$(transcript | sed -n 's/^status \([0-9]*\)$/\1/p' | tr '\n' ' ')
  expected_statuses=""
  for case in "${cases[@]}"; do
    IFS='|' read -r case_environment _ expected_status _ <<<"$case"
    [ "$case_environment" = "$environment" ] && expected_statuses+="$expected_status "
  done
  [ "$statuses" = "$expected_statuses" ] ||
    fail "$environment: %ERRORLEVEL% was '$statuses', not '$expected_statuses': $(transcript)"
  echo "$environment: $(grep -c "^$environment|" <<<"$(printf '%s\n' "${cases[@]}")") commands at cmd's prompt, statuses $statuses"
done
