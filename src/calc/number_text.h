#pragma once

#include <string>
#include <string_view>

namespace calc {

// Reads the number at the start of an entry text. Blanks, tabs and line feeds are ignored
// wherever they stand, the rest after the number is ignored, and a text without a digit reads
// as 0. A magnitude beyond a double reads as ±infinity; one below it as its rounded value.
// The decimal separator is always ".", whatever the locale says.
double ReadNumber(std::string_view text);

// Writes a finite number as entry text: one blank before a non-negative value, "-" before a
// negative one, at most 15 significant digits (fewer below the normal range, where a double
// holds fewer), no "0" before the "." of a magnitude below one, and the form "1.5E+15" for
// decimal exponents from 15 up and from -5 down.
std::string WriteNumber(double number);

}  // namespace calc
