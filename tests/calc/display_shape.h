#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "calc/number_text.h"
#include "calc/written_out.h"

namespace calc_test {

// Whether a text is a rebuilt entry: an optional "-", a "0" exactly when the magnitude written
// is below one, then a non-negative number exactly as WriteNumber writes it.
inline bool IsRebuiltText(std::string_view text) {
  if (text.starts_with('-')) {
    text.remove_prefix(1);
  }
  const bool zero = text.starts_with('0');
  if (zero) {
    text.remove_prefix(1);
  }
  if (!text.starts_with(' ')) {
    return false;
  }
  const double value = calc::ReadNumber(text);
  const bool below_one = value > 0.0 && value < 1.0;
  return std::isfinite(value) && value >= 0.0 && zero == below_one &&
         calc::WriteNumber(value) == text;
}

// Whether a text is a rebuilt entry in exponent form written out in plain digits, as a digit
// typed on it writes it ("0 .00001" for "0 1E-05").
inline bool IsWrittenOutText(std::string_view text) {
  const double value = calc::ReadNumber(text);
  if (!std::isfinite(value)) {
    return false;
  }
  const std::string magnitude = calc::WriteNumber(std::fabs(value));
  const double written = calc::ReadNumber(magnitude);
  const std::string rebuilt =
      std::string(value < 0.0 ? "-" : "") + (written > 0.0 && written < 1.0 ? "0" : "") + magnitude;
  return rebuilt.find('E') != std::string::npos && calc::WrittenOut(rebuilt) == text;
}

// Whether a text can stand in the display: an optional rebuilt entry, or one written out,
// followed by typed "0"s with at most one "." among them ("", "0.", "000.", " 5.0", "- 15",
// "0 .000010").
inline bool IsDisplayShape(std::string_view text) {
  // No rebuilt entry is longer than this ("-0 1.23456789012346E-308" is the longest kind), and
  // none written out longer than the second ("-0 ." and the 323 zeros and 17 digits of the
  // smallest values), so only the first places where a typed tail can begin need a look.
  constexpr std::size_t kLongestRebuilt = 32;
  constexpr std::size_t kLongestWrittenOut = 350;
  const auto other = text.find_last_not_of("0.");
  const std::size_t tail = other == std::string_view::npos ? 0 : other + 1;
  for (std::size_t split = tail;
       split <= text.size() && (split <= tail + kLongestRebuilt || split <= kLongestWrittenOut);
       ++split) {
    const auto typed = text.substr(split);
    if (typed.find('.') != typed.rfind('.')) {
      continue;
    }
    const auto rebuilt = text.substr(0, split);
    if (rebuilt.empty() || IsRebuiltText(rebuilt) || IsWrittenOutText(rebuilt)) {
      return std::isfinite(calc::ReadNumber(text));
    }
  }
  return false;
}

}  // namespace calc_test
