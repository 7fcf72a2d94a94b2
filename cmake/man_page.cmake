# cmake -DTEMPLATE=... -DTABLE=... -DCOLUMN=0|2 -DOUTPUT=... -DPROJECT_VERSION=...
#   -DZIFFERLO_RELEASE_DATE=... -P man_page.cmake
# Writes a man page from its template, with the keyboard section made from the columns COLUMN
# (keys) and COLUMN + 1 (what they do) of the keyboard table.

function(to_roff text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "`([^`]+)`" "\\\\fB\\1\\\\fR" text "${text}")
  # A line that begins with a dot or an apostrophe would be read as a request.
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

math(EXPR action_column "${COLUMN} + 1")
file(STRINGS "${TABLE}" rows ENCODING UTF-8 REGEX "^[^#]")
set(ZIFFERLO_KEYBOARD "")
foreach(row IN LISTS rows)
  string(REPLACE "\t" ";" cells "${row}")
  list(GET cells ${COLUMN} keys)
  list(GET cells ${action_column} action)
  to_roff("${keys}" keys)
  to_roff("${action}" action)
  string(APPEND ZIFFERLO_KEYBOARD ".TP\n${keys}\n${action}\n")
endforeach()
string(STRIP "${ZIFFERLO_KEYBOARD}" ZIFFERLO_KEYBOARD)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
