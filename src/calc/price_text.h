#pragma once

#include <string>
#include <string_view>

namespace calc {

// A price as shops, invoices and bank statements write it, reduced to its number: one currency
// sign or code before or after the number, with or without blanks between ("1.234,56 €",
// "€ 12,50", "$1,234.56", "CHF 12.50", "12,50 eur"), a sign before a leading currency ("-$5"),
// and a dash for the cents of a whole amount ("12,–", "12,-", "Fr. 12.–", which keep their
// separator: "12,"). The signs are "€", "$", "US$", "£", "¥" and "₣", the codes "EUR", "USD",
// "GBP", "CHF", "JPY", "Fr." and "SFr." in any case. Any other text comes back as it is, so that
// a second currency or other words still make it no number.
struct Price {
  std::string number;
  // The separator that groups thousands in a number of the one ambiguous shape ("1,000",
  // "1.000"), as the currency writes it: "," for a dollar, pound or yen before the number, "."
  // for a euro after it; 0 where the currency says nothing of it (a euro before the number, the
  // Swiss franc, no currency) or is the desktop's own, whose locale decides.
  char thousands = 0;
};

// `desktop_currency` is the currency symbol of the user's locale ("€", "$"), empty for none.
Price ReadPrice(std::string_view text, std::string_view desktop_currency = {});

}  // namespace calc
