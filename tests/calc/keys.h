#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "calc/form1.h"

namespace calc_test {

// The nineteen keys by caption, with the button group and index each one is wired to.
struct Key {
  std::string_view caption;
  int group;  // 1, 2 or 3, as in Command1, Command2, Command3
  std::int16_t index;
};

inline constexpr std::array<Key, 19> kKeys = {{
    {"0", 1, 0}, {"1", 1, 1}, {"2", 1, 2}, {"3", 1, 3},  {"4", 1, 4},  {"5", 1, 5}, {"6", 1, 6},
    {"7", 1, 7}, {"8", 1, 8}, {"9", 1, 9}, {",", 1, 10}, {"±", 1, 11}, {"C", 2, 0}, {"AC", 2, 1},
    {"×", 2, 2}, {"÷", 2, 3}, {"+", 2, 4}, {"--", 2, 5}, {"=", 3, 0},
}};

inline void Press(calc::Form1& form, const Key& key) {
  switch (key.group) {
    case 1:
      form.Command1_Click(key.index);
      break;
    case 2:
      form.Command2_Click(key.index);
      break;
    default:
      form.Command3_Click();
      break;
  }
}

inline constexpr std::string_view kBackspace = "⌫";
inline constexpr std::string_view kPaste = "paste ";

// Presses the key with the given caption, "⌫" for Backspace, or pastes the text after "paste "
// as from another program where the locale writes ".";
// returns false for a caption that is not a key.
inline bool Press(calc::Form1& form, std::string_view caption) {
  if (caption == kBackspace) {
    form.DeleteLastKey();
    return true;
  }
  if (caption.starts_with(kPaste)) {
    form.PasteNumber(caption.substr(kPaste.size()), '.', calc::PasteOrigin::kOtherProgram);
    return true;
  }
  for (const auto& key : kKeys) {
    if (key.caption == caption) {
      Press(form, key);
      return true;
    }
  }
  return false;
}

}  // namespace calc_test
