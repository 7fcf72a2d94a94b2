#include <gtest/gtest.h>

#include <clocale>

#include "calc/number_text.h"

namespace {

// A German locale writes "," for the decimal point in printf and strtod; entry texts never do.
TEST(NumberTextLocale, GermanLocaleKeepsThePoint) {
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
      << "the de_DE.UTF-8 locale is missing; scripts/install-deps generates it";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(calc::WriteNumber(0.25), " .25");
  EXPECT_EQ(calc::WriteNumber(-2.5e-300), "-2.5E-300");
  EXPECT_EQ(calc::ReadNumber(" 2.5"), 2.5);
  std::setlocale(LC_ALL, "C");
}

}  // namespace
