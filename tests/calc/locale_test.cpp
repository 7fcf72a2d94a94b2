#include <gtest/gtest.h>

#include <clocale>

#include "calc/number_text.h"

namespace {

// The German locale by the name the C library knows it by: glibc's and the BSDs' own, or that
// of Windows' C runtime.
const char* SetGermanLocale() {
  for (const char* name : {"de_DE.UTF-8", "German_Germany.1252"}) {
    if (std::setlocale(LC_ALL, name) != nullptr) {
      return name;
    }
  }
  return nullptr;
}

// A German locale writes "," for the decimal point in printf and strtod; entry texts never do.
TEST(NumberTextLocale, GermanLocaleKeepsThePoint) {
  ASSERT_NE(SetGermanLocale(), nullptr)
      << "no German locale (de_DE.UTF-8, or German_Germany.1252 on Windows); scripts/install-deps "
         "generates de_DE.UTF-8";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(calc::WriteNumber(0.25), " .25");
  EXPECT_EQ(calc::WriteNumber(-2.5e-300), "-2.5E-300");
  EXPECT_EQ(calc::ReadNumber(" 2.5"), 2.5);
  std::setlocale(LC_ALL, "C");
}

}  // namespace
