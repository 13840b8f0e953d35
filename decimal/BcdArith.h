// Arithmetic and comparison on the 10 packed bytes of a decimal number, built on the
// work-number functions. Internal to the TarnBCD_EX library (hidden symbols): the
// exported operators of CTarnBCD_EX call these.
#pragma once

namespace wq::bcd {

// All digits 0, whatever the sign and exponent.
bool IsZero(const unsigned char* packed);
// A positive zero with the given exponent (0 after parsing and addition, 16 as the
// "empty" zero of the default constructor, division and remainder).
void SetZero(unsigned char* packed, int exponent);
// digit x 10^(exponent - 1), i.e. the digit in the first place; false (nothing written)
// when the exponent lies outside -128..127.
bool SetSingleDigit(unsigned char* packed, int exponent, int digit, bool negative);

// out may be one of the operands.
void Add(const unsigned char* x, const unsigned char* y, unsigned char* out);
void Subtract(const unsigned char* x, const unsigned char* y, unsigned char* out);
// Products and quotients come from the operands' digits as 64-bit integers; the
// ...ByDigits forms work digit by digit, as the reference of those and the route for
// packed bytes that hold no decimal digits (or a divisor whose first digit is 0).
void Multiply(const unsigned char* x, const unsigned char* y, unsigned char* out);
void MultiplyByDigits(const unsigned char* x, const unsigned char* y, unsigned char* out);
void Divide(const unsigned char* x, const unsigned char* y, unsigned char* out);
void DivideByDigits(const unsigned char* x, const unsigned char* y, unsigned char* out);
void Remainder(const unsigned char* x, const unsigned char* y, unsigned char* out);

// -1, 0 or 1 as x is below, equal to or above y, by sign, exponent and digits.
int Compare(const unsigned char* x, const unsigned char* y);

}  // namespace wq::bcd
