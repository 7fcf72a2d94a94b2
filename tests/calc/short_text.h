#pragma once

#include <ostream>
#include <string_view>

namespace calc_test {

// Prints a text in quotes, cut short so that long runs of typed zeros keep test names readable.
inline void PrintShortText(std::string_view text, std::ostream* os) {
  constexpr std::size_t kShown = 30;
  *os << '"' << text.substr(0, kShown) << (text.size() > kShown ? "…" : "") << '"';
}

}  // namespace calc_test
