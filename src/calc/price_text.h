#pragma once

#include <string>
#include <string_view>

namespace calc {

// A price as shops, invoices and bank statements write it, reduced to its number: one currency
// sign or code before or after the number, with or without blanks between ("1.234,56 €",
// "€ 12,50", "$1,234.56", "CHF 12.50", "12,50 eur"), a sign before a leading currency ("-$5"),
// and a dash for the cents of a whole amount ("12,–", "12,-", "Fr. 12.–", which keep their
// separator: "12,"). The signs are "€", "$", "£", "¥" and "₣", the codes "EUR", "USD", "GBP",
// "CHF", "JPY", "Fr." and "SFr." in any case. Any other text comes back as it is, so that a
// second currency or other words still make it no number.
std::string WithoutCurrency(std::string_view text);

}  // namespace calc
