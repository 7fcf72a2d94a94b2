/*
 * Keeps a stack of undo steps: Remember pushes one per key and TakeBackLast pops the newest, which
 * fits only the text that key left.
 */
#include "calc/entry_history.h"

#include <algorithm>

namespace calc {

void EntryHistory::Begin() { steps_.clear(); }

void EntryHistory::Remember(const std::string& before_text, bool before_decimal,
                            const std::string& after_text, bool after_decimal) {
  if (before_text == after_text && before_decimal == after_decimal) {
    return;
  }
  // The texts split at their first difference: " 12" to " 123" keeps 3 and stores nothing, " 5" to
  // "- 5" keeps 0 and stores " 5".
  const auto kept = static_cast<std::size_t>(std::ranges::mismatch(before_text, after_text).in1 -
                                             before_text.begin());
  steps_.push_back({kept, before_text.substr(kept), before_decimal});
}

bool EntryHistory::Empty() const { return steps_.empty(); }

bool EntryHistory::TakeBackLast(std::string& text, bool& decimal) {
  if (steps_.empty()) {
    return false;
  }
  const Step& last = steps_.back();
  // Cutting comes first, so the old tail lands right after the shared part.
  text.resize(last.kept);
  text += last.replaced;
  decimal = last.decimal_before;
  steps_.pop_back();
  return true;
}

std::size_t EntryHistory::KeptCharacters() const {
  std::size_t characters = 0;
  for (const Step& step : steps_) {
    characters += step.replaced.size();
  }
  return characters;
}

}  // namespace calc
