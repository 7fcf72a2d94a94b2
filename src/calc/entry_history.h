#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace calc {

// The number keys typed into the current entry, kept as what each of them changed, so that
// Backspace can take the last one back. Typing replaces at most a short rebuilt text, so each
// step keeps only the part of the entry that its key replaced: a step costs no more than the
// key that made it, even on an entry of thousands of typed zeros.
class EntryHistory {
 public:
  // A new entry begins: nothing typed into it yet.
  void Begin();
  // Remembers a key that turned `before_text` into `after_text`; a key that changed neither the
  // text nor the point flag typed nothing and is not remembered.
  void Remember(const std::string& before_text, bool before_decimal, const std::string& after_text,
                bool after_decimal);
  [[nodiscard]] bool Empty() const;
  // Puts back the text and point flag as they were before the last remembered key, and forgets it.
  void TakeBackLast(std::string& text, bool& decimal);

 private:
  struct Step {
    std::size_t kept;      // the length of the text that the key left as it was
    std::string replaced;  // what stood after that before the key
    bool decimal_before;
  };
  std::vector<Step> steps_;
};

}  // namespace calc
