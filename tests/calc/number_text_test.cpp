/*
 * Checks the two conversions between entry texts and doubles: ReadNumber, which accepts blanks and
 * unfinished texts, and WriteNumber, which writes at most 15 significant digits. Tables fix the
 * expected result for chosen texts and values, the limits of the range among them. Tests with
 * random numbers then check that written texts survive reading and writing again and that they
 * agree with printf.
 */
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "calc/double_from_chars.h"
#include "short_text.h"

namespace {

using calc::ReadNumber;
using calc::WriteNumber;

struct ReadCase {
  std::string text;
  double value;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase. Some texts run to over 300 characters, hence the detour through PrintShortText.
void PrintTo(const ReadCase& read_case, std::ostream* os) {
  calc_test::PrintShortText(read_case.text, os);
}

class ReadNumberCases : public testing::TestWithParam<ReadCase> {};

// The comparison is exact, without tolerance, but takes 0 and -0 as equal; the sign of a zero has
// a test of its own below.
TEST_P(ReadNumberCases, ReadsTheValue) { EXPECT_EQ(ReadNumber(GetParam().text), GetParam().value); }

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Blanks, tabs and line breaks are skipped wherever they stand, so " 12 3" is 123. Reading ends at
// the first character that does not fit: "5.3.1" gives 5.3 and "12abc" gives 12. With no number at
// the front, as in "--5", the result is 0.
INSTANTIATE_TEST_SUITE_P(EntryTexts, ReadNumberCases,
                         testing::Values(ReadCase{" 12 3", 123}, ReadCase{"- 5", -5},
                                         ReadCase{"0 .5", 0.5}, ReadCase{"-0 .25", -0.25},
                                         ReadCase{"", 0}, ReadCase{" 5.", 5}, ReadCase{"0.0", 0},
                                         ReadCase{"5.3.1", 5.3}, ReadCase{"0.", 0},
                                         ReadCase{"000.", 0}, ReadCase{"-", 0}, ReadCase{".", 0},
                                         ReadCase{"+7", 7}, ReadCase{"\t1\n2 ", 12},
                                         ReadCase{" 5.0", 5}, ReadCase{"12abc", 12},
                                         ReadCase{"--5", 0}, ReadCase{"abc", 0}));

// A digit after a blank still belongs to the exponent, so " 1E+15 5" is 1E+155. An exponent
// without digits is ignored.
INSTANTIATE_TEST_SUITE_P(ExponentForm, ReadNumberCases,
                         testing::Values(ReadCase{" 1E+15", 1e15},
                                         ReadCase{"- 2.5E-300", -2.5e-300},
                                         ReadCase{"0 1E-05", 1e-5}, ReadCase{" 1E+15 5", 1e155},
                                         ReadCase{" 1E", 1}, ReadCase{" 1E+", 1}));

// Words from_chars knows but an entry never holds.
INSTANTIATE_TEST_SUITE_P(NotNumbers, ReadNumberCases,
                         testing::Values(ReadCase{"inf", 0}, ReadCase{"-infinity", 0},
                                         ReadCase{"nan", 0}, ReadCase{"0x10", 0}));

// Too large gives infinity with the text's sign, too small gives zero, even where the exponent
// itself fits no integer type. " 3E-324" lies above half the smallest double, about 4.94E-324, and
// so rounds up to it.
INSTANTIATE_TEST_SUITE_P(
    BeyondRange, ReadNumberCases,
    testing::Values(ReadCase{" 1E+309", kInfinity}, ReadCase{"- 1E+309", -kInfinity},
                    ReadCase{" 5" + std::string(308, '0'), kInfinity},
                    ReadCase{" 1E+1655", kInfinity},
                    ReadCase{" 1E+99999999999999999999", kInfinity}, ReadCase{" 1E-400", 0},
                    ReadCase{" .0000000001E-320", 0}, ReadCase{" 1E-99999999999999999999", 0},
                    ReadCase{" 3E-324", std::numeric_limits<double>::denorm_min()},
                    ReadCase{" 1.797693134862315E+308", 1.797693134862315e308}));

TEST(ReadNumberSign, NegativeUnderflowKeepsItsSign) {
  // -0.0 equals 0.0, so only signbit can tell whether the minus was kept.
  EXPECT_TRUE(std::signbit(ReadNumber("-1E-400")));
  EXPECT_EQ(ReadNumber("-1E-400"), 0.0);
}

struct WriteCase {
  double value;
  std::string text;
};

void PrintTo(const WriteCase& write_case, std::ostream* os) { *os << write_case.value; }

class WriteNumberCases : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteNumberCases, WritesTheText) {
  EXPECT_EQ(WriteNumber(GetParam().value), GetParam().text);
}

// The first character is a blank or a minus, and no zero stands before the point. Negative zero
// loses its sign. 999999999999999 is the largest whole number still written without an exponent.
INSTANTIATE_TEST_SUITE_P(
    Plain, WriteNumberCases,
    testing::Values(WriteCase{5, " 5"}, WriteCase{-5, "-5"}, WriteCase{10, " 10"},
                    WriteCase{2.5, " 2.5"}, WriteCase{0.25, " .25"}, WriteCase{-18, "-18"},
                    WriteCase{0, " 0"}, WriteCase{-0.0, " 0"}, WriteCase{0.05, " .05"},
                    WriteCase{-0.5, "-.5"}, WriteCase{100, " 100"},
                    WriteCase{1.0 / 3, " .333333333333333"},
                    WriteCase{2.0 / 3, " .666666666666667"}, WriteCase{0.1 + 0.2, " .3"},
                    WriteCase{999999999999999, " 999999999999999"}, WriteCase{0.0001, " .0001"},
                    WriteCase{123456.789, " 123456.789"}));

// The exponent form begins where a whole number needs a sixteenth digit, at 1E+15, and for
// fractions below 0.0001. Zeros at the end of the 15 digits are dropped.
INSTANTIATE_TEST_SUITE_P(
    ExponentForm, WriteNumberCases,
    testing::Values(WriteCase{1e15, " 1E+15"}, WriteCase{9999999800000001.0, " 9.9999998E+15"},
                    WriteCase{0.00001, " 1E-05"}, WriteCase{-2.5e-300, "-2.5E-300"},
                    WriteCase{1e100, " 1E+100"}, WriteCase{9999999999999999.0, " 1E+16"},
                    WriteCase{1.0 / 300000, " 3.33333333333333E-06"},
                    WriteCase{std::numeric_limits<double>::min(), " 2.2250738585072E-308"}));

// Below the normal range a double holds fewer digits than 15; only those it holds are written.
INSTANTIATE_TEST_SUITE_P(
    BelowNormalRange, WriteNumberCases,
    testing::Values(WriteCase{std::numeric_limits<double>::denorm_min(), " 5E-324"},
                    WriteCase{5e-321, " 5E-321"}, WriteCase{-1.5e-315, "-1.5E-315"},
                    WriteCase{1.23456789e-310, " 1.23456789E-310"},
                    // The largest of them still holds 16 digits, so 15 are written.
                    WriteCase{std::nextafter(std::numeric_limits<double>::min(), 0.0),
                              " 2.2250738585072E-308"}));

// The largest doubles round up past the range at 15 digits; they are written rounded down.
INSTANTIATE_TEST_SUITE_P(
    TopOfRange, WriteNumberCases,
    testing::Values(WriteCase{std::numeric_limits<double>::max(), " 1.79769313486231E+308"},
                    WriteCase{-std::numeric_limits<double>::max(), "-1.79769313486231E+308"}));

TEST(WriteNumberShape, NonNegativeValuesStartWithExactlyOneBlank) {
  for (double value : {0.0, 0.5, 7.0, 1e20, 1e-20, 123.456}) {
    const auto text = WriteNumber(value);
    // Ends the test before text[1] is read from a text too short to have it.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text[0], ' ') << text;
    EXPECT_NE(text[1], ' ') << text;
  }
}

// Every text written reads back to a value that writes the same text, across all magnitudes.
TEST(NumberTextRoundTrip, WrittenTextsReadBackToTheSameText) {
  std::mt19937_64 random(20261218);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-323, 308);
  std::uniform_int_distribution<std::uint64_t> bits;
  for (int i = 0; i < 4000; ++i) {
    double value = i % 2 == 0 ? mantissa(random) * std::pow(10.0, exponent(random))
                              : std::bit_cast<double>(bits(random));
    // Random bits can form infinities and NaNs, and a mantissa above about 1.8 times 10 to the 308
    // overflows; neither has a number text to check.
    if (!std::isfinite(value)) {
      continue;
    }
    if (i % 3 == 0) {
      value = -value;
    }
    const auto text = WriteNumber(value);
    const double back = ReadNumber(text);
    ASSERT_TRUE(std::isfinite(back)) << text;
    // Texts are compared, not values: 15 digits do not identify every double, so back may differ
    // slightly from value.
    EXPECT_EQ(WriteNumber(back), text) << value;
  }
}

// The significant digits and the decimal exponent of a scientific text ("1.25e+03" → "125", 3),
// trailing zeros dropped.
std::pair<std::string, int> DigitsAndExponent(std::string_view scientific) {
  const auto e = scientific.find('e');
  std::string digits;
  // A minus sign is kept among the digits, so comparing two results compares the signs as well.
  for (const char c : scientific.substr(0, e)) {
    if (c != '.') {
      digits += c;
    }
  }
  // If every digit is zero, the search returns npos, adding 1 wraps to 0, and the whole string is
  // erased.
  digits.erase(digits.find_last_not_of('0') + 1);
  return {digits, std::stoi(std::string(scientific.substr(e + 1)))};
}

// Normal doubles: random bit patterns, and numbers of few digits as users type them.
std::vector<double> NormalDoubles() {
  std::mt19937_64 random(308);
  std::uniform_int_distribution<std::uint64_t> bits;
  std::uniform_int_distribution<int> digits(1, 14);
  std::uniform_int_distribution<int> exponent(-307, 300);
  std::vector<double> values;
  for (int i = 0; i < 40000; ++i) {
    auto value = std::bit_cast<double>(bits(random));
    if (i % 2 == 1) {
      // Cuts a random number to 1 to 14 digits and adds an exponent, giving texts such as
      // "4821e-12".
      const auto typed = std::to_string(bits(random)).substr(0, digits(random)) + "e" +
                         std::to_string(exponent(random));
      calc::DoubleFromChars(typed.data(), typed.data() + typed.size(), value);
    }
    // Drops zeros, subnormals, infinities and NaNs, and also the largest doubles, which
    // WriteNumber rounds down where printf would round up.
    if (std::isnormal(value) && std::fabs(value) <= 1.79769313486231e308) {
      values.push_back(value);
    }
  }
  return values;
}

// Writing the shortest text that reads back, where it has fewer than 15 significant digits,
// changes nothing for a normal double: those digits are the 15-digit text's. And the text
// written is the 15-digit %G text, with the entry's own sign and no zero before the point.
TEST(WriteNumberDigits, NormalValuesGetFifteenSignificantDigits) {
  int shorter = 0;
  for (const double value : NormalDoubles()) {
    char shortest[40];
    // to_chars writes no terminating zero, so the end pointer has to mark the length of the text.
    const auto end =
        std::to_chars(shortest, std::end(shortest), value, std::chars_format::scientific).ptr;
    char fifteen[40];
    std::snprintf(fifteen, sizeof fifteen, "%.14e", value);
    const auto short_digits = DigitsAndExponent(std::string_view(shortest, end));
    if (short_digits.first.size() < 15) {
      ++shorter;
      ASSERT_EQ(short_digits, DigitsAndExponent(fifteen)) << value;
    }
    char printed[40];
    // The sign is left out here and added below. snprintf follows the C locale setting, so the
    // check for "0." needs a point as decimal separator.
    std::snprintf(printed, sizeof printed, "%.15G", std::fabs(value));
    std::string expected = printed;
    if (expected.starts_with("0.")) {
      expected.erase(0, 1);
    }
    expected.insert(0, value < 0 ? "-" : " ");
    ASSERT_EQ(WriteNumber(value), expected) << printed;
  }
  // Keeps the comparison above from passing because hardly any value reached it; the 20,000 typed
  // numbers have at most 14 digits.
  EXPECT_GT(shorter, 10000);
}

// Typed numbers of up to 15 significant digits come back exactly as typed.
TEST(NumberTextRoundTrip, FifteenDigitNumbersSurvive) {
  std::mt19937_64 random(15);
  // These are exactly the whole numbers of 15 digits, the most a double is sure to carry through
  // unchanged.
  std::uniform_int_distribution<std::int64_t> digits(100000000000000, 999999999999999);
  for (int i = 0; i < 2000; ++i) {
    const auto typed = std::to_string(digits(random));
    EXPECT_EQ(WriteNumber(ReadNumber(typed)), " " + typed);
  }
}

}  // namespace
