#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calc {

// Reads a text the display itself shows with a sign or a zero before its blank ("- 5", "0 .25",
// "-0 .5", "0 1E-05", "- 1.5E+20", a typed tail such as "- 5.0" included), and an exponent form
// with the typed tail the comma and 0 keys give it (" 6E+150.", "- 6E+150.0"), as the display
// means it, so that a selection copied from it pastes back. Returns the number in the entry's plain
// form ("-5", "0.25"; its range not checked), or nothing for any other text; the display's other
// texts (" 12.5", "000.") are plain numbers already.
std::optional<std::string> ReadDisplayText(std::string_view text);

}  // namespace calc
