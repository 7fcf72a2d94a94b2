#!/usr/bin/env bash
# The program built for Windows, under Wine: --help and a wrong command line are answered in the
# Windows display language, which Wine takes from the messages' locale, through the same lookup as
# on Linux: German under a German one, the parser's words in Qt's German, from the translations
# built into the program; English under any other.
#   wine_command_line_test.sh ZIFFERLO_EXE WINE BUILD_PREFIX DLL_DIR, run by isolated.sh
set -euo pipefail
zifferlo=$1
wine=$2
build_prefix=$3
dll_dir=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$TMPDIR

# environment | arguments | status | stdout (extended regex, whole output, its lines joined by
# blanks and its letters outside ASCII left out) | stderr (the same)
cases=(
  "LC_ALL=C.UTF-8|--help|0|Usage: [^ ]*zifferlo\.exe \[options\] A small desktop calculator: .* Options: +-h, --help +Displays help on commandline options\. +-v, --version +Displays version information\. +Keys: +0 to 9 \(main row and keypad\) .* See the manual page zifferlo\(1\) for more\.|"
  "LC_ALL=de_DE.UTF-8|--help|0|Aufruf: [^ ]*zifferlo\.exe \[Optionen\] Ein kleiner Taschenrechner: .* Optionen: +-h, --help +Zeigt diese Hilfe zu den Optionen\. +-v, --version +Zeigt Versionsinformation an\. +Tasten: +0 bis 9 \(Hauptfeld und Ziffernblock\) .* Mehr steht in der Handbuchseite zifferlo\(1\)\.|"
  "LC_ALL=C.UTF-8|-platform|2||zifferlo: Missing value after '-platform'\. Try 'zifferlo --help' for more information\."
  "LC_ALL=de_DE.UTF-8|-platform|2||zifferlo: Nach '-platform' fehlt der Wert\. Mehr dazu zeigt 'zifferlo --help'\."
  "LC_ALL=de_DE.UTF-8|12|2||zifferlo: Unerwartetes Argument '12'\. Mehr dazu zeigt 'zifferlo --help'\."
)
joined() { tr -d '\r\200-\377' <"$1" | tr '\n' ' ' | sed 's/ *$//'; }
for case in "${cases[@]}"; do
  IFS='|' read -r environment arguments expected_status expected_out expected_err <<<"$case"
  status=0
  # shellcheck disable=SC2086 # the environment and the arguments are split at blanks on purpose
  # The prefix's server is found under the TMPDIR it was started with.
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $environment WINEPREFIX="$build_prefix" \
    TMPDIR="$build_prefix/tmp" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=" \
    WINEPATH="Z:${dll_dir//\//\\}" \
    "$wine" "$zifferlo" $arguments >"$work/out" 2>"$work/err" </dev/null || status=$?
  out=$(joined "$work/out")
  err=$(joined "$work/err")
  [ "$status" -eq "$expected_status" ] ||
    fail "$environment '$arguments': status $status, expected $expected_status: $err"
  [[ "$out" =~ ^${expected_out}$ ]] || fail "$environment '$arguments': stdout '$out'"
  [[ "$err" =~ ^${expected_err}$ ]] || fail "$environment '$arguments': stderr '$err'"
  echo "$environment '$arguments': status $status"
done
