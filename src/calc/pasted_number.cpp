#include "calc/pasted_number.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "calc/digits.h"
#include "calc/display_text.h"
#include "calc/number_text.h"
#include "calc/pasted_marks.h"
#include "calc/price_text.h"

namespace calc {
namespace {

std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, StartsCharacter));
}

// The mantissa as digits and one mark per separator: '.', ',' or a letter for its group mark;
// nothing when it holds anything else.
std::optional<std::string> MarkMantissa(std::string_view mantissa) {
  std::string marked;
  while (!mantissa.empty()) {
    const char c = mantissa.front();
    if (IsDigit(c) || c == '.' || c == ',') {
      marked += c;
      mantissa.remove_prefix(1);
      continue;
    }
    const auto* mark = std::ranges::find_if(
        kGroupMarks, [mantissa](std::string_view each) { return mantissa.starts_with(each); });
    if (mark == kGroupMarks.end()) {
      return std::nullopt;
    }
    marked += static_cast<char>('a' + (mark - kGroupMarks.begin()));
    mantissa.remove_prefix(mark->size());
  }
  return marked;
}

bool AllDigits(std::string_view text) { return std::ranges::all_of(text, IsDigit); }

// Whether the integer digits are grouped by threes with `mark`: 1 to 3 digits, then groups of 3.
bool GroupedByThrees(std::string_view integer, char mark) {
  const auto first = integer.find(mark);
  if (first == 0 || first > 3) {
    return false;
  }
  for (auto rest = integer.substr(first); !rest.empty(); rest.remove_prefix(4)) {
    if (rest.size() < 4 || rest[0] != mark || !AllDigits(rest.substr(1, 3))) {
      return false;
    }
  }
  return AllDigits(integer.substr(0, first));
}

// The mantissa's digits with "." as the only separator, or nothing when it is not a number.
std::optional<std::string> PlainMantissa(std::string_view marked) {
  const auto last_point = marked.rfind('.');
  const auto last_comma = marked.rfind(',');
  const auto points = std::ranges::count(marked, '.');
  const auto commas = std::ranges::count(marked, ',');
  // With both separators the last one is the decimal one; a separator that comes twice or more,
  // or that comes before the other, groups; a single one is the decimal separator.
  char decimal = 0;
  if (points > 0 && commas > 0) {
    decimal = last_point > last_comma ? '.' : ',';
  } else if (points == 1 || commas == 1) {
    decimal = points == 1 ? '.' : ',';
  }
  std::string_view integer = marked;
  std::string_view fraction;
  if (decimal != 0) {
    const auto at = marked.find(decimal);
    if (at != marked.rfind(decimal)) {
      return std::nullopt;
    }
    integer = marked.substr(0, at);
    fraction = marked.substr(at + 1);
  }
  if (!AllDigits(fraction)) {
    return std::nullopt;
  }
  const auto group = std::ranges::find_if_not(integer, IsDigit);
  if (group != integer.end() && !GroupedByThrees(integer, *group)) {
    return std::nullopt;
  }
  std::string plain;
  std::ranges::copy_if(integer, std::back_inserter(plain), IsDigit);
  if (plain.empty() && fraction.empty()) {
    return std::nullopt;
  }
  if (decimal != 0) {
    plain += '.';
    plain += fraction;
  }
  return plain;
}

// The exponent after its "E", with its sign, or nothing when it is not one.
std::optional<std::string> PlainExponent(std::string_view exponent) {
  const bool signed_exponent = !exponent.empty() && !IsDigit(exponent.front());
  const bool negative = TakeSign(exponent);
  if (exponent.empty() || !AllDigits(exponent)) {
    return std::nullopt;
  }
  return (negative ? "-" : signed_exponent ? "+" : "") + std::string(exponent);
}

// The whole number that the ambiguous shape stands for when its separator is `group`: "1.000" as
// "1000"; nothing when the text has another shape or separator.
std::optional<std::string> GroupedThousand(std::string_view text, char group) {
  text = Trimmed(text);
  const bool negative = TakeSign(text);
  const auto mark = text.find_first_not_of("0123456789");
  if (mark == std::string_view::npos || mark < 1 || mark > 3 || text.front() == '0' ||
      text[mark] != group || text.size() != mark + 4 || !AllDigits(text.substr(mark + 1))) {
    return std::nullopt;
  }
  return (negative ? "-" : "") + std::string(text.substr(0, mark)) +
         std::string(text.substr(mark + 1));
}

bool WithinBound(std::string_view text) {
  // Counting stops being worth it long before a clipboard gets this large.
  return text.size() <= 4 * kLongestPaste && CharacterCount(text) <= kLongestPaste;
}

// A number in one of the shapes other programs write, in the entry's plain form; the range is
// not checked yet.
std::optional<std::string> ReadWrittenNumber(std::string_view text) {
  text = Trimmed(text);
  const bool negative = TakeSign(text);
  const auto e = text.find_first_of("eE");
  const auto mantissa = MarkMantissa(text.substr(0, e));
  if (!mantissa) {
    return std::nullopt;
  }
  auto plain = PlainMantissa(*mantissa);
  if (!plain) {
    return std::nullopt;
  }
  if (e != std::string_view::npos) {
    const auto exponent = PlainExponent(text.substr(e + 1));
    if (!exponent) {
      return std::nullopt;
    }
    *plain += 'E' + *exponent;
  }
  if (negative) {
    plain->insert(0, 1, '-');
  }
  return plain;
}

// Beyond the range the entry could not hold the number, and below it the digits would be lost to
// a plain zero.
std::optional<std::string> WithinRange(std::optional<std::string> plain) {
  if (!plain) {
    return std::nullopt;
  }
  const double value = ReadNumber(*plain);
  const bool has_value =
      plain->substr(0, plain->find('E')).find_first_of("123456789") != std::string::npos;
  if (std::isinf(value) || (value == 0.0 && has_value)) {
    return std::nullopt;
  }
  return plain;
}

}  // namespace

std::optional<std::string> ReadPastedNumber(std::string_view text, char decimal_separator,
                                            PasteOrigin origin, std::string_view desktop_currency) {
  if (!WithinBound(text)) {
    return std::nullopt;
  }
  const auto [number, currency_thousands] = ReadPrice(text, desktop_currency);
  if (origin == PasteOrigin::kOtherProgram) {
    const char thousands =
        currency_thousands != 0 ? currency_thousands : (decimal_separator == ',' ? '.' : ',');
    if (auto thousand = GroupedThousand(number, thousands)) {
      return thousand;
    }
  }
  if (auto shown = ReadDisplayText(number)) {
    return WithinRange(std::move(shown));
  }
  return WithinRange(ReadWrittenNumber(number));
}

std::optional<std::string> ReadPastedNumber(std::string_view text) {
  if (!WithinBound(text)) {
    return std::nullopt;
  }
  return WithinRange(ReadWrittenNumber(text));
}

}  // namespace calc
