#!/usr/bin/env bash
# The program built for Windows, under Wine: --help, /? and a wrong command line are answered in
# the display language of Windows, which Wine takes from the messages' locale (LC_MESSAGES),
# whatever the formats' locale (LANG, which Qt reads for QLocale() on Windows): German under a
# German one, the parser's words in Qt's German, from the translations built into the program;
# English under any other. The help names no manual page and no middle click, which Windows has
# neither of; "/?" and "-?" are the help, any other word with a slash an unknown option. A file
# the answer is written to gets it in UTF-8.
#   wine_command_line_test.sh ZIFFERLO_EXE WINE BUILD_PREFIX DLL_DIR, run by isolated.sh
set -euo pipefail
zifferlo=$1
wine=$2
build_prefix=$3
dll_dir=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$TMPDIR

# Wine's own locale is set only where every category of it is installed, and only C.UTF-8 and
# de_DE.UTF-8 are known to be: the categories but the messages' are C.UTF-8, LANG only names the
# formats' locale for Qt.
formats_c=""
for category in LC_CTYPE LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY LC_PAPER LC_NAME LC_ADDRESS \
  LC_TELEPHONE LC_MEASUREMENT LC_IDENTIFICATION; do
  formats_c+=" $category=C.UTF-8"
done
english_formats="LANG=en_US.UTF-8$formats_c"

# environment | arguments | status | stdout (extended regex, whole output, its lines joined by
# blanks and its letters outside ASCII left out) | stderr (the same)
cases=(
  "LC_ALL=C.UTF-8|--help|0|Usage: [^ ]*zifferlo\.exe \[options\] A small desktop calculator: .* Options: +-\?, -h, --help +Displays help on commandline options\. +-v, --version +Displays version information\. +Keys: +0 to 9 \(main row and keypad\) .* Ctrl\+V, Shift\+Insert +pastes a number from the clipboard +Ctrl\+C, .* Ctrl\+Q, Ctrl\+W +closes the window, as its close box does|"
  "LC_ALL=de_DE.UTF-8|--help|0|Aufruf: [^ ]*zifferlo\.exe \[Optionen\] Ein kleiner Taschenrechner: .* Optionen: +-\?, -h, --help +Zeigt diese Hilfe zu den Optionen\. +-v, --version +Zeigt Versionsinformation an\. +Tasten: +0 bis 9 \(Hauptfeld und Ziffernblock\) .* Strg\+V, Umschalt\+Einfg +fgt eine Zahl aus der Zwischenablage ein +Strg\+C, .* Strg\+Q, Strg\+W +schliet das Fenster wie sein Schliefeld|"
  "LC_ALL=C.UTF-8|/?|0|Usage: [^ ]*zifferlo\.exe \[options\] .* closes the window, as its close box does|"
  "LC_ALL=C.UTF-8|-?|0|Usage: .* closes the window, as its close box does|"
  "LC_ALL=C.UTF-8|-style /x /?|0|Usage: .*|"
  "LC_ALL=C.UTF-8|--version|0|zifferlo 1\.0\.0|"
  "LC_ALL=C.UTF-8|/h|2||zifferlo: Unknown option '/h'\. Try 'zifferlo --help' for more information\."
  "LC_ALL=C.UTF-8|/?x|2||zifferlo: Unknown option '/\?x'\. Try 'zifferlo --help' for more information\."
  "LC_ALL=C.UTF-8|-- /?|2||zifferlo: Unexpected argument '/\?'\. Try 'zifferlo --help' for more information\."
  "LC_ALL=C.UTF-8|-platform|2||zifferlo: Missing value after '-platform'\. Try 'zifferlo --help' for more information\."
  "LC_ALL=de_DE.UTF-8|-platform|2||zifferlo: Nach '-platform' fehlt der Wert\. Mehr dazu zeigt 'zifferlo --help'\."
  "LC_ALL=de_DE.UTF-8|12|2||zifferlo: Unerwartetes Argument '12'\. Mehr dazu zeigt 'zifferlo --help'\."
  "LC_ALL=de_DE.UTF-8|/version|2||zifferlo: Unbekannte Option '/version'\. Mehr dazu zeigt 'zifferlo --help'\."
  "$english_formats LC_MESSAGES=de_DE.UTF-8|/?|0|Aufruf: .* Tasten: .*|"
  "$english_formats LC_MESSAGES=de_DE.UTF-8|--frobnicate|2||zifferlo: Unbekannte Option 'frobnicate'\. Mehr dazu zeigt 'zifferlo --help'\."
  "LANG=de_DE.UTF-8 LC_MESSAGES=C|--help|0|Usage: .* Keys: .*|"
  "LANG=de_DE.UTF-8 LC_MESSAGES=C|12|2||zifferlo: Unexpected argument '12'\. Try 'zifferlo --help' for more information\."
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
  ! grep -qiE 'middle|mittel|prim|zifferlo\(1\)' "$work/out" ||
    fail "$environment '$arguments': the help names a middle click or a manual page"
  echo "$environment '$arguments': status $status"
done

# The help in a file, in UTF-8 with Windows' line ends: the arrow and the quotation marks of the
# copy key's row as they are.
# environment | a part of the help
file_cases=(
  'LC_ALL=C.UTF-8|("- 3" → "-3")'
  'LC_ALL=de_DE.UTF-8|(„- 3“ → „-3“)'
)
for case in "${file_cases[@]}"; do
  IFS='|' read -r environment expected <<<"$case"
  # shellcheck disable=SC2086 # the environment is split at blanks on purpose
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $environment WINEPREFIX="$build_prefix" \
    TMPDIR="$build_prefix/tmp" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=" \
    WINEPATH="Z:${dll_dir//\//\\}" "$wine" "$zifferlo" --help >"$work/help" 2>"$work/err" </dev/null ||
    fail "$environment --help into a file: $(cat "$work/err")"
  iconv -f UTF-8 -t UTF-8 "$work/help" >/dev/null || fail "$environment: the help's file is no UTF-8"
  grep -qF "$expected" "$work/help" ||
    fail "$environment: the help's file lacks '$expected': $(grep -a -- '- 3' "$work/help")"
  [ "$(grep -c $'\r$' "$work/help")" -eq "$(wc -l <"$work/help")" ] ||
    fail "$environment: the help's lines in the file do not all end in CR LF"
  echo "$environment --help into a file: UTF-8, CR LF"
done
