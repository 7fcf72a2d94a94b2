#include "calc/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <system_error>

#include "calc/digits.h"
#include "calc/double_from_chars.h"

namespace calc {
namespace {

constexpr int kSignificantDigits = 15;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// from_chars leaves the value alone when it is out of range; whether that means overflow or
// underflow follows from the decimal order of the text: the position of its first significant
// digit relative to the point, plus the exponent. The searches are plain loops: find_first_of
// looks every character up in a set, and that shows on an entry of 100,000 typed zeros.
bool IsAtLeastOne(std::string_view number) {
  const auto e = static_cast<std::size_t>(
      std::find_if(number.begin(), number.end(), [](char c) { return c == 'e' || c == 'E'; }) -
      number.begin());
  const auto mantissa = number.substr(0, e);
  long long exponent = 0;
  if (e != number.size()) {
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
  const auto first = static_cast<long long>(
      std::find_if(mantissa.begin(), mantissa.end(), [](char c) { return c != '0' && c != '.'; }) -
      mantissa.begin());
  auto point = mantissa.find('.');
  if (point == std::string_view::npos) {
    point = mantissa.size();
  }
  const long long order = first < static_cast<long long>(point)
                              ? static_cast<long long>(point) - first - 1
                              : static_cast<long long>(point) - first;
  return order + exponent >= 0;
}

// The significant digits of a scientific text such as "4.9e-324".
std::ptrdiff_t MantissaDigits(const char* first, const char* end) {
  return std::count_if(first, std::find(first, end, 'e'), IsDigit);
}

// Writes a positive magnitude to 15 significant digits. The general format does all the rest:
// plain decimals for exponents from -4 to 14, trailing zeros and a trailing point dropped, and
// an exponent of at least two digits.
char* WriteMagnitude(double magnitude, char* first, char* last) {
  char* end = nullptr;
  // Below the normal range a double holds fewer than 15 digits, and 15 of them would show
  // digits nobody typed; there the shortest text that reads back as the same value is written.
  // For normal values it would give the same digits as the 15-digit text anyway.
  if (magnitude < std::numeric_limits<double>::min()) {
    end = std::to_chars(first, last, magnitude, std::chars_format::scientific).ptr;
    if (MantissaDigits(first, end) < kSignificantDigits) {
      std::replace(first, end, 'e', 'E');
      return end;
    }
  }
  end = std::to_chars(first, last, magnitude, std::chars_format::general, kSignificantDigits).ptr;
  if (first[0] == '0') {
    std::copy(first + 1, end, first);
    --end;
  }
  std::replace(first, end, 'e', 'E');
  return end;
}

// The largest value that rounds to 15 digits without going past the largest double.
constexpr double kLargestWritable = 1.79769313486231e308;

}  // namespace

double ReadNumber(std::string_view text) {
  // Entry texts are short; only a long run of typed zeros needs the heap.
  constexpr std::size_t kShort = 64;
  char short_text[kShort];
  std::string long_text;
  const char* packed_begin = short_text;
  const char* packed_end = nullptr;
  if (text.size() <= kShort) {
    packed_end = std::remove_copy_if(text.begin(), text.end(), short_text, IsBlank);
  } else {
    long_text.resize(text.size());
    packed_begin = long_text.data();
    packed_end = std::remove_copy_if(text.begin(), text.end(), long_text.data(), IsBlank);
  }

  std::string_view number(packed_begin, static_cast<std::size_t>(packed_end - packed_begin));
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
  const auto [end, error] = DoubleFromChars(number.data(), number.data() + number.size(), value);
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
  char text[40];
  text[0] = number < 0.0 ? '-' : ' ';
  double magnitude = std::fabs(number);
  char* end = WriteMagnitude(magnitude, text + 1, std::end(text));
  // At the very top of the range, rounding to 15 digits can go past the largest double; step
  // down until the text reads back as a finite number.
  while (magnitude > kLargestWritable &&
         std::isinf(ReadNumber(std::string_view(text, static_cast<std::size_t>(end - text))))) {
    magnitude = std::nextafter(magnitude, 0.0);
    end = WriteMagnitude(magnitude, text + 1, std::end(text));
  }
  return {text, end};
}

}  // namespace calc
