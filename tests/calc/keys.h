#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "calc/form1.h"
#include "calc/keys.h"

namespace calc_test {

// The tables name the nineteen keys by their captions.
struct Caption {
  std::string_view caption;
  calc::Key key;
};

inline constexpr std::array<Caption, 19> kCaptions = {{
    {"0", calc::Key::kDigit0},     {"1", calc::Key::kDigit1},       {"2", calc::Key::kDigit2},
    {"3", calc::Key::kDigit3},     {"4", calc::Key::kDigit4},       {"5", calc::Key::kDigit5},
    {"6", calc::Key::kDigit6},     {"7", calc::Key::kDigit7},       {"8", calc::Key::kDigit8},
    {"9", calc::Key::kDigit9},     {",", calc::Key::kDecimalPoint}, {"±", calc::Key::kSign},
    {"C", calc::Key::kClearEntry}, {"AC", calc::Key::kClearAll},    {"×", calc::Key::kMultiply},
    {"÷", calc::Key::kDivide},     {"+", calc::Key::kAdd},          {"--", calc::Key::kSubtract},
    {"=", calc::Key::kEquals},
}};

constexpr std::string_view CaptionOf(calc::Key key) {
  for (const auto& each : kCaptions) {
    if (each.key == key) {
      return each.caption;
    }
  }
  return {};
}

static_assert(std::ranges::all_of(calc::kKeys,
                                  [](calc::Key key) { return !CaptionOf(key).empty(); }),
              "a key without a caption");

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
  for (const auto& each : kCaptions) {
    if (each.caption == caption) {
      calc::Click(form, each.key);
      return true;
    }
  }
  return false;
}

}  // namespace calc_test
