#include "calc/price_text.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "calc/pasted_marks.h"

namespace calc {
namespace {

constexpr std::array<std::string_view, 5> kCurrencySigns = {"€", "$", "£", "¥", "₣"};
// "SFr." before "Fr.", which ends it too.
constexpr std::array<std::string_view, 7> kCurrencyCodes = {"EUR", "USD",  "GBP", "CHF",
                                                            "JPY", "SFr.", "Fr."};
constexpr std::array<std::string_view, 2> kWholeAmountDashes = {"\u2013", "-"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

// The length of the currency the text starts with (`at_end`: ends with), 0 for none.
std::size_t CurrencyLength(std::string_view text, bool at_end) {
  for (const auto sign : kCurrencySigns) {
    if (at_end ? text.ends_with(sign) : text.starts_with(sign)) {
      return sign.size();
    }
  }
  for (const auto code : kCurrencyCodes) {
    if (text.size() >= code.size() &&
        SameIgnoringCase(
            at_end ? text.substr(text.size() - code.size()) : text.substr(0, code.size()), code)) {
      return code.size();
    }
  }
  return 0;
}

}  // namespace

std::string WithoutCurrency(std::string_view text) {
  const std::string_view whole = Trimmed(text);
  std::string_view number = whole;
  TakeSign(number);
  const std::string_view sign = whole.substr(0, whole.size() - number.size());
  number = Trimmed(number);
  std::string plain;
  if (const auto before = CurrencyLength(number, false); before > 0) {
    plain = std::string(sign) + std::string(Trimmed(number.substr(before)));
  } else if (const auto after = CurrencyLength(whole, true); after > 0) {
    plain = std::string(Trimmed(whole.substr(0, whole.size() - after)));
  } else {
    // A text without a currency keeps its blanks: the display's own " 6E+150." is its own only
    // with the blank before it.
    plain = std::string(text);
  }
  const std::string_view amount = Trimmed(plain);
  for (const auto dash : kWholeAmountDashes) {
    if (amount.ends_with(dash) && amount.size() > dash.size()) {
      const char separator = amount[amount.size() - dash.size() - 1];
      if (separator == ',' || separator == '.') {
        return std::string(amount.substr(0, amount.size() - dash.size()));
      }
    }
  }
  return plain;
}

}  // namespace calc
