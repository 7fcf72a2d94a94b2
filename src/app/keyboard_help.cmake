# cmake -DTABLE=man/keyboard.tsv -DOUTPUT=keyboard_help.h [-DMIDDLE_CLICK=OFF] -P keyboard_help.cmake
cmake_policy(VERSION 3.25)
# Writes the keyboard table, English and German, as a C++ table for --help, with keys and
# captions written as such in single quotes, as a terminal shows them. With MIDDLE_CLICK off, the
# parts in parentheses that tell of the middle click are left out, and it fails where the table
# would still tell of it.
file(STRINGS "${TABLE}" rows ENCODING UTF-8 REGEX "^[^#]")
if(NOT DEFINED MIDDLE_CLICK)
  set(MIDDLE_CLICK ON)
endif()
set(entries "")
foreach(row IN LISTS rows)
  string(REPLACE "\t" ";" cells "${row}")
  set(pair "")
  foreach(column IN ITEMS 0 1 2 3)
    list(GET cells ${column} text)
    if(NOT MIDDLE_CLICK)
      string(REGEX REPLACE " \\([^)]*(middle click|Mittelklick)[^)]*\\)" "" text "${text}")
      if(text MATCHES "middle click|Mittelklick|primary selection|primären Auswahl")
        message(FATAL_ERROR "${TABLE}: no words about the middle click to leave out in: ${text}")
      endif()
    endif()
    string(REGEX REPLACE "`([^`]+)`" "'\\1'" text "${text}")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    list(APPEND pair "\"${text}\"")
  endforeach()
  list(JOIN pair ", " pair)
  string(APPEND entries "    {${pair}},\n")
endforeach()
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "#pragma once

#include <string_view>

// Written from man/keyboard.tsv by keyboard_help.cmake: keys, and what they do, in English and
// in German.
namespace app {

struct KeyboardHelpRow {
  std::string_view keys, action, keys_de, action_de;
};

inline constexpr KeyboardHelpRow kKeyboardHelp[] = {
@entries@};

}  // namespace app
" @ONLY)
