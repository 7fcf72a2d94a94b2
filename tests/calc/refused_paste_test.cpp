/*
 * Checks the German wording that describes a refused paste, comparing the whole string for each
 * kind of content. Each row of the table runs through one parameterized test, and a failing row is
 * named by its pasted text.
 */
#include "calc/refused_paste.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "short_text.h"

namespace {

struct RefusalCase {
  calc::RefusedContent content;
  std::string text;
  std::string shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusalCase.
void PrintTo(const RefusalCase& refusal_case, std::ostream* os) {
  calc_test::PrintShortText(refusal_case.text, os);
}

class RefusedPasteCases : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedPasteCases, SaysWhatThePasteHeld) {
  EXPECT_EQ(calc::DescribeRefusedPaste(GetParam().content, GetParam().text), GetParam().shown);
}

constexpr auto kText = calc::RefusedContent::kText;

// The limit of 30 counts characters, not UTF-8 bytes: 29 x and two € make 31, so one € stays
// before the "…". Control characters each become a space, and outer spaces are kept. The literal
// is split after \x7f because the following d would count as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedPasteCases,
    testing::Values(RefusalCase{kText, "Gesamtbetrag inkl. MwSt.", "»Gesamtbetrag inkl. MwSt.«"},
                    RefusalCase{kText, "4 + 2", "»4 + 2«"}, RefusalCase{kText, " 3 %\n", "» 3 % «"},
                    RefusalCase{kText,
                                "a\tb\rc\x7f"
                                "d\u0085e\x01",
                                "»a b c d e «"},
                    RefusalCase{kText, std::string(30, 'x'), "»" + std::string(30, 'x') + "«"},
                    RefusalCase{kText, std::string(31, 'x'), "»" + std::string(30, 'x') + "…«"},
                    RefusalCase{kText, "Größe über die Straße hinaus ist ß",
                                "»Größe über die Straße hinaus i…«"},
                    RefusalCase{kText, std::string(29, 'x') + "€€",
                                "»" + std::string(29, 'x') + "€…«"},
                    RefusalCase{kText, "", "(leer)"},
                    RefusalCase{calc::RefusedContent::kNoText, "", "(kein Text)"},
                    RefusalCase{calc::RefusedContent::kTooLong, "", "(zu lang)"},
                    RefusalCase{calc::RefusedContent::kNoAnswer, "", "(keine Antwort)"}));

}  // namespace
