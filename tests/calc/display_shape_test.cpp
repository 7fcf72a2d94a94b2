#include "display_shape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The fuzzer and the soak judge every display text by this rule; it must tell the shapes apart.
class DisplayShape : public testing::TestWithParam<std::pair<std::string, bool>> {};

TEST_P(DisplayShape, TellsDisplayTextsFromOthers) {
  EXPECT_EQ(calc_test::IsDisplayShape(GetParam().first), GetParam().second) << GetParam().first;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DisplayShape,
    testing::Values(std::pair{"", true}, std::pair{"0", true}, std::pair{"0.", true},
                    std::pair{"000.", true}, std::pair{" 5.0", true}, std::pair{" 5.", true},
                    std::pair{"- 15", true}, std::pair{"-0 .5", true}, std::pair{" 10", true},
                    std::pair{" 1E+15", true}, std::pair{"0 1E-05", true},
                    std::pair{" 5" + std::string(307, '0'), true}, std::pair{" inf", false},
                    std::pair{"-inf", false}, std::pair{" nan", false}, std::pair{"5", false},
                    std::pair{"  5", false}, std::pair{" 5..", false}, std::pair{" 05", false},
                    std::pair{" 5E+400", false}, std::pair{"--5", false}, std::pair{" 1.20", true},
                    std::pair{" 1.2x", false}));

}  // namespace
