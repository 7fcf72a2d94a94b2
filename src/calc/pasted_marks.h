#pragma once

#include <array>
#include <string_view>

namespace calc {

// The marks a pasted text may carry around and inside its number, as other programs write them.
inline constexpr std::string_view kMinusSign = "\u2212";
inline constexpr std::string_view kNoBreakSpace = "\u00a0";
inline constexpr std::string_view kNarrowNoBreakSpace = "\u202f";
// Swiss software and keyboards group thousands with it as often as with "'".
inline constexpr std::string_view kRightSingleQuote = "\u2019";

// What may stand around the number, and what may group its thousands besides "." and ",".
inline constexpr std::array<std::string_view, 8> kBlanks = {
    " ", "\t", "\n", "\r", "\v", "\f", kNoBreakSpace, kNarrowNoBreakSpace};
inline constexpr std::array<std::string_view, 5> kGroupMarks = {
    " ", kNoBreakSpace, kNarrowNoBreakSpace, "'", kRightSingleQuote};

// Whether a byte of UTF-8 starts a character: every byte but a continuation byte does.
inline bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The text without the blanks around it.
inline std::string_view Trimmed(std::string_view text) {
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const auto blank : kBlanks) {
      if (text.starts_with(blank)) {
        text.remove_prefix(blank.size());
        trimmed = true;
      }
      if (text.ends_with(blank)) {
        text.remove_suffix(blank.size());
        trimmed = true;
      }
    }
  }
  return text;
}

// Takes a leading sign ("+", "-" or the minus sign) off the text; true when it was a minus.
inline bool TakeSign(std::string_view& text) {
  if (text.starts_with('+')) {
    text.remove_prefix(1);
  } else if (text.starts_with('-')) {
    text.remove_prefix(1);
    return true;
  } else if (text.starts_with(kMinusSign)) {
    text.remove_prefix(kMinusSign.size());
    return true;
  }
  return false;
}

}  // namespace calc
