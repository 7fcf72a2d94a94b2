#pragma once

#include <string>
#include <string_view>

namespace calc {

// An entry shown in exponent form, written out in plain digits in the display's own shape, so
// that a digit appended to it joins the number's digits, not the exponent's: "0 1E-05" gives
// "0 .00001", " 1.23456789012346E+15" gives " 1234567890123460", "- 1E+16" gives
// "- 10000000000000000". What stands before the mantissa stays, and so does a point typed after
// the exponent where the digits written out have none (" 6E+1." gives " 60."). Any other entry
// comes back as it is.
std::string WrittenOut(std::string_view entry);

}  // namespace calc
