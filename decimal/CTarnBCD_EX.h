// CTarnBCD_EX: a signed decimal number of 16 significant digits with a decimal exponent
// from -128 to 127, kept as 10 packed BCD bytes (sign and byte count, exponent, 16
// digits), with truncating arithmetic, rounding by the BCDMODE_* flags and edited text.
// Texts in and out are CP932 bytes. Nothing is ever reported: a result the type cannot
// form is zero (a new number, a quotient, an exponent overflow) or leaves the number as it
// was (an assignment of a text with a 17th digit other than a zero, a bad exponent, a
// rounding unit out of range), sign included; it is never another number made of some of
// its digits. Results with more than 16 integer digits and zeros beyond the 16th, such as
// 12,345,678,901,234,600 or 10^20, are formed like any other.
//
// Two choices differ on purpose from the plain letter of the arithmetic, and are kept:
// - A zero operand takes no part in the alignment of + and -, so 0 + 0.5 is 0.5: a zero
//   made by the default constructor carries exponent 16, and aligning to it would shift
//   every decimal of the other operand out.
// - Comparisons look at sign, magnitude and digits instead of the sign of x - y, which
//   overflows to zero for large numbers of opposite sign and would call them equal.
#pragma once

#include "decimal/BcdMode.h"
#include "decimal/BcdWork.h"
#include "decimal/TarnBCD_EXApi.h"

namespace wq {

class TARNBCD_EX_API CTarnBCD_EX {
public:
    CTarnBCD_EX();
    // Copies the number only; the settings are the defaults and the text is empty.
    CTarnBCD_EX(const CTarnBCD_EX& other);
    CTarnBCD_EX(short value);
    CTarnBCD_EX(int value);
    CTarnBCD_EX(long value);
    CTarnBCD_EX(float value);
    CTarnBCD_EX(double value);
    CTarnBCD_EX(const char* text);
    virtual ~CTarnBCD_EX();

    // Every assignment keeps the target's settings and edits the value by them.
    CTarnBCD_EX& operator=(const CTarnBCD_EX& other);
    CTarnBCD_EX& operator=(short value);
    CTarnBCD_EX& operator=(int value);
    CTarnBCD_EX& operator=(long value);
    CTarnBCD_EX& operator=(float value);
    CTarnBCD_EX& operator=(double value);
    CTarnBCD_EX& operator=(const char* text);

    // A copy with the sign bit inverted, zero included ("-0").
    CTarnBCD_EX operator-() const;

    CTarnBCD_EX& operator+=(const CTarnBCD_EX& other);
    CTarnBCD_EX& operator-=(const CTarnBCD_EX& other);
    CTarnBCD_EX& operator*=(const CTarnBCD_EX& other);
    CTarnBCD_EX& operator/=(const CTarnBCD_EX& other);
    CTarnBCD_EX& operator%=(const CTarnBCD_EX& other);
    // The postfix forms also return the object itself, after the change.
    CTarnBCD_EX& operator++();
    CTarnBCD_EX& operator++(int);
    CTarnBCD_EX& operator--();
    CTarnBCD_EX& operator--(int);

    // The 10 packed bytes, out or in; PutRawData does not check them.
    void GetRawData(char* out) const;
    void PutRawData(const char* in);

    // The edited text (CP932, at most 63 bytes; empty when it would not fit). A width,
    // integer digits or decimals of -1 take the stored default. The number is unchanged.
    const char* GetString(short flags, short width, short intDigits, short decDigits, short places);
    // Edited by a picture such as "ZZZ9.99" or "\\,ZZZ,ZZ9".
    const char* GetString(const char* picture);
    // Stores the default flags (BCDMODE_LEFT added), width, integer digits and decimals,
    // fits them to the width and rounds the number to them.
    void Init(short flags, short width, short intDigits, short decDigits);
    // pos > 0 rounds to a multiple of 10^pos; pos <= 0 keeps -pos decimals.
    CTarnBCD_EX& Round(short flags, short pos);

private:
    static int _ChangeValue(const char* text, int* value);
    void _ConvertDecimal(const char* text);
    bool _ConvertChar(char* out, int size) const;
    int _Fdgexp() const;
    void _Floor(short decDigits);
    const char* _GetString(short flags, short width, short intDigits, short decDigits, short places);
    static void _NumToStr(long value, char* out, int size);
    void _RoundCalc(short flags, short decDigits, short places);
    static bool _StringEditAddSign(char* text, int size, short flags);
    static bool _StringEditComma(char* text, int size);
    static bool _StringEditHanToZen(char* text, int size);
    static bool _StringEditPosition(char* text, int size, short flags, short width);
    static bool _StringEditSupplement(char* text, int size, short flags, short intDigits, short decDigits);
    static void _StringInitEdit(char* text);
    void _ZeroClear();
    void _bcd_init();
    int _sign() const;

    char m_Text[64];
    short m_Mode;
    short m_Width;
    short m_IntDigits;
    short m_DecDigits;
    unsigned char m_Data[kBcdPackedSize];
};

TARNBCD_EX_API CTarnBCD_EX operator+(const CTarnBCD_EX& x, const CTarnBCD_EX& y);
TARNBCD_EX_API CTarnBCD_EX operator-(const CTarnBCD_EX& x, const CTarnBCD_EX& y);
TARNBCD_EX_API CTarnBCD_EX operator*(const CTarnBCD_EX& x, const CTarnBCD_EX& y);
// x / 0 and 0 / y are zero; the quotient is truncated to 16 digits.
TARNBCD_EX_API CTarnBCD_EX operator/(const CTarnBCD_EX& x, const CTarnBCD_EX& y);
// x % 0 is x; the remainder keeps x's sign.
TARNBCD_EX_API CTarnBCD_EX operator%(const CTarnBCD_EX& x, const CTarnBCD_EX& y);

// 1 when the relation holds, else 0. Zeros of either sign are equal.
TARNBCD_EX_API int operator==(const CTarnBCD_EX& x, const CTarnBCD_EX& y);
TARNBCD_EX_API int operator!=(const CTarnBCD_EX& x, const CTarnBCD_EX& y);
TARNBCD_EX_API int operator<(const CTarnBCD_EX& x, const CTarnBCD_EX& y);
TARNBCD_EX_API int operator<=(const CTarnBCD_EX& x, const CTarnBCD_EX& y);
TARNBCD_EX_API int operator>(const CTarnBCD_EX& x, const CTarnBCD_EX& y);
TARNBCD_EX_API int operator>=(const CTarnBCD_EX& x, const CTarnBCD_EX& y);

}  // namespace wq
