/*
 * Replays scripted keys against calc::EntryHistory and compares the entry, the point flag and the
 * number of kept characters after each step. The test holds the entry and the flag itself, as the
 * history's caller must: a typed key hands the old and new states to Remember, Backspace lets
 * TakeBackLast change both in place, and a new entry calls Begin. Each step starts from what the
 * one before it left, so a case is an ordered script, and one wrong step can make later ones fail
 * too.
 */
#include "calc/entry_history.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// One step on an entry kept as Form1 keeps it: a key typed, Backspace, or a new entry begun.
struct HistoryStep {
  enum class Action { kType, kTakeBack, kBegin } action;
  std::string text;   // the entry after the step: the one the key typed, or the one put back
  bool decimal;       // the point flag after the step
  // This is the total over all steps still remembered, not the share of this one. Going from
  // "000." to "0 .5" keeps the three characters "00." after the shared "0"; typing on to "0 .56"
  // only appends, so the total stays 3.
  std::size_t kept;   // the characters the history keeps after the step
  bool taken = true;  // for Backspace: whether it took a key back
};

struct HistoryCase {
  std::string name;
  std::vector<HistoryStep> steps;
};

void PrintTo(const HistoryCase& history_case, std::ostream* os) { *os << history_case.name; }

using Action = HistoryStep::Action;

HistoryStep Type(std::string text, bool decimal, std::size_t kept) {
  return {Action::kType, std::move(text), decimal, kept};
}
// With `taken` false, the text and flag given are those from before the step, since a Backspace
// with nothing to take back must leave both alone.
HistoryStep TakeBack(std::string text, bool decimal, std::size_t kept, bool taken = true) {
  return {Action::kTakeBack, std::move(text), decimal, kept, taken};
}
// The kept count is fixed at 0, because a new entry drops whatever the history held.
HistoryStep Begin(std::string text, bool decimal) {
  return {Action::kBegin, std::move(text), decimal, 0};
}

// Typing ",", then the zeros, 1,000 of them: each zero appended keeps nothing, however long the
// entry. The sign key then rebuilds the whole entry and keeps all of it, once.
std::vector<HistoryStep> ZerosThenTheSign() {
  std::string text = "0.";
  std::vector<HistoryStep> steps = {Type(text, true, 0)};
  for (int i = 0; i < 1000; ++i) {
    text += '0';
    steps.push_back(Type(text, true, 0));
  }
  // The entry is now "0." and 1,000 zeros, 1,002 characters. " 0" differs from it in the very
  // first character, so all 1,002 are kept.
  steps.push_back(Type(" 0", true, text.size()));
  steps.push_back(TakeBack(text, true, 0));
  // A second Backspace removes just the last zero, which shows that the steps from before the
  // rebuild are still there after it has been undone.
  text.pop_back();
  steps.push_back(TakeBack(text, true, 0));
  return steps;
}

class EntryHistoryTest : public testing::TestWithParam<HistoryCase> {};

TEST_P(EntryHistoryTest, TakesBackEachKeyKeepingWhatItReplaced) {
  calc::EntryHistory history;
  std::string text;
  bool decimal = false;
  // Counted from 1 and named in each failure, since the longest case has 1,004 steps.
  int number = 0;
  for (const auto& step : GetParam().steps) {
    ++number;
    switch (step.action) {
      case Action::kType:
        // Remember needs the entry as it was before the key, so it is called before text and
        // decimal are overwritten.
        history.Remember(text, decimal, step.text, step.decimal);
        text = step.text;
        decimal = step.decimal;
        break;
      case Action::kTakeBack:
        EXPECT_EQ(history.TakeBackLast(text, decimal), step.taken) << "at step " << number;
        break;
      case Action::kBegin:
        history.Begin();
        text = step.text;
        decimal = step.decimal;
        break;
    }
    // After a typed key or a new entry, text and decimal were just assigned from the step, so
    // there the kept count is the real check; after Backspace all three are the history's work.
    EXPECT_EQ(text, step.text) << "at step " << number;
    EXPECT_EQ(decimal, step.decimal) << "at step " << number;
    EXPECT_EQ(history.KeptCharacters(), step.kept) << "at step " << number;
  }
}

// " 123456789123456" and its exponent form share only " 1", so 14 of its 16 characters are kept.
// Typing " 5." over " 5." records nothing, and the next Backspace goes straight to " 5"; a change
// of the flag alone does count as a step. The names become parts of test names, so they must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Steps, EntryHistoryTest,
    testing::Values(
        HistoryCase{"AppendedCharactersKeepNothing",
                    {Type("0", false, 0), Type("00", false, 0), Type("00.", true, 0),
                     Type("00.0", true, 0), TakeBack("00.", true, 0), TakeBack("00", false, 0),
                     TakeBack("0", false, 0), TakeBack("", false, 0)}},
        HistoryCase{"ARebuildKeepsTheEndItReplaced",
                    {Type("000.", true, 0), Type("0 .5", true, 3), Type("0 .56", true, 3),
                     TakeBack("0 .5", true, 3), TakeBack("000.", true, 0)}},
        HistoryCase{"ADigitAfterARebuiltEntryKeepsNothing",
                    {Type(" 1", false, 0), Type(" 12", false, 0), Type(" 123", false, 0),
                     TakeBack(" 12", false, 0)}},
        HistoryCase{"TheSignKeepsTheEntryItRebuilt",
                    {Type(" 1", false, 0), Type(" 1.", true, 0), Type(" 1.0", true, 0),
                     Type("- 1", true, 4), TakeBack(" 1.0", true, 0), TakeBack(" 1.", true, 0),
                     TakeBack(" 1", false, 0)}},
        HistoryCase{"ExponentFormKeepsWhereItDiffers",
                    {Type(" 123456789123456", false, 0), Type(" 1.23456789123457E+15", false, 14),
                     TakeBack(" 123456789123456", false, 0)}},
        HistoryCase{
            "AKeyThatChangedNothingIsNoStep",
            {Type(" 5", false, 0), Type(" 5.", true, 0), Type(" 5.", true, 0),
             TakeBack(" 5", false, 0), TakeBack("", false, 0), TakeBack("", false, 0, false)}},
        HistoryCase{"ThePointFlagAloneIsAStep",
                    {Type("- 1", true, 0), Type("- 1", false, 0), TakeBack("- 1", true, 0)}},
        HistoryCase{
            "NothingToTakeBackChangesNothing",
            {Begin(" 7", false), TakeBack(" 7", false, 0, false), TakeBack(" 7", false, 0, false),
             Type(" 79", false, 0), TakeBack(" 7", false, 0), TakeBack(" 7", false, 0, false)}},
        HistoryCase{"ANewEntryForgetsTheOldOne",
                    {Type(" 4", false, 0), Type("- 4", false, 2), Begin("", false),
                     TakeBack("", false, 0, false), Type(" 9", false, 0), TakeBack("", false, 0),
                     TakeBack("", false, 0, false)}},
        HistoryCase{"ZerosThenTheSign", ZerosThenTheSign()}),
    [](const testing::TestParamInfo<HistoryCase>& info) { return info.param.name; });

}  // namespace
