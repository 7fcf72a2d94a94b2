#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/form1.h"
#include "calc/number_text.h"
#include "calc/pasted_number.h"
#include "calc/plain_number.h"
#include "key_sequence.h"
#include "keys.h"
#include "recording_view.h"
#include "short_text.h"

namespace {

using calc_test::KeyCase;
using calc_test::Press;
using calc_test::RecordingView;

constexpr const char* kBanner = RecordingView::kBanner;

class EditKeySequence : public testing::TestWithParam<KeyCase> {};

TEST_P(EditKeySequence, ShowsTheDisplayAfterEachKey) {
  calc_test::ExpectKeySequence(GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Backspace, EditKeySequence,
    testing::Values(
        KeyCase{"DropsTheLastDigit", {{"1", " 1"}, {"2", " 12"}, {"3", " 123"}, {"⌫", " 12"}}},
        KeyCase{"KeepsATypedTrailingZero",
                {{"5", " 5"}, {",", " 5."}, {"0", " 5.0"}, {"3", " 5.03"}, {"⌫", " 5.0"}}},
        KeyCase{"TakesBackTheComma", {{"5", " 5"}, {",", " 5."}, {"⌫", " 5"}, {",", " 5."}}},
        KeyCase{"TakesBackTheSign", {{"5", " 5"}, {"±", "- 5"}, {"⌫", " 5"}}},
        KeyCase{"TakesBackTheSignAndItsRebuild",
                {{"1", " 1"},
                 {",", " 1."},
                 {"0", " 1.0"},
                 {"±", "- 1"},
                 {"⌫", " 1.0"},
                 {"5", " 1.05"}}},
        KeyCase{"LastDigitClearsLikeClearEntry", {{"7", " 7"}, {"⌫", " 0"}}},
        KeyCase{"RightOperandClearedKeepsTheOperation",
                {{"7", " 7"}, {"+", " 7"}, {"3", " 3"}, {"⌫", " 0"}, {"=", " 7"}}},
        KeyCase{"AfterTheLastDigitComesAClearedEntry", {{"1", " 1"}, {"⌫", " 0"}, {"0", " 00"}}},
        KeyCase{"TypedZerosOneByOne",
                {{"0", "0"},
                 {"0", "00"},
                 {"0", "000"},
                 {"⌫", "00"},
                 {"⌫", "0"},
                 {"⌫", " 0"},
                 {"⌫", " 0"}}},
        KeyCase{"SeveralInARow",
                {{"9", " 9"},
                 {"8", " 98"},
                 {",", " 98."},
                 {"7", " 98.7"},
                 {"⌫", " 98."},
                 {"⌫", " 98"},
                 {"⌫", " 9"},
                 {"6", " 96"}}},
        KeyCase{"SixteenthDigitTakenBack",
                calc_test::Then(calc_test::SixteenDigitsTyped(), {{"⌫", " 123456789123456"}})},
        KeyCase{"SecondCommaIsNoKey",
                {{"5", " 5"}, {",", " 5."}, {",", " 5."}, {"⌫", " 5"}, {"3", " 53"}}},
        KeyCase{"NewNumberAfterEqualsIsItsOwnEntry",
                {{"5", " 5"},
                 {"+", " 5"},
                 {"2", " 2"},
                 {"=", " 7"},
                 {"4", " 4"},
                 {"1", " 41"},
                 {"⌫", " 4"},
                 {"⌫", " 0"},
                 {"=", " 5"}}},
        KeyCase{"SignOfAResultIsNoKey",
                {{"5", " 5"},
                 {"+", " 5"},
                 {"2", " 2"},
                 {"=", " 7"},
                 {"±", "- 7"},
                 {"⌫", "- 7"},
                 {"4", " 4"}}}));

INSTANTIATE_TEST_SUITE_P(
    Paste, EditKeySequence,
    testing::Values(
        KeyCase{"AsRightOperand", {{"7", " 7"}, {"+", " 7"}, {"paste 3", " 3"}, {"=", " 10"}}},
        KeyCase{
            "AfterEqualsKeepsTheOperation",
            {{"7", " 7"}, {"+", " 7"}, {"3", " 3"}, {"=", " 10"}, {"paste 2", " 2"}, {"=", " 9"}}},
        KeyCase{"DigitsAppendToAFraction", {{"paste 2.50", " 2.5"}, {"3", " 2.53"}}},
        KeyCase{"DigitsAppendToAWholeNumber", {{"paste 12.", " 12"}, {"5", " 125"}}},
        KeyCase{"ReplacesTheNumberBeingTyped", {{"4", " 4"}, {"2", " 42"}, {"paste 7", " 7"}}},
        KeyCase{"BackspaceTakesBackTheWholeNumber",
                {{"5", " 5"}, {"paste 1.234,5", " 1234.5"}, {"⌫", " 0"}}},
        KeyCase{"BackspaceAfterDigitsTypedOnIt",
                {{"paste -2,5", "- 2.5"}, {"3", "- 2.53"}, {"⌫", "- 2.5"}, {"⌫", " 0"}}},
        KeyCase{"NegativeFraction", {{"paste −0,25", "-0 .25"}, {"±", "0 .25"}}},
        KeyCase{"ExponentForm", {{"paste 1.5e20", " 1.5E+20"}, {"=", " 1.5E+20"}}},
        KeyCase{"CommaAfterAFractionIsIgnored", {{"paste ,5", "0 .5"}, {",", "0 .5"}}},
        KeyCase{"RejectedPasteLeavesTheEntry",
                {{"4", " 4"}, {"paste 4 + 2", " 4"}, {"2", " 42"}, {"⌫", " 4"}}},
        KeyCase{"RejectedPasteKeepsTheBanner", {{"paste Zifferlo", kBanner}}}));

// Where no key has been typed into the entry, Backspace shows nothing and changes nothing: the
// keys after it give what they give without it.
class BackspaceWithNothingTyped : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(BackspaceWithNothingTyped, DoesNothing) {
  const std::vector<std::string> after = {"1", ",", "5", "+", "=", "±"};
  RecordingView with_view;
  RecordingView without_view;
  calc::Form1 with(with_view);
  calc::Form1 without(without_view);
  for (const auto& key : GetParam()) {
    Press(with, key);
    Press(without, key);
  }
  with_view.events.clear();
  with.DeleteLastKey();
  EXPECT_TRUE(with_view.events.empty());
  for (const auto& key : after) {
    Press(with, key);
    Press(without, key);
    EXPECT_EQ(with_view.display, without_view.display) << "after " << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, BackspaceWithNothingTyped,
                         testing::Values(std::vector<std::string>{},
                                         std::vector<std::string>{"7", "+"},
                                         std::vector<std::string>{"7", "+", "3", "="},
                                         std::vector<std::string>{"7", "+", "3", "=", "±"},
                                         std::vector<std::string>{"7", "C"},
                                         std::vector<std::string>{"7", "AC"},
                                         std::vector<std::string>{"7", "⌫"}));

TEST(RejectedPaste, ShowsAndChangesNothing) {
  RecordingView view;
  calc::Form1 form(view);
  for (const char* key : {"5", ",", "2"}) {
    Press(form, key);
  }
  view.events.clear();
  EXPECT_FALSE(form.PasteNumber("12abc"));
  EXPECT_TRUE(view.events.empty());
  EXPECT_TRUE(form.PasteNumber("7"));
  EXPECT_EQ(view.display, " 7");
}

struct PasteCase {
  std::string text;
  std::optional<double> value;  // nothing: not a number
};

void PrintTo(const PasteCase& paste_case, std::ostream* os) {
  calc_test::PrintShortText(paste_case.text, os);
}

class PastedNumberCases : public testing::TestWithParam<PasteCase> {};

TEST_P(PastedNumberCases, ReadsTheValueOrNothing) {
  const auto plain = calc::ReadPastedNumber(GetParam().text);
  ASSERT_EQ(plain.has_value(), GetParam().value.has_value()) << plain.value_or("(nothing)");
  if (plain) {
    EXPECT_EQ(calc::ReadNumber(*plain), *GetParam().value) << *plain;
    EXPECT_EQ(plain->find_first_not_of("-0123456789.E+"), std::string::npos) << *plain;
  }
}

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
                    PasteCase{"-1e400", {}}, PasteCase{"1e-400", {}},
                    PasteCase{std::string(1000, ' ') + "5", {}}));

struct CopyCase {
  std::string shown;
  std::optional<std::string> copied;
};

void PrintTo(const CopyCase& copy_case, std::ostream* os) {
  calc_test::PrintShortText(copy_case.shown, os);
}

class PlainNumberCases : public testing::TestWithParam<CopyCase> {};

TEST_P(PlainNumberCases, WritesTheShownValueForOtherPrograms) {
  EXPECT_EQ(calc::PlainNumber(GetParam().shown), GetParam().copied);
}

INSTANTIATE_TEST_SUITE_P(
    DisplayTexts, PlainNumberCases,
    testing::Values(CopyCase{" 15", "15"}, CopyCase{"- 3", "-3"}, CopyCase{"0 .25", "0.25"},
                    CopyCase{"-0 .5", "-0.5"}, CopyCase{" 1.234567E+15", "1.234567E+15"},
                    CopyCase{"0 1E-05", "1E-05"}, CopyCase{"-0 1E-05", "-1E-05"},
                    CopyCase{" 5.", "5"}, CopyCase{" 5.0", "5"}, CopyCase{"000.", "0"},
                    CopyCase{"0.", "0"}, CopyCase{" 0", "0"}, CopyCase{"0 5E-321", "5E-321"},
                    CopyCase{"- 1234.5", "-1234.5"}, CopyCase{"Zifferlo ist bereit", {}},
                    CopyCase{"", {}}));

// What is copied and pasted back shows the same value, for values of every magnitude and sign.
TEST(CopyPasteRoundTrip, GivesBackTheShownValue) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<std::uint64_t> bits;
  std::uniform_int_distribution<int> digits(1, 15);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int i = 0; i < 4000; ++i) {
    double value = i % 2 == 0 ? std::bit_cast<double>(bits(random))
                              : std::round(std::ldexp(1.0, digits(random) * 3)) *
                                    std::pow(10.0, exponent(random));
    if (!std::isfinite(value)) {
      continue;
    }
    char text[40];
    const auto end = std::to_chars(text, std::end(text), value).ptr;
    RecordingView shown_view;
    calc::Form1 shown(shown_view);
    ASSERT_TRUE(shown.PasteNumber(std::string_view(text, end))) << value;
    const auto copied = calc::PlainNumber(shown_view.display);
    ASSERT_TRUE(copied.has_value()) << shown_view.display;
    RecordingView pasted_view;
    calc::Form1 pasted(pasted_view);
    ASSERT_TRUE(pasted.PasteNumber(*copied)) << *copied;
    EXPECT_EQ(pasted_view.display, shown_view.display) << *copied;
    EXPECT_EQ(calc::ReadNumber(*copied), calc::ReadNumber(shown_view.display)) << *copied;
  }
}

// Copied with nothing selected, the shown value carries the decimal separator of the user's
// locale: "," under de_DE, "." under C and en_US.
struct LocaleCopyCase {
  std::string shown;
  char separator;
  std::string copied;
};

void PrintTo(const LocaleCopyCase& copy_case, std::ostream* os) {
  *os << '"' << copy_case.shown << "\" with '" << copy_case.separator << '\'';
}

class LocaleCopyCases : public testing::TestWithParam<LocaleCopyCase> {};

TEST_P(LocaleCopyCases, WritesTheLocalesSeparatorAndNoGrouping) {
  EXPECT_EQ(calc::PlainNumber(GetParam().shown, GetParam().separator), GetParam().copied);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleCopyCases,
    testing::Values(LocaleCopyCase{" 12.5", ',', "12,5"}, LocaleCopyCase{"0 .25", ',', "0,25"},
                    LocaleCopyCase{" 1.5E+20", ',', "1,5E+20"}, LocaleCopyCase{"- 3", ',', "-3"},
                    LocaleCopyCase{"- 1234.5", ',', "-1234,5"},
                    LocaleCopyCase{"0 1E-05", ',', "1E-05"}, LocaleCopyCase{" 5.", ',', "5"},
                    LocaleCopyCase{" 12.5", '.', "12.5"}, LocaleCopyCase{"0 .25", '.', "0.25"},
                    LocaleCopyCase{" 1.5E+20", '.', "1.5E+20"}, LocaleCopyCase{"- 3", '.', "-3"},
                    LocaleCopyCase{"- 1234.5", '.', "-1234.5"}));

// A paste read by the user's locale and by where it comes from.
struct LocalePasteCase {
  std::string text;
  char separator;
  calc::PasteOrigin origin;
  std::optional<double> value;  // nothing: not a number
};

void PrintTo(const LocalePasteCase& paste_case, std::ostream* os) {
  calc_test::PrintShortText(paste_case.text, os);
  *os << " with '" << paste_case.separator << "' from "
      << (paste_case.origin == calc::PasteOrigin::kThisProgram ? "here" : "elsewhere");
}

class LocalePasteCases : public testing::TestWithParam<LocalePasteCase> {};

TEST_P(LocalePasteCases, ReadsTheValueOrNothing) {
  const auto& paste = GetParam();
  const auto plain = calc::ReadPastedNumber(paste.text, paste.separator, paste.origin);
  ASSERT_EQ(plain.has_value(), paste.value.has_value()) << plain.value_or("(nothing)");
  if (plain) {
    EXPECT_EQ(calc::ReadNumber(*plain), *paste.value) << *plain;
    EXPECT_EQ(plain->find_first_not_of("-0123456789.E+"), std::string::npos) << *plain;
  }
}

constexpr auto kElsewhere = calc::PasteOrigin::kOtherProgram;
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
                           for (const char separator : {',', '.'}) {
                             for (const auto origin : {kElsewhere, kHere}) {
                               for (const auto& [text, value] : texts) {
                                 cases.push_back({text, separator, origin, value});
                               }
                             }
                           }
                           return cases;
                         }()));

// What the display shows reads as the display means it, in every locale and from anywhere.
INSTANTIATE_TEST_SUITE_P(DisplayShapes, LocalePasteCases, testing::ValuesIn([] {
                           std::vector<LocalePasteCase> cases;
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
                                {"- 1E+400", {}}};
                           for (const char separator : {',', '.'}) {
                             for (const auto origin : {kElsewhere, kHere}) {
                               for (const auto& [text, value] : texts) {
                                 cases.push_back({text, separator, origin, value});
                               }
                             }
                           }
                           return cases;
                         }()));

// Values of every magnitude and sign, shown, copied as a plain number or as the display's own
// text, and pasted back under a locale that writes "," and one that writes ".".
class RoundTripUnderLocale : public testing::TestWithParam<char> {};

TEST_P(RoundTripUnderLocale, GivesBackTheShownValue) {
  const char separator = GetParam();
  std::mt19937_64 random(11);
  std::uniform_int_distribution<std::uint64_t> bits;
  std::uniform_int_distribution<int> digits(1, 15);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int i = 0; i < 4000; ++i) {
    double value = i % 2 == 0 ? std::bit_cast<double>(bits(random))
                              : std::round(std::ldexp(1.0, digits(random) * 3)) *
                                    std::pow(10.0, exponent(random));
    if (!std::isfinite(value)) {
      continue;
    }
    if (i % 4 == 1) {
      value = -value;
    }
    char text[40];
    const auto end = std::to_chars(text, std::end(text), value).ptr;
    RecordingView shown_view;
    calc::Form1 shown(shown_view);
    ASSERT_TRUE(shown.PasteNumber(std::string_view(text, end))) << value;
    const auto copied = calc::PlainNumber(shown_view.display, separator);
    ASSERT_TRUE(copied.has_value()) << shown_view.display;
    for (const auto& [pasted_text, origin] :
         {std::pair{*copied, kElsewhere}, std::pair{*copied, kHere},
          std::pair{shown_view.display, kHere}}) {
      const auto plain = calc::ReadPastedNumber(pasted_text, separator, origin);
      ASSERT_TRUE(plain.has_value()) << '"' << pasted_text << '"';
      RecordingView pasted_view;
      calc::Form1 pasted(pasted_view);
      ASSERT_TRUE(pasted.PasteNumber(*plain)) << *plain;
      EXPECT_EQ(pasted_view.display, shown_view.display) << '"' << pasted_text << '"';
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Separators, RoundTripUnderLocale, testing::Values(',', '.'),
                         [](const testing::TestParamInfo<char>& info) {
                           return std::string(info.param == ',' ? "Comma" : "Point");
                         });

// Backspace on an entry of many typed zeros takes back one key without typing them all again.
TEST(BackspaceOnALongEntry, TakesBackOneKeyAtATime) {
  RecordingView view;
  calc::Form1 form(view);
  Press(form, ",");
  for (int i = 0; i < 20000; ++i) {
    Press(form, "0");
  }
  for (int i = 0; i < 1000; ++i) {
    form.DeleteLastKey();
  }
  EXPECT_EQ(view.display, "0." + std::string(19000, '0'));
}

}  // namespace
