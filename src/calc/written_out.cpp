#include "calc/written_out.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <system_error>

#include "calc/digits.h"

namespace calc {
std::string WrittenOut(std::string_view entry) {
  const auto e = entry.find('E');
  if (e == std::string_view::npos) {
    return std::string(entry);
  }
  // The mantissa is the run of digits and its point right before the "E"; what stands before it
  // is the sign, the zero and the blank of the display's shape.
  const std::string_view before = entry.substr(0, e);
  const auto mantissa_at =
      before.size() -
      static_cast<std::size_t>(std::find_if(before.rbegin(), before.rend(),
                                            [](char c) { return !IsDigit(c) && c != '.'; }) -
                               before.rbegin());
  const std::string_view prefix = before.substr(0, mantissa_at);
  const std::string_view mantissa = before.substr(mantissa_at);

  std::string_view exponent_text = entry.substr(e + 1);
  const bool negative = exponent_text.starts_with('-');
  if (negative || exponent_text.starts_with('+')) {
    exponent_text.remove_prefix(1);
  }
  long long exponent = 0;
  const auto [exponent_end, error] =
      std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);
  // The calculator writes exponents of three digits at most; anything else is no entry of its.
  if (error != std::errc() || mantissa.empty() || exponent > 999) {
    return std::string(entry);
  }
  if (negative) {
    exponent = -exponent;
  }
  std::string_view typed(exponent_end,
                         static_cast<std::size_t>(entry.data() + entry.size() - exponent_end));

  std::string digits;
  std::ranges::copy_if(mantissa, std::back_inserter(digits), IsDigit);
  const auto point = mantissa.find('.');
  // Where the point goes, counted in digits from the first.
  const long long at =
      static_cast<long long>(point == std::string_view::npos ? mantissa.size() : point) + exponent;
  const auto count = static_cast<long long>(digits.size());
  std::string plain;
  if (at <= 0) {
    plain = "." + std::string(static_cast<std::size_t>(-at), '0') + digits;
  } else if (at >= count) {
    plain = digits + std::string(static_cast<std::size_t>(at - count), '0');
  } else {
    plain = digits.substr(0, static_cast<std::size_t>(at)) + "." +
            digits.substr(static_cast<std::size_t>(at));
  }
  // A point typed after the exponent means the entry has one; written out, it may have it already.
  if (typed.starts_with('.') && plain.find('.') != std::string::npos) {
    typed.remove_prefix(1);
  }
  return std::string(prefix) + plain + std::string(typed);
}

}  // namespace calc
