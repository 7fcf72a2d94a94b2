#pragma once

namespace calc {

// Whether a character is one of the ASCII digits: the only ones a number text holds, whatever
// the locale's classification says.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace calc
