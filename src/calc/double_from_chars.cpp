/*
 * Parses a double through fast_float or, without it, through std::from_chars; the fast_float
 * branch reads into a local and checks an infinite or zero result against the characters consumed.
 */
#include "calc/double_from_chars.h"

#if ZIFFERLO_FAST_FLOAT
#include <fast_float/fast_float.h>

#include <algorithm>
#include <cmath>
#endif

namespace calc {

#if ZIFFERLO_FAST_FLOAT

namespace {

// A numeral in digits never holds an i, while "inf" and "infinity" both do.
bool SpellsInfinity(const char* first, const char* end) {
  return std::any_of(first, end, [](char c) { return c == 'i' || c == 'I'; });
}

// The exponent is left out, since 0e5 is a true zero despite its 5.
bool MantissaIsNonzero(const char* first, const char* end) {
  const char* mantissa_end = std::find_if(first, end, [](char c) { return c == 'e' || c == 'E'; });
  return std::any_of(first, mantissa_end, [](char c) { return c >= '1' && c <= '9'; });
}

}  // namespace

// fast_float rounds a text beyond the range to infinity or zero and calls that a success.
std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value) {
  double read = 0.0;
  const auto [end, error] = fast_float::from_chars(first, last, read);
  if (error != std::errc()) {
    return {end, error};
  }
  // 1e999 gives infinity without an i, and 1e-999 gives zero despite its 1, so both are out of
  // range.
  if (std::isinf(read) ? !SpellsInfinity(first, end)
                       : read == 0.0 && MantissaIsNonzero(first, end)) {
    return {end, std::errc::result_out_of_range};
  }
  value = read;
  return {end, std::errc()};
}

#else

std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}

#endif

}  // namespace calc
