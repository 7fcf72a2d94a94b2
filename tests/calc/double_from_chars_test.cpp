#include "calc/double_from_chars.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace {

struct FromCharsCase {
  std::string text;
  std::errc error;
  double value;  // what the value holds afterwards; it starts as kUntouched
  std::size_t read;
};

constexpr double kUntouched = 7.0;

void PrintTo(const FromCharsCase& from_chars_case, std::ostream* os) {
  *os << '"' << from_chars_case.text << '"';
}

class DoubleFromCharsCases : public testing::TestWithParam<FromCharsCase> {};

// Whichever reader is built in, it answers as the standard's std::from_chars does: a text beyond
// the range of a double is an error that leaves the value alone, a subnormal one is a value.
TEST_P(DoubleFromCharsCases, AnswersAsTheStandardDoes) {
  const auto& [text, error, expected, read] = GetParam();
  double value = kUntouched;
  const auto result = calc::DoubleFromChars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(result.ec, error);
  EXPECT_EQ(value, expected);
  EXPECT_EQ(static_cast<std::size_t>(result.ptr - text.data()), read);
}

INSTANTIATE_TEST_SUITE_P(
    InRange, DoubleFromCharsCases,
    testing::Values(FromCharsCase{"2.5", std::errc(), 2.5, 3},
                    FromCharsCase{"0.000e999", std::errc(), 0.0, 9},
                    FromCharsCase{"1.5E3x", std::errc(), 1500.0, 5},
                    FromCharsCase{"4.9e-324", std::errc(),
                                  std::numeric_limits<double>::denorm_min(), 8},
                    FromCharsCase{"1.7976931348623157e308", std::errc(),
                                  std::numeric_limits<double>::max(), 22},
                    FromCharsCase{"inf", std::errc(), std::numeric_limits<double>::infinity(), 3}));

INSTANTIATE_TEST_SUITE_P(
    Refused, DoubleFromCharsCases,
    testing::Values(FromCharsCase{"1e309", std::errc::result_out_of_range, kUntouched, 5},
                    FromCharsCase{"-1e400", std::errc::result_out_of_range, kUntouched, 6},
                    FromCharsCase{"1e-400", std::errc::result_out_of_range, kUntouched, 6},
                    FromCharsCase{"9e-400", std::errc::result_out_of_range, kUntouched, 6},
                    FromCharsCase{"-99.99e-400", std::errc::result_out_of_range, kUntouched, 11},
                    FromCharsCase{"0.0002e-322", std::errc::result_out_of_range, kUntouched, 11},
                    FromCharsCase{"e5", std::errc::invalid_argument, kUntouched, 0}));

}  // namespace
