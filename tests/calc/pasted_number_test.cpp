/*
 * Checks how ReadPastedNumber turns pasted text into a plain number text, or into nothing when the
 * text is no number. The first tables call it with the text alone; the later ones add the locale's
 * decimal separator, the origin of the paste and the desktop's currency. Both tests first compare
 * whether there is a result, then read that text back with ReadNumber and compare the value. The
 * tables for the locale tests are partly generated, so that one list of texts runs under several
 * separators and origins.
 */
#include "calc/pasted_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calc/number_text.h"
#include "short_text.h"

namespace {

// Rows give the value and not the plain text, so the reader may write a number in whichever way
// ReadNumber understands.
struct PasteCase {
  std::string text;
  std::optional<double> value;  // nothing: not a number
};

// Keeps the row with a thousand blanks from flooding the test log.
void PrintTo(const PasteCase& paste_case, std::ostream* os) {
  calc_test::PrintShortText(paste_case.text, os);
}

// Kept apart from the locale cases because these rows rely on the default arguments of
// ReadPastedNumber.
class PastedNumberCases : public testing::TestWithParam<PasteCase> {};

// A text that should be refused passes as soon as both sides are empty; the value checks are for
// accepted texts.
TEST_P(PastedNumberCases, ReadsTheValueOrNothing) {
  const auto plain = calc::ReadPastedNumber(GetParam().text);
  // Has to be an ASSERT: the lines below dereference both optionals, which is undefined when one
  // of them is empty. A wrongly accepted text appears in the message as it was read.
  ASSERT_EQ(plain.has_value(), GetParam().value.has_value()) << plain.value_or("(nothing)");
  if (plain) {
    // Compared exactly, without a tolerance, so "12,5" has to give the very double that the
    // literal 12.5 stands for.
    EXPECT_EQ(calc::ReadNumber(*plain), *GetParam().value) << *plain;
    // Whatever the paste contained, the result may use only these characters: blanks, commas,
    // apostrophes and the Unicode minus U+2212 have to be gone or replaced by now.
    EXPECT_EQ(plain->find_first_not_of("-0123456789.E+"), std::string::npos) << *plain;
  }
}

// With two kinds of mark the last one is the decimal separator, so "1.234,5" and "1,234.5" are
// both 1234.5. One kind used twice groups, as in "1.234.567", and a single one is taken as decimal
// here, so "1,234" is 1.234. "0e-999" is accepted because zero stays zero under any exponent. The
// 999 blanks with a five make exactly 1000 characters, the longest text accepted here.
INSTANTIATE_TEST_SUITE_P(
    Numbers, PastedNumberCases,
    testing::Values(PasteCase{"42", 42}, PasteCase{"12,5", 12.5}, PasteCase{"12.5", 12.5},
                    PasteCase{",5", 0.5}, PasteCase{"5.", 5}, PasteCase{"-7", -7},
                    PasteCase{"+7", 7}, PasteCase{"\u22123", -3}, PasteCase{" \t-7,5\r\n", -7.5},
                    PasteCase{"\u00a042\u202f", 42}, PasteCase{"1,234", 1.234},
                    PasteCase{"1.234,5", 1234.5}, PasteCase{"1,234.5", 1234.5},
                    PasteCase{"1.234.567", 1234567}, PasteCase{"1,234,567.89", 1234567.89},
                    PasteCase{"1 234,5", 1234.5}, PasteCase{"1\u00a0234,5", 1234.5},
                    PasteCase{"1\u202f234\u202f567", 1234567}, PasteCase{"1'234.5", 1234.5},
                    PasteCase{"1 234 ", 1234}, PasteCase{"1.5E+20", 1.5e20},
                    PasteCase{"1.5e20", 1.5e20}, PasteCase{"2,5e-3", 0.0025}, PasteCase{"1e5", 1e5},
                    PasteCase{"-1.234,5E\u22122", -12.345}, PasteCase{"0", 0}, PasteCase{"-0,0", 0},
                    PasteCase{"0e-999", 0}, PasteCase{"1.79769313486231E308", 1.79769313486231e308},
                    PasteCase{std::string(999, ' ') + "5", 5}));

// Groups need three digits each and one to three in front, which rules out "1,23,456" and
// "12345,678.9", and marks may not be mixed, which rules out "1 234.567,5". A value too small for
// a double, such as 1e-400, is refused and not rounded to zero, just as 1e400 is not turned into
// infinity. The last row has 1001 characters, one more than the longest accepted text.
INSTANTIATE_TEST_SUITE_P(
    NotNumbers, PastedNumberCases,
    testing::Values(PasteCase{"", {}}, PasteCase{" \n ", {}}, PasteCase{"abc", {}},
                    PasteCase{"12abc", {}}, PasteCase{"1 2", {}}, PasteCase{"4 + 2", {}},
                    PasteCase{"1+2", {}}, PasteCase{"5-", {}}, PasteCase{"--5", {}},
                    PasteCase{"-", {}}, PasteCase{".", {}}, PasteCase{",", {}}, PasteCase{"e5", {}},
                    PasteCase{"5e", {}}, PasteCase{"5e+", {}}, PasteCase{"1.5e2.5", {}},
                    PasteCase{"1.2.3", {}}, PasteCase{"1,23,456", {}}, PasteCase{"1.234,5,6", {}},
                    PasteCase{"12345,678.9", {}}, PasteCase{",234.5", {}},
                    PasteCase{"1 234.567,5", {}}, PasteCase{"1'234 567", {}}, PasteCase{"inf", {}},
                    PasteCase{"nan", {}}, PasteCase{"0x10", {}}, PasteCase{"1e400", {}},
                    PasteCase{"-1e400", {}}, PasteCase{"1e-400", {}}, PasteCase{"9e-400", {}},
                    PasteCase{"-99,9e-400", {}}, PasteCase{"0.9e-400", {}},
                    PasteCase{std::string(1000, ' ') + "5", {}}));

// A paste read by the user's locale and by where it comes from.
struct LocalePasteCase {
  std::string text;
  // The character the user's locale writes as its decimal point, either "," or "." in these
  // tables.
  char separator;
  // Decides whether grouping is considered at all for a text such as "1.000".
  calc::PasteOrigin origin;
  std::optional<double> value;  // nothing: not a number
  // Stands last with a default so that the tables in which the desktop's currency plays no part
  // can leave it out.
  std::string desktop_currency = "";
};

void PrintTo(const LocalePasteCase& paste_case, std::ostream* os) {
  // The same text appears under several separators and origins, so the text alone would not say
  // which case failed.
  calc_test::PrintShortText(paste_case.text, os);
  *os << " with '" << paste_case.separator << "' from "
      << (paste_case.origin == calc::PasteOrigin::kThisProgram ? "here" : "elsewhere");
  if (!paste_case.desktop_currency.empty()) {
    *os << " and " << paste_case.desktop_currency;
  }
}

class LocalePasteCases : public testing::TestWithParam<LocalePasteCase> {};

// One body serves all the locale tables, whose rows differ only in which of the four arguments
// they vary.
TEST_P(LocalePasteCases, ReadsTheValueOrNothing) {
  const auto& paste = GetParam();
  // All four arguments are passed explicitly, so these cases do not depend on the defaults that
  // the earlier suite uses.
  const auto plain =
      calc::ReadPastedNumber(paste.text, paste.separator, paste.origin, paste.desktop_currency);
  // Stops here on a mismatch, since the optionals are dereferenced below.
  ASSERT_EQ(plain.has_value(), paste.value.has_value()) << plain.value_or("(nothing)");
  if (plain) {
    EXPECT_EQ(calc::ReadNumber(*plain), *paste.value) << *plain;
    // Holds for prices as well: no currency sign, code or closing dash may be left in the result.
    EXPECT_EQ(plain->find_first_not_of("-0123456789.E+"), std::string::npos) << *plain;
  }
}

constexpr auto kElsewhere = calc::PasteOrigin::kOtherProgram;
// The origin can outweigh the locale: where the locale writes ",", "1.000" is 1000 from another
// program but 1 from this one.
constexpr auto kHere = calc::PasteOrigin::kThisProgram;

// One to three digits, one separator, three digits: the separator the locale does not use for
// decimals groups thousands there.
INSTANTIATE_TEST_SUITE_P(
    AmbiguousShape, LocalePasteCases,
    testing::Values(LocalePasteCase{"1.000", ',', kElsewhere, 1000},
                    LocalePasteCase{"12.500", ',', kElsewhere, 12500},
                    LocalePasteCase{"-1.000", ',', kElsewhere, -1000},
                    LocalePasteCase{"\u2212123.456", ',', kElsewhere, -123456},
                    LocalePasteCase{" 1.234\n", ',', kElsewhere, 1234},
                    LocalePasteCase{"1,234", ',', kElsewhere, 1.234},
                    LocalePasteCase{"1,000", '.', kElsewhere, 1000},
                    LocalePasteCase{"-12,500", '.', kElsewhere, -12500},
                    LocalePasteCase{"1.234", '.', kElsewhere, 1.234},
                    LocalePasteCase{"12.500", '.', kElsewhere, 12.5},
                    // A first group that holds a zero groups all the same.
                    LocalePasteCase{"10.000", ',', kElsewhere, 10000},
                    LocalePasteCase{"100.000", ',', kElsewhere, 100000},
                    LocalePasteCase{"-10.000", ',', kElsewhere, -10000},
                    LocalePasteCase{"10.000", '.', kElsewhere, 10},
                    LocalePasteCase{"100.000", '.', kElsewhere, 100},
                    LocalePasteCase{"-10.000", '.', kElsewhere, -10},
                    LocalePasteCase{"10,000", '.', kElsewhere, 10000},
                    LocalePasteCase{"100,000", '.', kElsewhere, 100000},
                    LocalePasteCase{"-10,000", '.', kElsewhere, -10000},
                    LocalePasteCase{"10,000", ',', kElsewhere, 10},
                    LocalePasteCase{"100,000", ',', kElsewhere, 100},
                    LocalePasteCase{"-10,000", ',', kElsewhere, -10},
                    // Not the shape: a leading zero, four digits after, an exponent.
                    LocalePasteCase{"0.125", ',', kElsewhere, 0.125},
                    LocalePasteCase{"1.2345", ',', kElsewhere, 1.2345},
                    LocalePasteCase{"1.000e2", ',', kElsewhere, 100},
                    LocalePasteCase{"1234.567", ',', kElsewhere, 1234.567},
                    // This program's own texts never group.
                    LocalePasteCase{"1.000", ',', kHere, 1},
                    LocalePasteCase{" 1.234", ',', kHere, 1.234},
                    LocalePasteCase{"1,000", '.', kHere, 1}));

// Every other text reads the same in every locale.
INSTANTIATE_TEST_SUITE_P(OtherShapes, LocalePasteCases, testing::ValuesIn([] {
                           std::vector<LocalePasteCase> cases;
                           // Each of these has a feature that settles its reading: one or two
                           // digits after the mark, a leading zero, four digits in front, two
                           // kinds of mark, a mark used twice, or a blank, which can only group.
                           const std::vector<std::pair<std::string, double>> texts = {
                               {"1,5", 1.5},
                               {"1.5", 1.5},
                               {"0,125", 0.125},
                               {"0.125", 0.125},
                               {"1234.567", 1234.567},
                               {"1.234,5", 1234.5},
                               {"1,234.5", 1234.5},
                               {"1.234.567", 1234567},
                               {"1 234,5", 1234.5},
                               {"123 456", 123456},
                               {"123.456.789", 123456789}};
                           // Eleven texts under two separators and two origins make 44 cases, with
                           // the same value expected from all four combinations.
                           for (const char separator : {',', '.'}) {
                             for (const auto origin : {kElsewhere, kHere}) {
                               for (const auto& [text, value] : texts) {
                                 cases.push_back({text, separator, origin, value});
                               }
                             }
                           }
                           return cases;
                         }()));

// A price reads as its number, with one currency sign or code before or after it; the number
// reads as it would alone, so the ambiguous shape still goes by the locale.
struct PriceCase {
  std::string text;
  // Two expected values let a row differ between the locales. In the present rows they agree, also
  // for "1.000 €" and "$1,000", where the currency and its place settle what the dot or comma
  // means.
  std::optional<double> comma;  // where the locale writes ","; nothing: not a number
  std::optional<double> point;  // where it writes "."
};

INSTANTIATE_TEST_SUITE_P(Prices, LocalePasteCases, testing::ValuesIn([] {
                           // The minus may stand before the sign or after it, as in "-$5" and "€
                           // -12,50". A dash right after the decimal separator stands for no
                           // cents, so "12,–" is 12, but "12 –" has no separator and "12,5-"
                           // already has a decimal, and both are refused. Codes are read in either
                           // case and may touch the number, as in "2,5gbp"; "EURO" is not a code,
                           // and a second sign or code spoils the price even when it is the same
                           // one.
                           const std::vector<PriceCase> prices = {{"1.234,56 €", 1234.56, 1234.56},
                                                                  {"12,50 EUR", 12.5, 12.5},
                                                                  {"€ 12,50", 12.5, 12.5},
                                                                  {"€12,50", 12.5, 12.5},
                                                                  {"$1,234.56", 1234.56, 1234.56},
                                                                  {"CHF 12.50", 12.5, 12.5},
                                                                  {"£5", 5, 5},
                                                                  {"¥ 1000", 1000, 1000},
                                                                  {"3,5 ₣", 3.5, 3.5},
                                                                  {"12 eur", 12, 12},
                                                                  {"usd 7.25", 7.25, 7.25},
                                                                  {"2,5gbp", 2.5, 2.5},
                                                                  {"JPY 100", 100, 100},
                                                                  {"chf 12.50", 12.5, 12.5},
                                                                  {"Fr. 12.50", 12.5, 12.5},
                                                                  {"12.50 fr.", 12.5, 12.5},
                                                                  {"SFr. 1'234.50", 1234.5, 1234.5},
                                                                  {"12 SFR.", 12, 12},
                                                                  {"12,– €", 12, 12},
                                                                  {"12,-", 12, 12},
                                                                  {"12,–", 12, 12},
                                                                  {"Fr. 12.–", 12, 12},
                                                                  {"€ 1.234,–", 1234, 1234},
                                                                  {"-12,50 €", -12.5, -12.5},
                                                                  {"€ -12,50", -12.5, -12.5},
                                                                  {"-$5", -5, -5},
                                                                  {"−€ 12,50", -12.5, -12.5},
                                                                  {"1.000 €", 1000, 1000},
                                                                  {"$1,000", 1000, 1000},
                                                                  {"1.000,00 €", 1000, 1000},
                                                                  // Not a price, or more than one.
                                                                  {"3 %", {}, {}},
                                                                  {"€ 12 €", {}, {}},
                                                                  {"12 € €", {}, {}},
                                                                  {"EUR 12 USD", {}, {}},
                                                                  {"12 € netto", {}, {}},
                                                                  {"ca. 12 €", {}, {}},
                                                                  {"12 EURO", {}, {}},
                                                                  {"€", {}, {}},
                                                                  {"EUR", {}, {}},
                                                                  {"€ -", {}, {}},
                                                                  {"12 –", {}, {}},
                                                                  {"12,5-", {}, {}},
                                                                  {"12,–,–", {}, {}},
                                                                  {"5-", {}, {}},
                                                                  {"$ 4 + 2", {}, {}}};
                           std::vector<LocalePasteCase> cases;
                           // Each row becomes two cases, one for each separator, both as pastes
                           // from another program.
                           for (const auto& [text, comma, point] : prices) {
                             cases.push_back({text, ',', kElsewhere, comma});
                             cases.push_back({text, '.', kElsewhere, point});
                           }
                           return cases;
                         }()));

// A price's currency fixes how the ambiguous shape groups, whatever the desktop's locale; the
// desktop's own currency and the currencies written either way keep the locale's reading.
struct CurrencyPasteCase {
  std::string text;
  char separator;
  // Compared with the currency in the price: where the two agree, the price follows the desktop's
  // own way of writing numbers.
  std::string desktop_currency;
  std::optional<double> value;  // nothing: not a number
};

// Turns the shorter price rows into cases for the common test, with the origin fixed to another
// program.
std::vector<LocalePasteCase> FromElsewhere(const std::vector<CurrencyPasteCase>& prices) {
  std::vector<LocalePasteCase> cases;
  for (const auto& [text, separator, currency, value] : prices) {
    // The currency changes places here: it comes before the value in a price row but last in a
    // LocalePasteCase.
    cases.push_back({text, separator, kElsewhere, value, currency});
  }
  return cases;
}

// A "$" in front makes the comma a grouping mark although this desktop writes it as the decimal
// point, so "$12,500" is 12500, and "gbp 1.000" is 1 for the same reason. The place of the sign
// counts: "1,000 $", with the dollar behind, keeps the locale's reading and is 1. So does "CHF
// 1.000", which is 1000. "$12,50" is not ambiguous, as two digits cannot be a group, and reads as
// 12.5 despite the dollar.
INSTANTIATE_TEST_SUITE_P(GermanDesktop, LocalePasteCases,
                         testing::ValuesIn(FromElsewhere(
                             {{"$12,500", ',', "€", 12500},      {"£1,250", ',', "€", 1250},
                              {"¥1,234", ',', "€", 1234},        {"JPY 1,000", ',', "€", 1000},
                              {"USD 12,500", ',', "€", 12500},   {"US$ 1,234.50", ',', "€", 1234.5},
                              {"us$1,000", ',', "€", 1000},      {"-$1,000", ',', "€", -1000},
                              {"$12.50", ',', "€", 12.5},        {"$12,50", ',', "€", 12.5},
                              {"$ 1.234", ',', "€", 1.234},      {"gbp 1.000", ',', "€", 1},
                              {"1.000 €", ',', "€", 1000},       {"1.234 EUR", ',', "€", 1234},
                              {"1.234,56 €", ',', "€", 1234.56}, {"€ 1.000", ',', "€", 1000},
                              {"CHF 1.000", ',', "€", 1000},     {"1,000 $", ',', "€", 1},
                              {"1.000", ',', "€", 1000},         {"1,000", ',', "€", 1}})));

// The mirror image of the German table. A euro behind the number makes the dot group, so "1.000 €"
// is 1000 on a desktop that writes "." for decimals. A euro in front leaves the reading to the
// locale, which makes "€ 1.000" 1 and "€ 1,000" 1000. Francs follow the locale on either side of
// the number: "CHF 1,000" is 1000 and "1.000 Fr." is 1.
INSTANTIATE_TEST_SUITE_P(EnglishDesktop, LocalePasteCases,
                         testing::ValuesIn(FromElsewhere({{"1.000 €", '.', "$", 1000},
                                                          {"1.234 EUR", '.', "$", 1234},
                                                          {"-1.000 eur", '.', "$", -1000},
                                                          {"12,50 €", '.', "$", 12.5},
                                                          {"€ 12.50", '.', "$", 12.5},
                                                          {"€1,234.56", '.', "$", 1234.56},
                                                          {"€ 1,000", '.', "$", 1000},
                                                          {"€ 1.000", '.', "$", 1},
                                                          {"$1,000", '.', "$", 1000},
                                                          {"$1.000", '.', "$", 1},
                                                          {"CHF 1,000", '.', "$", 1000},
                                                          {"1.000 Fr.", '.', "$", 1},
                                                          {"1,000", '.', "$", 1000},
                                                          {"1.000", '.', "$", 1}})));

// Where the desktop's currency is "$", a price in it is written as the desktop writes numbers;
// "US$" and "USD" are the dollar all the same.
INSTANTIATE_TEST_SUITE_P(ArgentineDesktop, LocalePasteCases,
                         testing::ValuesIn(FromElsewhere({{"$ 1.234,56", ',', "$", 1234.56},
                                                          {"$ 1.234", ',', "$", 1234},
                                                          {"$1,234", ',', "$", 1.234},
                                                          {"US$ 1,234", ',', "$", 1234},
                                                          {"USD 1.000", ',', "$", 1}})));

// The Swiss mark U+2019 groups wherever "'" does.
INSTANTIATE_TEST_SUITE_P(
    SwissGrouping, LocalePasteCases,
    testing::ValuesIn(FromElsewhere({{"1’234.50", '.', "CHF", 1234.5},
                                     {"CHF 1’234.50", '.', "CHF", 1234.5},
                                     {"Fr. 1’234.–", '.', "CHF", 1234},
                                     {"1’234’567", ',', "€", 1234567},
                                     {"-1’000", '.', "CHF", -1000},
                                     {"1’234,50", ',', "€", 1234.5},
                                     // Grouped by threes with one mark, as the other marks are.
                                     {"1’234'567", '.', "CHF", {}},
                                     {"1’23’456", '.', "CHF", {}},
                                     {"12’3", '.', "CHF", {}},
                                     {"’123", '.', "CHF", {}},
                                     {"1’234.5’6", '.', "CHF", {}}})));

// An ambiguous or wrong price is refused in every locale, as any other text that is no number.
INSTANTIATE_TEST_SUITE_P(RefusedPrices, LocalePasteCases,
                         testing::ValuesIn(FromElsewhere({{"US$", '.', "$", {}},
                                                          {"$ $5", '.', "$", {}},
                                                          {"$1,000 €", ',', "€", {}},
                                                          {"US$ 1,23,456", '.', "$", {}},
                                                          {"1.000.00 €", ',', "€", {}},
                                                          {"$ 1,000.000,5", ',', "€", {}}})));

// What the display shows reads as the display means it, in every locale and from anywhere.
INSTANTIATE_TEST_SUITE_P(DisplayShapes, LocalePasteCases, testing::ValuesIn([] {
                           std::vector<LocalePasteCase> cases;
                           // The blank after the sign or the zero belongs to the display's own
                           // layout, so "- 5" and "0 .25" are numbers, while "0 5" and "- .5" are
                           // not. After "0 " an exponent form has to be a small one: "0 1E-05"
                           // reads, "0 1E+20" does not. A point typed after an exponent, with or
                           // without zeros behind it, adds nothing, so " 6E+150." is 6E+150, but a
                           // five there is refused. "- 1e5" fails because this layout has a
                           // capital E, although "1e5" without the blank is a valid paste.
                           const std::vector<std::pair<std::string, std::optional<double>>> texts =
                               {{" 12.5", 12.5},
                                {"- 5", -5},
                                {"0 .25", 0.25},
                                {"-0 .5", -0.5},
                                {"0 1E-05", 1e-5},
                                {"-0 1E-06", -1e-6},
                                {"- 1.5E+20", -1.5e20},
                                {" 1.5E+20", 1.5e20},
                                {" 5.", 5},
                                {"- 5.0", -5},
                                {"0 .250", 0.25},
                                {"- 12345.5\n", -12345.5},
                                {" 6E+150.", 6e150},
                                {"- 6E+150.00", -6e150},
                                {"0 1E-05.", 1e-5},
                                // Shapes the display never shows.
                                {"0 5", {}},
                                {"- .5", {}},
                                {"0 1.5", {}},
                                {"0 1E+20", {}},
                                {"- 5 5", {}},
                                {"- 5,5", {}},
                                {"-- 5", {}},
                                {"- 1e5", {}},
                                {"0  .5", {}},
                                {"- ", {}},
                                {"- 1E+400", {}},
                                {" 6E+150.5", {}},
                                {" 6E+150..", {}}};
                           // The 28 texts run under both separators and both origins, 112 cases in
                           // all, with one expected value for a text throughout.
                           for (const char separator : {',', '.'}) {
                             for (const auto origin : {kElsewhere, kHere}) {
                               for (const auto& [text, value] : texts) {
                                 // The refused texts are carried along too, their empty value
                                 // meaning that no combination may accept them.
                                 cases.push_back({text, separator, origin, value});
                               }
                             }
                           }
                           return cases;
                         }()));

}  // namespace
