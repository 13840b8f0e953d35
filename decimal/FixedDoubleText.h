// The text "%16.15f" gives for a double below 10^19 in magnitude, made from the double's
// exact binary value with integer arithmetic instead of printf: the decimal library turns
// every double it is given into this text, many times for each asset.
#pragma once

#include <cstddef>

namespace wq {

// Writes the text into out (size bytes, 40 are always enough) and returns its length:
// the sign of a negative value (of -0.0 too), the integer digits, "." and 15 digits,
// rounded in the current rounding mode as printf rounds. A magnitude of 10^19 or more,
// a NaN or an infinity writes nothing and returns 0.
size_t FixedDoubleText(double value, char* out, size_t size);

}  // namespace wq
