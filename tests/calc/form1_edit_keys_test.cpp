/*
 * Puts calc::Form1 through Backspace and paste and checks what a RecordingView receives from it.
 * Most cases are KeySequence tables whose steps run in order on one form, so each expected text
 * depends on the keys before it. The tests written out by hand cover what a table cannot: an entry
 * of thousands of keys, two forms compared side by side, and events that must not occur.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/form1.h"
#include "key_sequence.h"
#include "keys.h"
#include "recording_view.h"

namespace {

using calc_test::KeyCase;
using calc_test::KeySequence;
using calc_test::Press;
using calc_test::RecordingView;

// What a fresh form shows until something replaces it; a refused paste has to leave it standing.
constexpr const char* kBanner = RecordingView::kBanner;

// Backspace brings back what stood before the last accepted key instead of cutting a character off
// the text. After 1 , 0 the sign key rebuilds " 1.0" as "- 1"; Backspace shows " 1.0" again, and a
// 5 then gives " 1.05". Ignored keys leave nothing to take back: in 5 , , a single Backspace
// removes the point. Taking back the only digit shows " 0", as C does.
INSTANTIATE_TEST_SUITE_P(
    Backspace, KeySequence,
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

// Backspace on an entry of 20,000 typed zeros takes back one key at a time, leaving the zeros
// before it as typed.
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
  // The comma wrote "0.", and 20,000 zeros less 1,000 leave 19,000. The number is zero all along,
  // so only the text can show how many keys were taken back.
  EXPECT_EQ(view.display, "0." + std::string(19000, '0'));
}

// Press drops the result of PasteNumber, so a refusal shows only as an unchanged display.
// Backspace takes a pasted number back as one key, to " 0" and not to the 5 typed before it;
// digits typed onto it come off first. After a result a paste is the new right operand and the
// left one stays: 7 + 3 = 10, paste 2, then 7 + 2 = 9.
INSTANTIATE_TEST_SUITE_P(
    Paste, KeySequence,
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

// Both forms get the same keys and one gets an extra Backspace. The empty event list shows that
// nothing was redrawn, not even with the same text; the keys pressed afterwards would bring out a
// hidden change, such as a lost operand or operator.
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

// The last list ends in a Backspace of its own, which takes back the 7 on both forms, so the one
// under test meets an entry already cleared.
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
  // One unfitting character refuses the whole text; the 12 at its front is not taken, although
  // ReadNumber would read it.
  EXPECT_FALSE(form.PasteNumber("12abc", ',', calc::PasteOrigin::kOtherProgram));
  EXPECT_TRUE(view.events.empty());
  EXPECT_TRUE(form.PasteNumber("7", ',', calc::PasteOrigin::kOtherProgram));
  EXPECT_EQ(view.display, " 7");
}

}  // namespace
