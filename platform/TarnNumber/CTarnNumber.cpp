// CTarnNumber over TarnBCD_EX. Values are copied as their packed bytes, so copies and
// assignments never pass through the library's editing assignment; texts are trimmed on
// the way in and converted from CP932 to UTF-8 on the way out.
#include "platform/TarnNumber/CTarnNumber.h"

#include <string_view>

#include "text/Cp932.h"

namespace wq {

namespace {

constexpr std::string_view kFullWidthBlank = "\xE3\x80\x80";  // U+3000 in UTF-8

// User input such as a business-use ratio often carries blanks around the digits; the
// library would read a leading blank as the end of the number and give 0.
std::string Trimmed(std::string_view text) {
    for (;;) {
        if (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' || text.front() == '\n')) {
            text.remove_prefix(1);
        } else if (text.substr(0, kFullWidthBlank.size()) == kFullWidthBlank) {
            text.remove_prefix(kFullWidthBlank.size());
        } else {
            break;
        }
    }
    for (;;) {
        if (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
            text.remove_suffix(1);
        } else if (text.size() >= kFullWidthBlank.size() &&
                   text.substr(text.size() - kFullWidthBlank.size()) == kFullWidthBlank) {
            text.remove_suffix(kFullWidthBlank.size());
        } else {
            break;
        }
    }
    return std::string(text);
}

CTarnBCD_EX Parsed(const char* text) {
    return CTarnBCD_EX(Trimmed(text != nullptr ? std::string_view(text) : std::string_view()).c_str());
}

bool HasNonZeroDigit(const char* text) {
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p >= '1' && *p <= '9') return true;
    }
    return false;
}

std::string ToUtf8(const std::string& cp932) {
    for (unsigned char c : cp932) {
        if (c >= 0x80) return FromCp932(cp932);
    }
    return cp932;
}

}  // namespace

CTarnNumber::CTarnNumber() = default;

CTarnNumber::CTarnNumber(int value) : m_Value(value) {}

CTarnNumber::CTarnNumber(double value) : m_Value(value) {}

CTarnNumber::CTarnNumber(const char* text) : m_Value(Parsed(text)) {}

CTarnNumber::CTarnNumber(const std::string& text) : m_Value(Parsed(text.c_str())) {}

CTarnNumber::CTarnNumber(const CTarnNumber& other) : m_Value(other.m_Value) {}

CTarnNumber::CTarnNumber(const CTarnBCD_EX& value) : m_Value(value) {}

CTarnNumber::~CTarnNumber() = default;

CTarnNumber& CTarnNumber::operator=(const CTarnNumber& other) {
    SetExactly(other.m_Value);
    return *this;
}

CTarnNumber& CTarnNumber::operator=(double value) {
    SetExactly(CTarnBCD_EX(value));
    return *this;
}

CTarnNumber& CTarnNumber::operator=(const char* text) {
    SetExactly(Parsed(text));
    return *this;
}

CTarnNumber& CTarnNumber::operator=(const std::string& text) {
    SetExactly(Parsed(text.c_str()));
    return *this;
}

void CTarnNumber::SetExactly(const CTarnBCD_EX& value) {
    char raw[kBcdPackedSize];
    value.GetRawData(raw);
    m_Value.PutRawData(raw);
}

// The library prints a negative value that rounds or cuts to zero as "-0", and atof of
// that is -0.0, which later prints as "-0" in the export. The digits are edited once
// without any sign to see whether anything but zeros remains; if not, the text is made
// without a sign, so the yen sign, the width and the full-width form stay as asked. An
// edited text in ASCII digits that shows a digit other than 0 has the probe's digits
// (signs, commas and blanks are all the edit adds), so it stands without the probe.
std::string CTarnNumber::GetString(short flags, short width, short intDigits, short decDigits,
                                   short intPlaces) const {
    constexpr short kDigitFlags =
        BCDMODE_FLOOR | BCDMODE_ROUNDUP | BCDMODE_ROUNDHALF | BCDMODE_ZEROINT | BCDMODE_ZERODEC;
    if (!(flags & BCDMODE_HANTOZEN)) {
        CTarnBCD_EX edited(m_Value);
        const char* text = edited.GetString(flags, width, intDigits, decDigits, intPlaces);
        if (HasNonZeroDigit(text)) return ToUtf8(text);
    }
    CTarnBCD_EX probe(m_Value);
    const short digitsOnly = static_cast<short>((flags & kDigitFlags) | BCDMODE_NOSIGN);
    const bool zero = !HasNonZeroDigit(probe.GetString(digitsOnly, -1, intDigits, decDigits, intPlaces));
    CTarnBCD_EX edited(m_Value);
    const short used = zero ? static_cast<short>(flags | BCDMODE_NOSIGN) : flags;
    return ToUtf8(edited.GetString(used, width, intDigits, decDigits, intPlaces));
}

void CTarnNumber::GetRawData(char* out) const { m_Value.GetRawData(out); }

CTarnNumber operator+(const CTarnNumber& x, const CTarnNumber& y) { return CTarnNumber(x.m_Value + y.m_Value); }
CTarnNumber operator-(const CTarnNumber& x, const CTarnNumber& y) { return CTarnNumber(x.m_Value - y.m_Value); }
CTarnNumber operator*(const CTarnNumber& x, const CTarnNumber& y) { return CTarnNumber(x.m_Value * y.m_Value); }
CTarnNumber operator/(const CTarnNumber& x, const CTarnNumber& y) { return CTarnNumber(x.m_Value / y.m_Value); }

int operator==(const CTarnNumber& x, const CTarnNumber& y) { return x.m_Value == y.m_Value; }
int operator!=(const CTarnNumber& x, const CTarnNumber& y) { return x.m_Value != y.m_Value; }
int operator>(const CTarnNumber& x, const CTarnNumber& y) { return x.m_Value > y.m_Value; }
int operator>=(const CTarnNumber& x, const CTarnNumber& y) { return x.m_Value >= y.m_Value; }
int operator<=(const CTarnNumber& x, const CTarnNumber& y) { return x.m_Value <= y.m_Value; }

}  // namespace wq
