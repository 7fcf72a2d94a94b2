#pragma once

#include <string>
#include <string_view>

namespace calc {

// What a clipboard that gave no number held, as far as there is anything to tell.
enum class RefusedContent { kText, kNoText, kTooLong, kNoAnswer };

// What a refused paste held, for the line under the refusal: the text's first 30 characters in
// »«, its control characters shown as blanks, cut with "…" where it goes on ("»Gesamtbetrag inkl.
// MwSt.«"); "(leer)" for an empty text, "(kein Text)" for a clipboard that offered none,
// "(zu lang)" for one too long or too slow to be read and "(keine Antwort)" for one whose owner
// never answered. `text` is UTF-8, and counts only for kText.
std::string DescribeRefusedPaste(RefusedContent content, std::string_view text);

}  // namespace calc
