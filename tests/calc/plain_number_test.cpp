#include "calc/plain_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/form1.h"
#include "calc/number_text.h"
#include "calc/pasted_number.h"
#include "recording_view.h"
#include "short_text.h"

namespace {

using calc_test::RecordingView;

constexpr auto kElsewhere = calc::PasteOrigin::kOtherProgram;
constexpr auto kHere = calc::PasteOrigin::kThisProgram;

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

// Values of every magnitude, half of them any bit pattern a double holds, as the display shows
// them once pasted into a fresh calculator; one in four made negative where `negatives`.
std::vector<std::string> ShownValues(std::uint64_t seed, bool negatives) {
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<std::uint64_t> bits;
  std::uniform_int_distribution<int> digits(1, 15);
  std::uniform_int_distribution<int> exponent(-30, 30);
  std::vector<std::string> shown;
  for (int i = 0; i < 4000; ++i) {
    double value = i % 2 == 0 ? std::bit_cast<double>(bits(random))
                              : std::round(std::ldexp(1.0, digits(random) * 3)) *
                                    std::pow(10.0, exponent(random));
    if (!std::isfinite(value)) {
      continue;
    }
    if (negatives && i % 4 == 1) {
      value = -value;
    }
    char text[40];
    const auto end = std::to_chars(text, std::end(text), value).ptr;
    RecordingView view;
    calc::Form1 form(view);
    if (form.PasteNumber(std::string_view(text, end), '.', kHere)) {
      shown.push_back(view.display);
    } else {
      ADD_FAILURE() << "could not show " << value;
    }
  }
  return shown;
}

// What is copied and pasted back shows the same value, for values of every magnitude and sign.
TEST(CopyPasteRoundTrip, GivesBackTheShownValue) {
  for (const auto& display : ShownValues(7, false)) {
    const auto copied = calc::PlainNumber(display);
    ASSERT_TRUE(copied.has_value()) << display;
    RecordingView pasted_view;
    calc::Form1 pasted(pasted_view);
    ASSERT_TRUE(pasted.PasteNumber(*copied, '.', kHere)) << *copied;
    EXPECT_EQ(pasted_view.display, display) << *copied;
    EXPECT_EQ(calc::ReadNumber(*copied), calc::ReadNumber(display)) << *copied;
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

// Values of every magnitude and sign, shown, copied as a plain number or as the display's own
// text, and pasted back under a locale that writes "," and one that writes ".".
class RoundTripUnderLocale : public testing::TestWithParam<char> {};

TEST_P(RoundTripUnderLocale, GivesBackTheShownValue) {
  const char separator = GetParam();
  for (const auto& display : ShownValues(11, true)) {
    const auto copied = calc::PlainNumber(display, separator);
    ASSERT_TRUE(copied.has_value()) << display;
    for (const auto& [pasted_text, origin] :
         {std::pair{*copied, kElsewhere}, std::pair{*copied, kHere}, std::pair{display, kHere}}) {
      RecordingView pasted_view;
      calc::Form1 pasted(pasted_view);
      ASSERT_TRUE(pasted.PasteNumber(pasted_text, separator, origin)) << '"' << pasted_text << '"';
      EXPECT_EQ(pasted_view.display, display) << '"' << pasted_text << '"';
    }
  }
}

// A selection of the whole shown value goes to other programs as the plain number, as copying
// with nothing selected writes it, so that a clipboard manager or another Zifferlo, which cannot
// tell the display's texts from grouped thousands, reads the same value; a smaller selection goes
// as it stands.
struct SelectionCase {
  std::string shown;
  std::string selected;
  std::optional<std::string> comma;  // offered where the locale writes ","; nothing: as it stands
  std::optional<std::string> point;  // where it writes "."
};

void PrintTo(const SelectionCase& selection_case, std::ostream* os) {
  *os << '"' << selection_case.selected << "\" of \"" << selection_case.shown << '"';
}

class PlainSelectionCases : public testing::TestWithParam<SelectionCase> {};

TEST_P(PlainSelectionCases, OffersTheWholeValueAsAPlainNumber) {
  const auto& [shown, selected, comma, point] = GetParam();
  EXPECT_EQ(calc::PlainSelection(shown, selected, ','), comma);
  EXPECT_EQ(calc::PlainSelection(shown, selected, '.'), point);
}

INSTANTIATE_TEST_SUITE_P(
    WholeValue, PlainSelectionCases,
    testing::Values(SelectionCase{" 1.234", "1.234", "1,234", "1.234"},
                    SelectionCase{" 1.234", " 1.234", "1,234", "1.234"},
                    SelectionCase{" 12.500", "12.500", "12,5", "12.5"},
                    SelectionCase{" 999.999", "999.999", "999,999", "999.999"},
                    SelectionCase{"- 1.234", "- 1.234", "-1,234", "-1.234"},
                    SelectionCase{"0 .25", "0 .25", "0,25", "0.25"},
                    SelectionCase{"-0 .5", "-0 .5", "-0,5", "-0.5"},
                    SelectionCase{" 1.5E+20", "1.5E+20", "1,5E+20", "1.5E+20"},
                    SelectionCase{"- 1.5E+20", "- 1.5E+20", "-1,5E+20", "-1.5E+20"},
                    SelectionCase{"0 1E-05", "0 1E-05", "1E-05", "1E-05"},
                    SelectionCase{"-0 1E-06", "-0 1E-06", "-1E-06", "-1E-06"},
                    SelectionCase{" 6E+150.", "6E+150.", "6E+150", "6E+150"},
                    SelectionCase{" 15", "15", "15", "15"}, SelectionCase{"- 3", "- 3", "-3", "-3"},
                    SelectionCase{" 5.", "5.", "5", "5"}, SelectionCase{"000.", "000.", "0", "0"},
                    SelectionCase{" 0", "0", "0", "0"},
                    SelectionCase{"0 5E-321", "0 5E-321", "5E-321", "5E-321"},
                    SelectionCase{"- 1234.5", "- 1234.5", "-1234,5", "-1234.5"}));

INSTANTIATE_TEST_SUITE_P(
    AsItStands, PlainSelectionCases,
    testing::Values(
        SelectionCase{" 1.234", "1.23", {}, {}}, SelectionCase{" 1.234", ".234", {}, {}},
        SelectionCase{"- 1.234", " 1.234", {}, {}}, SelectionCase{"- 1.234", "1.234", {}, {}},
        SelectionCase{"0 .25", ".25", {}, {}}, SelectionCase{"0 .25", "0", {}, {}},
        SelectionCase{" 1.5E+20", "1.5", {}, {}}, SelectionCase{" 1.5E+20", "E+20", {}, {}},
        SelectionCase{" 15", " ", {}, {}}, SelectionCase{" 15", "", {}, {}},
        SelectionCase{"Zifferlo ist bereit", "Zifferlo ist bereit", {}, {}}));

INSTANTIATE_TEST_SUITE_P(Separators, RoundTripUnderLocale, testing::Values(',', '.'),
                         [](const testing::TestParamInfo<char>& info) {
                           return std::string(info.param == ',' ? "Comma" : "Point");
                         });

}  // namespace
