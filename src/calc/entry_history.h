#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace calc {

// The number keys typed into the current entry, kept as what each of them changed, so that
// Backspace can take the last one back. Each step keeps only the part of the entry that its key
// replaced: nothing for a key that appended to the entry (the 0 and comma keys), the replaced
// end of the entry for a key that rebuilt it. What the steps keep and the entry together never
// hold more characters than the keys wrote into the entry, each key a character or one short
// rebuilt number, so Backspace costs a few bytes a key even on an entry of thousands of zeros.
class EntryHistory {
 public:
  // A new entry begins: nothing typed into it yet.
  void Begin();
  // Remembers a key that turned `before_text` into `after_text`; a key that changed neither the
  // text nor the point flag typed nothing and is not remembered.
  void Remember(const std::string& before_text, bool before_decimal, const std::string& after_text,
                bool after_decimal);
  [[nodiscard]] bool Empty() const;
  // Puts back the text and point flag as they were before the last remembered key, and forgets
  // it. `text` is the one that key left. With no key remembered it changes nothing and returns
  // false, as Backspace on an entry with nothing typed into it does nothing.
  bool TakeBackLast(std::string& text, bool& decimal);
  // The characters of the entry that the steps keep, besides a few bytes of their own each.
  [[nodiscard]] std::size_t KeptCharacters() const;

 private:
  // A step's `kept` is no longer than the texts before and after its key, so that taken back
  // from the text its key left it gives exactly the text before.
  struct Step {
    std::size_t kept;      // the length of the text that the key left as it was
    std::string replaced;  // what stood after that before the key
    bool decimal_before;
  };
  std::vector<Step> steps_;
};

}  // namespace calc
