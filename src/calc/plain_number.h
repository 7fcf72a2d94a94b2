#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calc {

// The value a display text shows, written for other programs: no blanks, "-" right before the
// digits and a "0" before a leading point (" 15" → "15", "- 3" → "-3", "0 .25" → "0.25",
// " 5." → "5"), with `decimal_separator` in place of the point and no grouping: the user's locale
// writes it, and other programs read the clipboard by their locale. Nothing for a text that holds
// no digit, such as the start-up banner.
std::optional<std::string> PlainNumber(std::string_view display_text, char decimal_separator = '.');

}  // namespace calc
