#include "calc/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <system_error>

namespace calc {
namespace {

constexpr int kSignificantDigits = 15;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// from_chars leaves the value alone when it is out of range; whether that means overflow or
// underflow follows from the decimal order of the text: the position of its first significant
// digit relative to the point, plus the exponent.
bool IsAtLeastOne(std::string_view number) {
  const auto e = number.find_first_of("eE");
  const auto mantissa = number.substr(0, e);
  long long exponent = 0;
  if (e != std::string_view::npos) {
    auto digits = number.substr(e + 1);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
      digits.remove_prefix(1);
    }
    constexpr long long kHuge = 1'000'000'000'000'000LL;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec ==
            std::errc::result_out_of_range ||
        exponent > kHuge) {
      exponent = kHuge;
    }
    if (negative) {
      exponent = -exponent;
    }
  }
  const auto first = static_cast<long long>(mantissa.find_first_not_of("0."));
  auto point = mantissa.find('.');
  if (point == std::string_view::npos) {
    point = mantissa.size();
  }
  const long long order = first < static_cast<long long>(point)
                              ? static_cast<long long>(point) - first - 1
                              : static_cast<long long>(point) - first;
  return order + exponent >= 0;
}

// The magnitude to 15 significant digits, without the sign and the leading blank.
std::string WriteMagnitude(double magnitude) {
  char scientific[32];
  const auto end = std::to_chars(std::begin(scientific), std::end(scientific), magnitude,
                                 std::chars_format::scientific, kSignificantDigits - 1)
                       .ptr;
  const std::string_view text(scientific, static_cast<std::size_t>(end - scientific));
  const auto e = text.find('e');
  auto exponent_text = text.substr(e + 1);
  if (exponent_text.front() == '+') {
    exponent_text.remove_prefix(1);
  }
  int exponent = 0;
  std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);

  const auto trim_fraction = [](std::string digits) {
    if (digits.find('.') != std::string::npos) {
      digits.erase(digits.find_last_not_of('0') + 1);
      if (digits.back() == '.') {
        digits.pop_back();
      }
    }
    return digits;
  };

  if (exponent <= -5 || exponent >= kSignificantDigits) {
    return trim_fraction(std::string(text.substr(0, e))) + "E" + std::string(text.substr(e + 1));
  }
  char fixed[64];
  const auto fixed_end = std::to_chars(std::begin(fixed), std::end(fixed), magnitude,
                                       std::chars_format::fixed, kSignificantDigits - 1 - exponent)
                             .ptr;
  auto digits = trim_fraction(std::string(fixed, fixed_end));
  if (digits.starts_with("0.")) {
    digits.erase(0, 1);
  }
  return digits;
}

}  // namespace

double ReadNumber(std::string_view text) {
  std::string packed;
  packed.reserve(text.size());
  std::remove_copy_if(text.begin(), text.end(), std::back_inserter(packed), IsBlank);

  std::string_view number = packed;
  bool negative = false;
  if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  // from_chars would also take "inf", "nan" or a second sign; none of them is a number here.
  if (number.empty() || !(IsDigit(number.front()) || number.front() == '.')) {
    return 0.0;
  }
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::invalid_argument) {
    return 0.0;
  }
  if (error == std::errc::result_out_of_range) {
    const std::string_view read(number.data(), static_cast<std::size_t>(end - number.data()));
    value = IsAtLeastOne(read) ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

std::string WriteNumber(double number) {
  if (number == 0.0) {
    return " 0";
  }
  if (!std::isfinite(number)) {
    // Never written by the calculator itself; spelled out rather than left undefined.
    return std::isnan(number) ? " nan" : (number < 0.0 ? "-inf" : " inf");
  }
  double magnitude = std::fabs(number);
  auto digits = WriteMagnitude(magnitude);
  // Near the top of the range, rounding to 15 digits can go past the largest double; step down
  // until the text reads back as the finite number it stands for.
  while (std::isinf(ReadNumber(digits))) {
    magnitude = std::nextafter(magnitude, 0.0);
    digits = WriteMagnitude(magnitude);
  }
  return (number < 0.0 ? "-" : " ") + digits;
}

}  // namespace calc
