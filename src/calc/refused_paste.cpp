/*
 * Builds the short text that tells what a refused paste held: a fixed phrase where there is no
 * text to quote, else the quoted start of it, copied byte by byte.
 */
#include "calc/refused_paste.h"

#include <cstddef>

#include "calc/pasted_marks.h"

namespace calc {
namespace {

constexpr std::size_t kShownCharacters = 30;

// The C0 controls and DEL, and the C1 controls (U+0080 to U+009F, "\xc2\x80" to "\xc2\x9f").
std::size_t ControlLength(std::string_view text) {
  const auto first = static_cast<unsigned char>(text.front());
  if (first < 0x20 || first == 0x7f) {
    return 1;
  }
  if (first == 0xc2 && text.size() > 1) {
    const auto second = static_cast<unsigned char>(text[1]);
    if (second >= 0x80 && second <= 0x9f) {
      return 2;
    }
  }
  return 0;
}

}  // namespace

std::string DescribeRefusedPaste(RefusedContent content, std::string_view text) {
  if (content == RefusedContent::kNoText) {
    return "(kein Text)";
  }
  if (content == RefusedContent::kTooLong) {
    return "(zu lang)";
  }
  if (content == RefusedContent::kNoAnswer) {
    return "(keine Antwort)";
  }
  if (text.empty()) {
    return "(leer)";
  }
  std::string shown = "»";
  std::size_t characters = 0;
  while (!text.empty()) {
    // Only a byte that starts a character counts, and the 31st is met before it is copied: no
    // character is cut in two, and a text of exactly 30 gets no "…".
    if (StartsCharacter(text.front()) && ++characters > kShownCharacters) {
      shown += "…";
      break;
    }
    if (const auto control = ControlLength(text); control > 0) {
      // A two-byte C1 control gives one blank, not two.
      shown += ' ';
      text.remove_prefix(control);
    } else {
      shown += text.front();
      text.remove_prefix(1);
    }
  }
  return shown + "«";
}

}  // namespace calc
