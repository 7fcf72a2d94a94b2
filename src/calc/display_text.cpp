#include "calc/display_text.h"

#include <algorithm>
#include <cmath>

#include "calc/digits.h"
#include "calc/number_text.h"

namespace calc {
namespace {

// Takes the longest run of digits off the front of the text; true when there was one.
bool TakeDigits(std::string_view& text) {
  const auto digits = std::ranges::find_if_not(text, IsDigit) - text.begin();
  text.remove_prefix(static_cast<std::size_t>(digits));
  return digits > 0;
}

// Whether the text is a magnitude as the display writes it after its blank: digits with at most
// one ".", then perhaps an exponent ("12.5", ".25", "5.", "1.5E+20").
bool IsMagnitude(std::string_view text) {
  bool digits = TakeDigits(text);
  if (text.starts_with('.')) {
    text.remove_prefix(1);
    digits = TakeDigits(text) || digits;
  }
  if (!digits) {
    return false;
  }
  if (text.starts_with('E')) {
    text.remove_prefix(1);
    if (!text.starts_with('+') && !text.starts_with('-')) {
      return false;
    }
    text.remove_prefix(1);
    return TakeDigits(text) && text.empty();
  }
  return text.empty();
}

// The comma and 0 keys show what they add without rebuilding, so an exponent form can carry a
// typed tail (" 6E+150.", " 6E+150.00") that means nothing to the value shown; false when the
// magnitude has none.
bool DropTypedTail(std::string_view& magnitude) {
  const auto exponent = magnitude.find('E');
  const auto point =
      magnitude.find('.', exponent == std::string_view::npos ? magnitude.size() : exponent);
  if (point == std::string_view::npos ||
      magnitude.find_first_not_of('0', point + 1) != std::string_view::npos) {
    return false;
  }
  magnitude = magnitude.substr(0, point);
  return true;
}

}  // namespace

std::optional<std::string> ReadDisplayText(std::string_view text) {
  text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
  const bool negative = text.starts_with('-');
  if (negative) {
    text.remove_prefix(1);
  }
  // The display puts a "0" before the blank of a magnitude below one, and only there.
  const bool below_one = text.starts_with('0');
  if (below_one) {
    text.remove_prefix(1);
  }
  if (!text.starts_with(' ')) {
    return std::nullopt;
  }
  text.remove_prefix(1);
  // Without a sign or a zero before the blank only an exponent form's typed tail is the
  // display's own; the rest of those texts are plain numbers.
  if ((!DropTypedTail(text) && !negative && !below_one) || !IsMagnitude(text)) {
    return std::nullopt;
  }
  const double magnitude = ReadNumber(text);
  if (below_one ? !(magnitude > 0.0 && magnitude < 1.0) : !(magnitude >= 1.0)) {
    return std::nullopt;
  }
  return (negative ? "-" : "") + std::string(text.starts_with('.') ? "0" : "") + std::string(text);
}

}  // namespace calc
