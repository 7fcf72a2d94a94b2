/*
 * Feeds display texts to IsDisplayShape and compares its verdict with the one the table expects.
 * One parameterised test runs over a single table, in which each row pairs a text with its
 * verdict. Refused rows are mostly near misses of accepted ones, a character or a blank apart, so
 * loosening the rule turns some of them red.
 */
#include "display_shape.h"

#include <gtest/gtest.h>

#include <string>

#include "short_text.h"

namespace {

struct ShapeCase {
  std::string text;
  bool is_shape;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; three rows run
// past 300 characters.
void PrintTo(const ShapeCase& shape_case, std::ostream* os) {
  calc_test::PrintShortText(shape_case.text, os);
}

// The fuzzer and the soak judge every display text by this rule; it must tell the shapes apart.
class DisplayShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(DisplayShape, TellsDisplayTextsFromOthers) {
  EXPECT_EQ(calc_test::IsDisplayShape(GetParam().text), GetParam().is_shape) << GetParam().text;
}

// Digits count as well as layout: " 1234567890123460" passes with fifteen significant digits and a
// closing zero, while " 1234567890123456" has sixteen and fails.
INSTANTIATE_TEST_SUITE_P(
    Texts, DisplayShape,
    testing::Values(ShapeCase{"", true}, ShapeCase{"0", true}, ShapeCase{"0.", true},
                    ShapeCase{"000.", true}, ShapeCase{" 5.0", true}, ShapeCase{" 5.", true},
                    ShapeCase{"- 15", true}, ShapeCase{"-0 .5", true}, ShapeCase{" 10", true},
                    ShapeCase{" 1E+15", true}, ShapeCase{"0 1E-05", true},
                    ShapeCase{" 5" + std::string(307, '0'), true}, ShapeCase{" inf", false},
                    ShapeCase{"-inf", false}, ShapeCase{" nan", false}, ShapeCase{"5", false},
                    ShapeCase{"  5", false}, ShapeCase{" 5..", false}, ShapeCase{" 05", false},
                    ShapeCase{" 5E+400", false}, ShapeCase{"--5", false}, ShapeCase{" 1.20", true},
                    ShapeCase{" 1.2x", false}, ShapeCase{"0 1", false}, ShapeCase{"0 1000", false},
                    ShapeCase{"-0 1", false}, ShapeCase{" .5", false}, ShapeCase{"- .25", false},
                    ShapeCase{" 1E-05", false}, ShapeCase{"0 .00001", true},
                    ShapeCase{"0 .000010", true}, ShapeCase{" 1234567890123460", true},
                    ShapeCase{" 12345678901234600", true}, ShapeCase{"- 10000000000000000", true},
                    ShapeCase{" 1" + std::string(308, '0') + ".0", true},
                    ShapeCase{"0 ." + std::string(320, '0') + "55", true},
                    ShapeCase{"0 .0001", true}, ShapeCase{"0 .00001 2", false},
                    ShapeCase{" 1234567890123456", false}, ShapeCase{" 1000000000000000", true}));

}  // namespace
