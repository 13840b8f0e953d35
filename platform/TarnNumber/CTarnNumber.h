// Stand-in of the maker's decimal number class CTarnNumber: a thin wrapper over our own
// TarnBCD_EX library (16 significant digits, truncating arithmetic, BCDMODE_* rounding),
// with UTF-8 texts. Amounts stay doubles in the program; every rounding of one and every
// exact ratio passes through here.
//
// Used of it: CTarnNumber(), (int), (double), (const char*); operator= from CTarnNumber,
// double and text; + - * / of two numbers; == != > >= <= giving a non-zero int when true;
// GetString(flags, width, intDigits, decDigits, intPlaces); GetRawData.
#pragma once

#include <string>

#include "decimal/BcdMode.h"
#include "decimal/CTarnBCD_EX.h"

namespace wq {

class CTarnNumber {
public:
    CTarnNumber();
    CTarnNumber(int value);
    CTarnNumber(double value);
    // A decimal text as entered or as GetString gives it. Blanks around it (ASCII blanks,
    // tabs, line ends, the full-width blank) are ignored; an empty text is zero, and so is
    // a text that is no number ("abc", more than 16 digits).
    CTarnNumber(const char* text);
    CTarnNumber(const std::string& text);
    CTarnNumber(const CTarnNumber& other);
    ~CTarnNumber();

    // Assignments copy the value exactly: the same number as the matching constructor.
    CTarnNumber& operator=(const CTarnNumber& other);
    CTarnNumber& operator=(double value);
    CTarnNumber& operator=(const char* text);
    CTarnNumber& operator=(const std::string& text);

    // The value rounded and edited by the BCDMODE_* flags, as UTF-8. A width, integer
    // digits or decimals of -1 mean none. Never "-0": a value that edits to zero has no
    // sign.
    std::string GetString(short flags, short width, short intDigits, short decDigits, short intPlaces) const;
    // The 10 packed bytes of the value (sign and count, exponent, 16 digits), for code
    // that reads the digits without a text.
    void GetRawData(char* out) const;

    friend CTarnNumber operator+(const CTarnNumber& x, const CTarnNumber& y);
    friend CTarnNumber operator-(const CTarnNumber& x, const CTarnNumber& y);
    friend CTarnNumber operator*(const CTarnNumber& x, const CTarnNumber& y);
    // A division by zero gives 0; the run goes on.
    friend CTarnNumber operator/(const CTarnNumber& x, const CTarnNumber& y);
    friend int operator==(const CTarnNumber& x, const CTarnNumber& y);
    friend int operator!=(const CTarnNumber& x, const CTarnNumber& y);
    friend int operator>(const CTarnNumber& x, const CTarnNumber& y);
    friend int operator>=(const CTarnNumber& x, const CTarnNumber& y);
    friend int operator<=(const CTarnNumber& x, const CTarnNumber& y);

private:
    explicit CTarnNumber(const CTarnBCD_EX& value);
    void SetExactly(const CTarnBCD_EX& value);

    CTarnBCD_EX m_Value;
};

}  // namespace wq
