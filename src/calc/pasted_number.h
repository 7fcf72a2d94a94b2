#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calc {

// Reads a number pasted from another program: blanks and no-break spaces around it, a sign
// ("-", "+" or the minus sign U+2212), "." or "," as the decimal separator, thousands grouped by
// threes with "." or ",", blanks, no-break spaces or "'", and an exponent ("1.5e20"). Returns the
// number in the entry's plain form ("-1234.5", "1.5E+20"), or nothing when the text is not one
// such number, is over 1,000 characters long, or lies beyond what a double can hold.
std::optional<std::string> ReadPastedNumber(std::string_view text);

}  // namespace calc
