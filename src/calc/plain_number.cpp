/*
 * Turns a display text into a number for other programs by reading its value and writing it
 * afresh; a selection gets that same form only when it spans the whole value.
 */
#include "calc/plain_number.h"

#include <algorithm>

#include "calc/digits.h"
#include "calc/number_text.h"
#include "calc/pasted_marks.h"

namespace calc {

std::optional<std::string> PlainNumber(std::string_view display_text, char decimal_separator) {
  if (std::ranges::none_of(display_text, IsDigit)) {
    return std::nullopt;
  }
  std::string plain = WriteNumber(ReadNumber(display_text));
  if (plain.starts_with(' ')) {
    plain.erase(0, 1);
  }
  // Steps over the minus, so that "-.5" gets its zero at index 1: "-0.5".
  const std::size_t digits = plain.starts_with('-') ? 1 : 0;
  if (plain[digits] == '.') {
    plain.insert(digits, 1, '0');
  }
  std::ranges::replace(plain, '.', decimal_separator);
  return plain;
}

std::optional<std::string> PlainSelection(std::string_view display_text, std::string_view selected,
                                          char decimal_separator) {
  if (selected.empty() || Trimmed(selected) != Trimmed(display_text)) {
    return std::nullopt;
  }
  return PlainNumber(display_text, decimal_separator);
}

}  // namespace calc
