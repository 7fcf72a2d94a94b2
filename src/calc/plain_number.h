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

// The plain number above for a selection of the display text that covers the whole shown value
// (all but the blanks at its ends: what a double click or "select all" takes), so that the value
// reaches other programs and clipboard managers as copying it unselected does; nothing for a
// smaller selection, which goes as it stands, or for a text that holds no number.
std::optional<std::string> PlainSelection(std::string_view display_text, std::string_view selected,
                                          char decimal_separator);

}  // namespace calc
