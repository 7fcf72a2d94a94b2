#pragma once

#include <charconv>

namespace calc {

// std::from_chars for a double in the general format, also where the standard library has not
// got it: a value beyond the range of a double is reported as result_out_of_range and leaves
// `value` alone, as the standard's does.
std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value);

}  // namespace calc
