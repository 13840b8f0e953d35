// Work numbers: the unpacked form the decimal arithmetic runs on. Byte 0 holds the sign
// (bit 7) and the digit count n (bits 0-6: 16, or 32 for products, quotients and
// remainders), byte 1 the signed exponent, then n bytes of one digit (0-9) each, the most
// significant first. The value is (sign) 0.d1d2...dn x 10^exponent.
#pragma once

#include "decimal/TarnBCD_EXApi.h"

namespace wq {

constexpr int kBcdPackedSize = 10;      // bytes of a packed number
constexpr int kBcdPackedDigits = 16;    // digits of a packed number
constexpr int kBcdWorkDigitsMax = 32;   // digits of the widest work number the library uses
constexpr unsigned char kBcdSignBit = 0x80;

// Fills work (of its own digit count, which is kept) from the 10 packed bytes: the sign,
// the exponent and the 16 digits; digits beyond 16 become 0.
TARNBCD_EX_API void _Unpack(const unsigned char* packed, unsigned char* work);
// Writes the sign, the exponent and the first 16 digits of work back into the packed
// bytes; the packed byte count in byte 0 is kept.
TARNBCD_EX_API void _Pack(unsigned char* packed, const unsigned char* work);

// -1 when the sign bit is set, else 1 when any digit is not 0, else 0.
TARNBCD_EX_API int _Fdtest(const unsigned char* work);
// Shifts leading zero digits out and lowers the exponent. A positive zero gets exponent
// 0; a zero with the sign set loses the sign and keeps its exponent. Returns 1 and
// changes nothing when the exponent would fall below -128, else 0.
TARNBCD_EX_API int _Fdnorm(unsigned char* work);
TARNBCD_EX_API int _Fdgexp(const unsigned char* work);
// Clears sign, exponent and digits; keeps the digit count.
TARNBCD_EX_API void _ClearDecimal(unsigned char* work);

// The functions below work on n digits of one byte each, the most significant first
// (the digits of a work number start at work + 2).
// a += b; returns the carry out of the first digit.
TARNBCD_EX_API int _AddDecimal(int n, unsigned char* a, const unsigned char* b);
// a -= b; returns the borrow out of the first digit.
TARNBCD_EX_API int _SubDecimal(int n, unsigned char* a, const unsigned char* b);
// a = 10^n - a (ten's complement; 0 stays 0).
TARNBCD_EX_API void _Deccpl(int n, unsigned char* a);
// One place right (a 0 enters at the front) or left (a 0 enters at the end).
TARNBCD_EX_API void _Decd10(int n, unsigned char* a);
TARNBCD_EX_API void _Decm10(int n, unsigned char* a);
// k places right or left; k of n or more clears all digits, k of 0 or less does nothing.
TARNBCD_EX_API void _Decsrn(int n, unsigned char* a, int k);
TARNBCD_EX_API void _Decsln(int n, unsigned char* a, int k);

}  // namespace wq
