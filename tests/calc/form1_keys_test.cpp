/*
 * Presses keys on a calc::Form1 and checks what reaches the recording view. Most cases are tables
 * of steps, a key with the text it must leave, which ExpectKeySequence plays on a form of its own
 * for each case. Within a case the steps build on one another, so dropping or moving one changes
 * what the later ones should show. The range limits use a fixture that presses keys in loops, and
 * the last tests compare the recorded events themselves, where the final text alone would not tell
 * the difference.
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
using calc_test::Then;

// The text a "+" pressed first must leave standing; the first digit then replaces it.
constexpr const char* kBanner = RecordingView::kBanner;
// Messages are compared as whole strings, so a change of wording in the form has to be made here
// too.
constexpr const char* kDivisionByZero = "Fehler: Division durch Null!";
constexpr const char* kOverflow = "Fehler: Überlauf!";

// A suite and test name may be defined once in a program, so other files add tables to this test
// and must not define it again.
TEST_P(KeySequence, ShowsTheDisplayAfterEachKey) { calc_test::ExpectKeySequence(GetParam().steps); }

// "0", "," and fifteen nines: the most a fraction below one shows.
std::vector<calc_test::Step> FifteenNinesAfterThePoint() {
  // Zeros and the point show as typed, "0" and then "0.", but the first nine rebuilds the text
  // with a blank before the point. That is why the shown text below starts from "0 ." and not from
  // the last step here.
  std::vector<calc_test::Step> steps = {{"0", "0"}, {",", "0."}};
  std::string shown = "0 .";
  // Stops one nine short of rounding: fifteen still fit the display, and the callers add the
  // sixteenth, which turns the entry into 1.
  for (int nine = 0; nine < 15; ++nine) {
    shown += '9';
    steps.push_back({"9", shown});
  }
  return steps;
}

// Keys from a freshly started calculator and the display text after each of them.
INSTANTIATE_TEST_SUITE_P(
    NumberKeys, KeySequence,
    testing::Values(
        KeyCase{"DigitsAppendThroughTheBlank", {{"7", " 7"}, {"3", " 73"}}},
        KeyCase{"ZeroKeyShowsTheTextAsTyped", {{"5", " 5"}, {"0", " 50"}}},
        KeyCase{"LeadingZerosAreRebuiltAway",
                {{"0", "0"}, {"0", "00"}, {"0", "000"}, {",", "000."}, {"5", "0 .5"}}},
        KeyCase{"CommaOnAnEmptyEntry", {{",", "0."}, {"5", "0 .5"}}},
        KeyCase{"TypedTrailingZeroStaysUntilTheNextDigit",
                {{"5", " 5"}, {",", " 5."}, {"0", " 5.0"}, {"3", " 5.03"}}},
        KeyCase{"SecondCommaIsIgnored", {{"5", " 5"}, {",", " 5."}, {",", " 5."}}},
        KeyCase{
            "SignDropsThePointButKeepsItTyped",
            {{"1", " 1"}, {",", " 1."}, {"0", " 1.0"}, {"±", "- 1"}, {",", "- 1"}, {"5", "- 15"}}},
        KeyCase{"SignOfAFraction", {{",", "0."}, {"5", "0 .5"}, {"±", "-0 .5"}}},
        KeyCase{"SignTwice", {{"5", " 5"}, {"±", "- 5"}, {"±", " 5"}}},
        KeyCase{"SignAtTheStart", {{"±", " 0"}}},
        KeyCase{"SignOfATypedZero", {{"0", "0"}, {"±", " 0"}}},
        KeyCase{"ZeroAfterClearAll", {{"AC", " 0"}, {"0", " 00"}, {"5", " 5"}}},
        KeyCase{"DigitAfterClearEntry", {{"C", " 0"}, {"5", " 5"}}},
        KeyCase{"DigitAfterEqualsStartsANewNumber",
                {{"5", " 5"}, {"+", " 5"}, {"2", " 2"}, {"=", " 7"}, {"3", " 3"}}},
        KeyCase{"SignAfterEqualsNegatesTheResult",
                {{"5", " 5"}, {"+", " 5"}, {"2", " 2"}, {"=", " 7"}, {"±", "- 7"}, {"4", " 4"}}},
        KeyCase{"CommaAfterEqualsStartsANewNumber",
                {{"5", " 5"}, {"+", " 5"}, {"2", " 2"}, {"=", " 7"}, {",", "0."}}}));

// The repeated equals rows keep the left operand and take the shown result as the new right one: 7
// + 3 gives 10, then 7 + 10 gives 17 and 7 + 17 gives 24; likewise 7 - 3 gives 4, then 7 - 4 gives
// 3. An operator pressed on an empty entry counts that entry as zero. After "7 +" the "×" shows 7
// because 7 + 0 is 7, but after "7 ×" the "+" shows 0 because 7 × 0 is 0, and after "7 ÷" it
// brings the division message.
INSTANTIATE_TEST_SUITE_P(
    OperatorKeys, KeySequence,
    testing::Values(
        KeyCase{"Add", {{"7", " 7"}, {"+", " 7"}, {"3", " 3"}, {"=", " 10"}}},
        KeyCase{"ChainingShowsTheIntermediateResult",
                {{"7", " 7"}, {"+", " 7"}, {"3", " 3"}, {"+", " 10"}, {"2", " 2"}, {"=", " 12"}}},
        KeyCase{"RepeatedEqualsAdds",
                {{"7", " 7"}, {"+", " 7"}, {"3", " 3"}, {"=", " 10"}, {"=", " 17"}, {"=", " 24"}}},
        KeyCase{"RepeatedEqualsSubtracts",
                {{"7", " 7"}, {"--", " 7"}, {"3", " 3"}, {"=", " 4"}, {"=", " 3"}, {"=", " 4"}}},
        KeyCase{"RepeatedEqualsDivides",
                {{"8", " 8"}, {"÷", " 8"}, {"2", " 2"}, {"=", " 4"}, {"=", " 2"}, {"=", " 4"}}},
        KeyCase{"EqualsReusesTheLastOperatorForANewNumber",
                {{"5", " 5"}, {"×", " 5"}, {"2", " 2"}, {"=", " 10"}, {"3", " 3"}, {"=", " 15"}}},
        KeyCase{"QuarterGetsItsLeadingZero",
                {{"1", " 1"}, {"÷", " 1"}, {"4", " 4"}, {"=", "0 .25"}}},
        KeyCase{"NegativeResult", {{"2", " 2"}, {"--", " 2"}, {"5", " 5"}, {"=", "- 3"}}},
        KeyCase{"NegatedLeftOperand",
                {{"9", " 9"}, {"±", "- 9"}, {"×", "- 9"}, {"2", " 2"}, {"=", "- 18"}}},
        KeyCase{"SecondOperatorReplacesTheFirst",
                {{"7", " 7"}, {"+", " 7"}, {"×", " 7"}, {"3", " 3"}, {"=", " 21"}}},
        KeyCase{"SecondOperatorEvaluatesWithAnEmptyEntry",
                {{"7", " 7"}, {"×", " 7"}, {"+", " 0"}, {"3", " 3"}, {"=", " 3"}}},
        KeyCase{
            "DivisionByZeroKeepsTheOperation",
            {{"5", " 5"}, {"÷", " 5"}, {"=", " 0", kDivisionByZero}, {"2", " 2"}, {"=", " 2.5"}}},
        KeyCase{"DivisionByZeroOnAnOperatorKey",
                {{"7", " 7"}, {"÷", " 7"}, {"+", " 0", kDivisionByZero}, {"3", " 3"}, {"=", " 3"}}},
        KeyCase{"ClearAllKeepsTheOperator",
                {{"8", " 8"},
                 {"÷", " 8"},
                 {"2", " 2"},
                 {"=", " 4"},
                 {"AC", " 0"},
                 {"=", " 0", kDivisionByZero}}},
        KeyCase{"EqualsAtTheStart", {{"=", " 0"}}},
        KeyCase{"OperatorAtTheStartKeepsTheBanner", {{"+", kBanner}, {"5", " 5"}, {"=", " 5"}}},
        KeyCase{"FractionAsRightOperand",
                {{"5", " 5"}, {"+", " 5"}, {",", "0."}, {"5", "0 .5"}, {"=", " 5.5"}}},
        KeyCase{"SignOnAnEmptyRightOperand",
                {{"5", " 5"}, {"+", " 5"}, {"±", " 0"}, {"3", " 3"}, {"=", " 8"}}},
        KeyCase{"ClearEntryThenEquals",
                {{"5", " 5"}, {"×", " 5"}, {"2", " 2"}, {"=", " 10"}, {"C", " 0"}, {"=", " 0"}}},
        KeyCase{"OperatorKeepsTheTextAsShown",
                {{"5", " 5"}, {",", " 5."}, {"+", " 5."}, {"2", " 2"}, {"=", " 7"}}}));

// Eighteen nines from the start: the sixteenth rounds the entry up to a power of ten.
std::vector<calc_test::Step> EighteenNines() {
  // Built step by step because each of the first fifteen nines shows one digit more than the step
  // before.
  std::vector<calc_test::Step> steps;
  // The blank stands where a negative number has its minus sign, so it belongs to the expected
  // text from the first digit on.
  std::string shown = " ";
  for (int nine = 0; nine < 15; ++nine) {
    shown += '9';
    steps.push_back({"9", shown});
  }
  // Sixteen nines do not fit fifteen significant digits and round to 1E+16. Written out, that is a
  // one and sixteen zeros; a nine appended to it lies beyond the fifteenth digit, so the display
  // moves on to 1E+17, and the next nine to 1E+18.
  return Then(steps, {{"9", " 1E+16"}, {"9", " 1E+17"}, {"9", " 1E+18"}});
}

// A digit typed on an entry shown in exponent form joins the number's digits: the entry is
// written out in plain digits first, and the 0 key shows that as typed.
INSTANTIATE_TEST_SUITE_P(
    ExponentForm, KeySequence,
    testing::Values(KeyCase{"ZeroAfterSixteenDigitsShowsThePlainDigits",
                            Then(calc_test::SixteenDigitsTyped(),
                                 {{"0", " 12345678912345700"}, {"9", " 1.23456789123457E+17"}})},
                    KeyCase{"EighteenNines", EighteenNines()},
                    KeyCase{"SmallFractionGoesOnInItsDigits",
                            {{"0", "0"},
                             {",", "0."},
                             {"0", "0.0"},
                             {"0", "0.00"},
                             {"0", "0.000"},
                             {"0", "0.0000"},
                             {"1", "0 1E-05"},
                             {"2", "0 1.2E-05"}}},
                    KeyCase{"ZeroOnASmallFractionThenADigit",
                            {{"0", "0"},
                             {",", "0."},
                             {"0", "0.0"},
                             {"0", "0.00"},
                             {"0", "0.000"},
                             {"0", "0.0000"},
                             {"1", "0 1E-05"},
                             {"0", "0 .000010"},
                             {"5", "0 1.05E-05"}}},
                    KeyCase{"AfterTheSign", Then(calc_test::SixteenDigitsTyped(),
                                                 {{"±", "- 1.23456789123457E+15"},
                                                  {"0", "- 12345678912345700"},
                                                  {"9", "- 1.23456789123457E+17"}})},
                    KeyCase{
                        "APointTypedAfterTheExponentStays",
                        Then(calc_test::SixteenDigitsTyped(), {{",", " 1.23456789123457E+15."},
                                                               {"0", " 1234567891234570.0"},
                                                               {"5", " 1.23456789123457E+15"},
                                                               {",", " 1.23456789123457E+15"},
                                                               {"=", " 1.23456789123457E+15"}})},
                    KeyCase{"PastedExponentForm",
                            {{"paste 1.5e20", " 1.5E+20"}, {"5", " 1.5E+21"}, {"=", " 1.5E+21"}}},
                    KeyCase{"PastedSmallFractionTakesNoSecondPoint",
                            {{"paste 1e-5", "0 1E-05"},
                             {"0", "0 .000010"},
                             {",", "0 .000010"},
                             {"5", "0 1.05E-05"}}},
                    KeyCase{"BackspaceTakesBackToTheExponentForm",
                            Then(calc_test::SixteenDigitsTyped(),
                                 {{"0", " 12345678912345700"}, {"⌫", " 1.23456789123457E+15"}})},
                    KeyCase{"ResultInExponentFormStartsANewNumber",
                            {{"1", " 1"},
                             {"÷", " 1"},
                             {"3", " 3"},
                             {"0", " 30"},
                             {"0", " 300"},
                             {"0", " 3000"},
                             {"0", " 30000"},
                             {"0", " 300000"},
                             {"=", "0 3.33333333333333E-06"},
                             {"5", " 5"}}}));

// Results show at most fifteen significant digits, which hides binary rounding: .1 + .2 is
// slightly more than .3 as a double and still shows "0 .3". The change to exponent form for small
// values lies between .0001, shown plainly, and .0001 ÷ 10, shown as "0 1E-05". When the sixteenth
// nine rounds .999999999999999 up to 1, the typed point is gone as well, so the zeros that follow
// make 10, 100 and 1000 and not 1.0. Minus five times zero must show " 0" without a sign.
INSTANTIATE_TEST_SUITE_P(
    Digits, KeySequence,
    testing::Values(
        KeyCase{"NegativeZeroIsShownAsZero",
                {{"5", " 5"}, {"±", "- 5"}, {"×", "- 5"}, {"0", "0"}, {"=", " 0"}}},
        KeyCase{"OneThird", {{"1", " 1"}, {"÷", " 1"}, {"3", " 3"}, {"=", "0 .333333333333333"}}},
        KeyCase{"TwoThirds", {{"2", " 2"}, {"÷", " 2"}, {"3", " 3"}, {"=", "0 .666666666666667"}}},
        KeyCase{
            "PointOnePlusPointTwo",
            {{",", "0."}, {"1", "0 .1"}, {"+", "0 .1"}, {",", "0."}, {"2", "0 .2"}, {"=", "0 .3"}}},
        KeyCase{"SixteenthDigitTurnsToExponentFormAndFurtherDigitsJoinTheNumber",
                Then(calc_test::SixteenDigitsTyped(), {{"8", " 1.23456789123457E+16"}})},
        KeyCase{"SmallFractionsTurnToExponentForm",
                {{",", "0."},
                 {"0", "0.0"},
                 {"0", "0.00"},
                 {"0", "0.000"},
                 {"1", "0 .0001"},
                 {"÷", "0 .0001"},
                 {"1", " 1"},
                 {"0", " 10"},
                 {"=", "0 1E-05"},
                 {"±", "-0 1E-05"}}},
        KeyCase{"SixteenthNineAfterThePointWritesOneWithoutItsZero",
                Then(FifteenNinesAfterThePoint(), {{"9", " 1"},
                                                   {"0", " 10"},
                                                   {"0", " 100"},
                                                   {"0", " 1000"},
                                                   {"+", " 1000"},
                                                   {"1", " 1"},
                                                   {"=", " 1001"}})},
        KeyCase{"SixteenthNineAfterThePointOfANegativeEntry",
                Then(FifteenNinesAfterThePoint(),
                     {{"±", "-0 .999999999999999"}, {"9", "- 1"}, {"0", "- 10"}, {"=", "- 10"}})}));

// Sessions that go on after a result, after "C" and after "AC".
INSTANTIATE_TEST_SUITE_P(
    GoingOn, KeySequence,
    testing::Values(
        KeyCase{"CommaAfterClearAllBeginsAFreshDecimal",
                {{"5", " 5"}, {",", " 5."}, {"AC", " 0"}, {",", " 0."}, {"3", "0 .3"}}},
        KeyCase{"CommaAfterClearEntryBeginsAFreshDecimal",
                {{"5", " 5"}, {",", " 5."}, {"C", " 0"}, {",", " 0."}, {"3", "0 .3"}}},
        KeyCase{"CommaAfterClearingAResultBeginsAFreshDecimal",
                {{"5", " 5"},
                 {"+", " 5"},
                 {"2", " 2"},
                 {"=", " 7"},
                 {"C", " 0"},
                 {",", "0."},
                 {"3", "0 .3"},
                 {"=", " 5.3"}}},
        KeyCase{"SeveralDigitsAfterEqualsMakeOneNumber",
                {{"5", " 5"},
                 {"+", " 5"},
                 {"2", " 2"},
                 {"=", " 7"},
                 {"1", " 1"},
                 {"0", " 10"},
                 {"5", " 105"},
                 {"=", " 110"}}},
        KeyCase{"FractionAfterEquals",
                {{"5", " 5"},
                 {"+", " 5"},
                 {"2", " 2"},
                 {"=", " 7"},
                 {",", "0."},
                 {"2", "0 .2"},
                 {"5", "0 .25"},
                 {"=", " 5.25"}}},
        KeyCase{"SignThenDigitsAfterEquals",
                {{"5", " 5"},
                 {"+", " 5"},
                 {"2", " 2"},
                 {"=", " 7"},
                 {"±", "- 7"},
                 {"4", " 4"},
                 {"3", " 43"},
                 {"=", " 48"}}},
        KeyCase{"NegatedResultIsTheNextRightOperand",
                {{"5", " 5"}, {"+", " 5"}, {"2", " 2"}, {"=", " 7"}, {"±", "- 7"}, {"=", "- 2"}}},
        KeyCase{"OperatorAfterEqualsStartsANewOperationOnTheResult",
                {{"5", " 5"},
                 {"+", " 5"},
                 {"2", " 2"},
                 {"=", " 7"},
                 {"×", " 7"},
                 {"3", " 3"},
                 {"=", " 21"},
                 {"=", " 147"}}},
        KeyCase{"OperatorAfterClearAllStartsANewOperation",
                {{"7", " 7"},
                 {"×", " 7"},
                 {"2", " 2"},
                 {"AC", " 0"},
                 {"4", " 4"},
                 {"+", " 4"},
                 {"3", " 3"},
                 {"=", " 7"}}},
        KeyCase{"OperatorAfterEqualsAndClearAll",
                {{"9", " 9"},
                 {"--", " 9"},
                 {"4", " 4"},
                 {"=", " 5"},
                 {"AC", " 0"},
                 {"÷", " 0"},
                 {"2", " 2"},
                 {"=", " 0"},
                 {"6", " 6"},
                 {"+", " 6"},
                 {"1", " 1"},
                 {"=", " 7"}}},
        KeyCase{"EqualsAfterClearAllTakesZeroAsLeftOperand",
                {{"7", " 7"},
                 {"+", " 7"},
                 {"2", " 2"},
                 {"=", " 9"},
                 {"AC", " 0"},
                 {"=", " 0"},
                 {"5", " 5"},
                 {"=", " 5"}}},
        KeyCase{"ClearEntryInTheRightOperandThenGoingOn",
                {{"7", " 7"}, {"+", " 7"}, {"5", " 5"}, {"C", " 0"}, {"3", " 3"}, {"=", " 10"}}},
        KeyCase{"ClearEntryForgetsTheTypedPoint",
                {{"7", " 7"},
                 {"+", " 7"},
                 {"2", " 2"},
                 {",", " 2."},
                 {"5", " 2.5"},
                 {"C", " 0"},
                 {",", " 0."},
                 {"5", "0 .5"},
                 {"=", " 7.5"}}},
        KeyCase{"ClearEntryInAChain",
                {{"7", " 7"},
                 {"×", " 7"},
                 {"3", " 3"},
                 {"C", " 0"},
                 {"2", " 2"},
                 {"+", " 14"},
                 {"1", " 1"},
                 {"=", " 15"}}},
        KeyCase{"ChainOfFourOperators",
                {{"8", " 8"},
                 {"--", " 8"},
                 {"3", " 3"},
                 {"×", " 5"},
                 {"4", " 4"},
                 {"÷", " 20"},
                 {"5", " 5"},
                 {"+", " 4"},
                 {"1", " 1"},
                 {"2", " 12"},
                 {"=", " 16"}}},
        KeyCase{"ChainWithEqualsInBetween",
                {{"2", " 2"},
                 {"+", " 2"},
                 {"3", " 3"},
                 {"×", " 5"},
                 {"4", " 4"},
                 {"=", " 20"},
                 {"--", " 20"},
                 {"5", " 5"},
                 {"=", " 15"},
                 {"÷", " 15"},
                 {"3", " 3"},
                 {"=", " 5"},
                 {"=", " 3"}}}));

// The range limits take many keys, or a paste; the steps are built in loops.
class KeySequenceLimits : public testing::Test {
 protected:
  // Ignores the answer of Press, so the key has to be a caption that Press knows; a mistyped one
  // would press nothing and fail later, at the display check. Zero times presses nothing.
  void PressTimes(const char* key, int times) {
    for (int i = 0; i < times; ++i) {
      Press(form, key);
    }
  }
  // 1E+165 × 1E+165 pending, just before the key that evaluates it.
  void TypeProductBeyondRange() {
    // The factors are pasted because typing 165 zeros would bury the point of the test. Each fits
    // a double easily, but their product, 1E+330, is far beyond the largest one, about 1.8E+308.
    Press(form, "paste 1E+165");
    Press(form, "×");
    Press(form, "paste 1E+165");
    // Must come last: the tests look at the first event or at the whole list, and events left over
    // from the pastes would stand in front of the message.
    view.events.clear();
  }

  // Declared before the form, which is built on it; members are constructed in this order and
  // destroyed in reverse. GoogleTest makes a new fixture for each test, so neither carries
  // anything over.
  RecordingView view;
  calc::Form1 form{view};
};

// A five and 307 zeros is 5E+307. One more zero would make 5E+308, beyond the range, so the other
// thirteen of the 320 presses must change nothing.
TEST_F(KeySequenceLimits, ZeroKeyStopsBeforeTheEntryOverflows) {
  Press(form, "5");
  PressTimes("0", 320);
  EXPECT_EQ(view.display, " 5" + std::string(307, '0'));
  // This digit does not fit either and the value stays, but unlike the zero key it has the entry
  // shown as a number again, so the long row of zeros gives way to the exponent form.
  Press(form, "5");
  EXPECT_EQ(view.display, " 5E+307");
}

TEST_F(KeySequenceLimits, DigitKeyDoesNotCarryAnExponentFormBeyondRange) {
  Press(form, "paste 1.5E+308");
  EXPECT_EQ(view.display, " 1.5E+308");
  // Another digit multiplies the entry by ten, and 1.5E+309 is no double. Zero is tried as well as
  // five because it takes a different way to the display, showing plain digits where they fit;
  // here the exponent form must stay.
  for (const char* key : {"5", "0"}) {
    Press(form, key);
    EXPECT_EQ(view.display, " 1.5E+308") << "after " << key;
  }
  // Where there is room, the digit joins the number.
  Press(form, "C");
  Press(form, "paste 1E+165");
  // Written out, 1E+165 is a one and 165 zeros. The five makes the number one place longer, hence
  // 1E+166, but stands far behind the fifteenth digit and so does not show.
  Press(form, "5");
  EXPECT_EQ(view.display, " 1E+166");
}

TEST_F(KeySequenceLimits, OverflowingResultIsRefusedAndTheOperationKept) {
  TypeProductBeyondRange();
  Press(form, "=");
  // Fixes the order as well as the contents: the message comes first, then the display is set back
  // to the right operand, and nothing else reaches the view.
  EXPECT_EQ(view.events,
            (std::vector<RecordingView::Event>{{RecordingView::Event::Kind::kMessage, kOverflow},
                                               {RecordingView::Event::Kind::kDisplay, " 1E+165"}}));
  // The operation survives: a smaller right operand now goes through.
  Press(form, "2");
  // The two began a new entry and did not join the 1E+165 on the display, so this evaluates 1E+165
  // × 2.
  Press(form, "=");
  EXPECT_EQ(view.display, " 2E+165");
}

TEST_F(KeySequenceLimits, OverflowOnAnOperatorKeyKeepsTheEntryAsLeftOperand) {
  TypeProductBeyondRange();
  // Evaluates the pending product as "=" would, and the message is again the first event. Here the
  // operator just pressed goes on with the entry that was shown.
  Press(form, "+");
  EXPECT_EQ(view.events.front().text, kOverflow);
  EXPECT_EQ(view.display, " 1E+165");
  Press(form, "1");
  Press(form, "=");
  // The one added is lost in fifteen significant digits, so the sum reads the same as its left
  // operand.
  EXPECT_EQ(view.display, " 1E+165");
}

TEST_F(KeySequenceLimits, DigitBelowTheRangeIsRefusedAndTheTypedZerosStay) {
  // No blank before the point here: as long as only zeros are typed, the text stays as typed and
  // is not rebuilt.
  const std::string typed = "0." + std::string(400, '0');
  Press(form, ",");
  PressTimes("0", 400);
  // A five after 400 zeros would be 5E-401, and the smallest double above zero is about 4.9E-324.
  // The keys are pressed one after another to show that a refused digit leaves nothing behind for
  // the next one to build on.
  for (const char* key : {"5", "5", "9"}) {
    Press(form, key);
    EXPECT_EQ(view.display, typed) << "after " << key;
  }
  // Zero is still welcome, since the value stays zero however many are typed; only the text grows.
  Press(form, "0");
  EXPECT_EQ(view.display, typed + "0");
}

// Doubles this small lie about 4.9E-324 apart, so the one nearest to 5E-321 is really about
// 4.99994E-321. Formatting it to fifteen digits would show digits that were never typed.
TEST_F(KeySequenceLimits, SubnormalEntryShowsOnlyTheDigitsTyped) {
  Press(form, ",");
  PressTimes("0", 320);
  Press(form, "5");
  EXPECT_EQ(view.display, "0 5E-321");
  // Further digits join the digits, written out again.
  Press(form, "5");
  EXPECT_EQ(view.display, "0 5.5E-321");
  // The zero key writes the entry out in full: 320 zeros, the two fives and the new zero, which
  // would be lost in the exponent form.
  Press(form, "0");
  EXPECT_EQ(view.display, "0 ." + std::string(320, '0') + "550");
  // The sign key shows the number and not the typed text, so the trailing zero goes and the
  // exponent form returns.
  Press(form, "±");
  EXPECT_EQ(view.display, "-0 5.5E-321");
  Press(form, "×");
  Press(form, "2");
  Press(form, "=");
  // The product is subnormal too, and it has to show as the short 1.1E-320 without stray digits.
  EXPECT_EQ(view.display, "-0 1.1E-320");
}

TEST(KeySequenceEvents, DigitAfterEqualsFirstClearsTheDisplay) {
  RecordingView view;
  calc::Form1 form(view);
  for (const char* key : {"7", "+", "3", "="}) {
    Press(form, key);
  }
  // Drops what the sum itself sent to the view, so the list compared below holds the events of the
  // one digit key.
  view.events.clear();
  Press(form, "5");
  // ExpectKeySequence compares the text a key leaves behind and would see just " 5"; the empty
  // text before it shows up only in the event list.
  EXPECT_EQ(view.events,
            (std::vector<RecordingView::Event>{{RecordingView::Event::Kind::kDisplay, ""},
                                               {RecordingView::Event::Kind::kDisplay, " 5"}}));
}

// In a table, writing " 7" again would look the same as writing nothing. Here any event fails, a
// repeated display text included.
TEST(KeySequenceEvents, OperatorWithNothingPendingLeavesTheDisplayAlone) {
  RecordingView view;
  calc::Form1 form(view);
  Press(form, "7");
  view.events.clear();
  Press(form, "×");
  EXPECT_TRUE(view.events.empty());
}

}  // namespace
