#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

// No number of the calculator's is longer: a longer paste is refused unread, in characters.
inline constexpr std::size_t kLongestPaste = 1000;

// Reads a number pasted from another program: blanks and no-break spaces around it, a sign
// ("-", "+" or the minus sign U+2212), "." or "," as the decimal separator, thousands grouped by
// threes with "." or ",", blanks, no-break spaces, "'" or "’", and an exponent ("1.5e20"). Returns
// the number in the entry's plain form ("-1234.5", "1.5E+20"), or nothing when the text is not one
// such number, is over 1,000 characters long, or lies beyond what a double can hold.
std::optional<std::string> ReadPastedNumber(std::string_view text);

// Where a pasted text comes from: another program, or this one's own clipboard or selection.
enum class PasteOrigin { kOtherProgram, kThisProgram };

// Reads a pasted number as above, also as a price (see ReadPrice: "1.234,56 €"), and the
// display's own texts ("- 5", "0 .25"; see ReadDisplayText), where the user's locale writes
// `decimal_separator` ("," or "."; any other counts as ".") and `desktop_currency` is its currency
// symbol. One shape is ambiguous: one to three digits not starting with "0", one "." or ",", three
// digits, nothing else but a sign. From another program, a price's currency decides which
// separator groups thousands there ("$1,000" and "1.000 €" are 1000 everywhere), and otherwise the
// separator that is not the locale's does ("1.000" is 1000 where the locale writes ","; "1,000"
// where it writes "."); from this program, whose texts never group, a lone separator is decimal.
std::optional<std::string> ReadPastedNumber(std::string_view text, char decimal_separator,
                                            PasteOrigin origin,
                                            std::string_view desktop_currency = {});

}  // namespace calc
