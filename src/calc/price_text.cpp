#include "calc/price_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "calc/pasted_marks.h"

namespace calc {
namespace {

// A currency, and the separator that groups thousands where it stands before the number and
// where it stands after it (0: the desktop's locale decides). Prices in dollars, pounds and yen
// are written "$1,000" wherever they are sold; euro prices after the number are written by the
// continent's conventions, "1.000 €", while "€1,000" is Irish or Dutch and goes either way.
struct Currency {
  std::string_view text;
  char thousands_before;
  char thousands_after;
  // The symbol a locale whose currency this is gives it, where it is the currency's alone ("$"
  // is the peso's too: "USD" is not the desktop's own where the desktop's is "$").
  std::string_view symbol;
};

// "US$" before "$", "SFr." before "Fr.": a currency that ends another is tried first.
constexpr std::array<Currency, 13> kCurrencies = {{{"€", 0, '.', "€"},
                                                   {"US$", ',', 0, "US$"},
                                                   {"$", ',', 0, "$"},
                                                   {"£", ',', 0, "£"},
                                                   {"¥", ',', 0, "¥"},
                                                   {"₣", 0, 0, "₣"},
                                                   {"EUR", 0, '.', "€"},
                                                   {"USD", ',', 0, "US$"},
                                                   {"GBP", ',', 0, "£"},
                                                   {"CHF", 0, 0, "CHF"},
                                                   {"JPY", ',', 0, "¥"},
                                                   {"SFr.", 0, 0, "CHF"},
                                                   {"Fr.", 0, 0, "CHF"}}};
constexpr std::array<std::string_view, 2> kWholeAmountDashes = {"\u2013", "-"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

// The currency the text starts with (`at_end`: ends with), nothing for none.
const Currency* CurrencyAt(std::string_view text, bool at_end) {
  for (const auto& currency : kCurrencies) {
    const auto size = currency.text.size();
    if (text.size() >= size &&
        SameIgnoringCase(at_end ? text.substr(text.size() - size) : text.substr(0, size),
                         currency.text)) {
      return &currency;
    }
  }
  return nullptr;
}

// The amount without the dash that stands for the cents of a whole amount ("12,–" → "12,").
std::string WithoutWholeAmountDash(std::string plain) {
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

}  // namespace

Price ReadPrice(std::string_view text, std::string_view desktop_currency) {
  const std::string_view whole = Trimmed(text);
  std::string_view number = whole;
  TakeSign(number);
  const std::string_view sign = whole.substr(0, whole.size() - number.size());
  number = Trimmed(number);
  Price price;
  const Currency* currency = nullptr;
  if (currency = CurrencyAt(number, false); currency != nullptr) {
    price.number = std::string(sign) + std::string(Trimmed(number.substr(currency->text.size())));
    price.thousands = currency->thousands_before;
  } else if (currency = CurrencyAt(whole, true); currency != nullptr) {
    price.number = std::string(Trimmed(whole.substr(0, whole.size() - currency->text.size())));
    price.thousands = currency->thousands_after;
  } else {
    // A text without a currency keeps its blanks: the display's own " 6E+150." is its own only
    // with the blank before it.
    price.number = std::string(text);
  }
  // The desktop's own currency is written by the desktop's conventions: "$ 1.234,56" where the
  // peso is "$".
  if (currency != nullptr && !desktop_currency.empty() && currency->symbol == desktop_currency) {
    price.thousands = 0;
  }
  price.number = WithoutWholeAmountDash(std::move(price.number));
  return price;
}

}  // namespace calc
