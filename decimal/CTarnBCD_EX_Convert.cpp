// CTarnBCD_EX: construction and assignment from integers, floating point and text, the
// text parser and the cut of a text to 16 digits. Every text lives in a fixed buffer on
// the stack; a text that does not fit gives a defined value, never an overflow.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "decimal/BcdArith.h"
#include "decimal/CTarnBCD_EX.h"
#include "decimal/FixedDoubleText.h"

namespace wq {

namespace {

constexpr int kIntegerTextSize = 24;  // "-" and the 19 digits of a 64-bit integer
constexpr int kAssignTextSize = 32;   // texts assigned by operator=(const char*): 31 characters
constexpr int kDoubleTextSize = 64;   // "%16.15f" of a magnitude below 10^19: 36 characters at most
constexpr int kEditedTextSize = 64;   // the edited text of an assignment

// An exponent written after "E" beyond this is out of range whatever the digits; it is
// held here instead of overflowing the int.
constexpr int kExponentTextLimit = 100000;

// Magnitudes from 10^19 up, NaN and the infinities convert as 0.0: "%16.15f" would need
// more room than the conversion was ever given, and a truncated text would be a wrong
// number rather than none.
constexpr double kDoubleLimit = 1e19;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlankText(const char* text) {
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p != ' ') return false;
    }
    return true;
}

// "%16.15f" of the value with its leading zeros (all but the one before the point) and
// its trailing zeros (all but one after the point) dropped: 0.1 gives 0.1, 100.0 gives
// 100.0.
void DoubleToText(double value, char* out) {
    if (!std::isfinite(value) || std::fabs(value) >= kDoubleLimit) value = 0.0;
    char text[kDoubleTextSize];
    FixedDoubleText(value, text, sizeof text);
    char* body = text + (text[0] == '-' ? 1 : 0);
    size_t leading = 0;
    while (body[leading] == '0' && body[leading + 1] != '.' && body[leading + 1] != '\0') ++leading;
    std::memmove(body, body + leading, std::strlen(body + leading) + 1);
    if (char* point = std::strchr(body, '.')) {
        char* end = point + std::strlen(point) - 1;
        while (end > point + 1 && *end == '0') *end-- = '\0';
    }
    std::snprintf(out, kDoubleTextSize, "%s", text);
}

// The digits of DoubleToText's text as _StringInitEdit cuts them and _ConvertDecimal reads
// them, taken from the printed text directly: the integer digits (FixedDoubleText writes
// no leading zeros, "0" below one) and as many decimals as leave 16 digits in all. The
// zeros DoubleToText drops change no digit kept. False, with nothing written, for an
// integer part of more than 16 digits, whose cut keeps its last digits instead.
bool PackDoubleText(double value, unsigned char* packed) {
    if (!std::isfinite(value) || std::fabs(value) >= kDoubleLimit) value = 0.0;
    char text[kDoubleTextSize];
    FixedDoubleText(value, text, sizeof text);
    const bool negative = text[0] == '-';
    const char* body = text + (negative ? 1 : 0);
    const char* point = std::strchr(body, '.');
    const auto before = static_cast<int>(point - body);
    if (before > kBcdPackedDigits) return false;
    unsigned char work[2 + kBcdPackedDigits] = {kBcdPackedDigits};
    unsigned char* digits = work + 2;
    int taken = 0;
    bool allZero = true;
    for (const char* p = body; taken < kBcdPackedDigits && *p != '\0'; ++p) {
        if (*p == '.') continue;
        digits[taken] = static_cast<unsigned char>(*p - '0');
        allZero = allZero && digits[taken] == 0;
        ++taken;
    }
    packed[0] = 8;
    if (allZero) {
        bcd::SetZero(packed, 0);
        return true;
    }
    work[0] = static_cast<unsigned char>(kBcdPackedDigits | (negative ? kBcdSignBit : 0));
    work[1] = static_cast<unsigned char>(before);
    _Fdnorm(work);
    _Pack(packed, work);
    return true;
}

}  // namespace

CTarnBCD_EX::CTarnBCD_EX(short value) : CTarnBCD_EX(static_cast<long>(value)) {}

CTarnBCD_EX::CTarnBCD_EX(int value) : CTarnBCD_EX(static_cast<long>(value)) {}

CTarnBCD_EX::CTarnBCD_EX(long value) {
    _bcd_init();
    _ZeroClear();
    char text[kIntegerTextSize];
    _NumToStr(value, text, sizeof text);
    _ConvertDecimal(text);
}

CTarnBCD_EX::CTarnBCD_EX(float value) : CTarnBCD_EX(static_cast<double>(value)) {}

CTarnBCD_EX::CTarnBCD_EX(double value) {
    _bcd_init();
    _ZeroClear();
    if (PackDoubleText(value, m_Data)) return;
    char text[kDoubleTextSize];
    DoubleToText(value, text);
    _StringInitEdit(text);
    _ConvertDecimal(text);
}

// A parse abandoned here (a 17th digit other than a zero, a bad exponent) keeps the zero
// set first: a new number has no earlier value to fall back on.
CTarnBCD_EX::CTarnBCD_EX(const char* text) {
    _bcd_init();
    _ZeroClear();
    if (text != nullptr && !IsBlankText(text)) _ConvertDecimal(text);
}

// The source is edited through a copy: the caller's object, and any text it handed out,
// stay as they were.
CTarnBCD_EX& CTarnBCD_EX::operator=(const CTarnBCD_EX& other) {
    CTarnBCD_EX source(other);
    source.m_Mode = other.m_Mode;
    source.m_Width = other.m_Width;
    source.m_IntDigits = other.m_IntDigits;
    source.m_DecDigits = other.m_DecDigits;
    char text[kEditedTextSize];
    std::snprintf(text, sizeof text, "%s", source._GetString(m_Mode, m_Width, m_IntDigits, m_DecDigits, 0));
    _StringInitEdit(text);
    _ConvertDecimal(text);
    return *this;
}

CTarnBCD_EX& CTarnBCD_EX::operator=(short value) { return *this = static_cast<long>(value); }

CTarnBCD_EX& CTarnBCD_EX::operator=(int value) { return *this = static_cast<long>(value); }

CTarnBCD_EX& CTarnBCD_EX::operator=(long value) {
    char text[kIntegerTextSize];
    _NumToStr(value, text, sizeof text);
    _StringInitEdit(text);
    _ConvertDecimal(text);
    return *this;
}

CTarnBCD_EX& CTarnBCD_EX::operator=(float value) { return *this = static_cast<double>(value); }

CTarnBCD_EX& CTarnBCD_EX::operator=(double value) {
    if (!PackDoubleText(value, m_Data)) {
        char text[kDoubleTextSize];
        DoubleToText(value, text);
        _StringInitEdit(text);
        _ConvertDecimal(text);
    }
    char edited[kEditedTextSize];
    std::snprintf(edited, sizeof edited, "%s", _GetString(m_Mode, m_Width, m_IntDigits, m_DecDigits, 0));
    _ConvertDecimal(edited);
    return *this;
}

CTarnBCD_EX& CTarnBCD_EX::operator=(const char* text) {
    if (text == nullptr || strnlen(text, kAssignTextSize) >= kAssignTextSize || IsBlankText(text)) {
        _ZeroClear();
        return *this;
    }
    char cut[kAssignTextSize];
    std::snprintf(cut, sizeof cut, "%s", text);
    _StringInitEdit(cut);
    _ConvertDecimal(cut);
    char edited[kEditedTextSize];
    std::snprintf(edited, sizeof edited, "%s", _GetString(m_Mode, m_Width, m_IntDigits, m_DecDigits, 0));
    _ConvertDecimal(edited);
    return *this;
}

// "-" and the digits; 0 gives the empty text, which parses as zero. The magnitude is
// taken unsigned, so the most negative long converts too.
void CTarnBCD_EX::_NumToStr(long value, char* out, int size) {
    if (out == nullptr || size <= 0) return;
    out[0] = '\0';
    unsigned long magnitude = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    char reversed[kIntegerTextSize];
    int count = 0;
    while (magnitude != 0) {
        reversed[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    const int needed = count + (value < 0 ? 1 : 0) + 1;
    if (count == 0 || needed > size) return;
    int pos = 0;
    if (value < 0) out[pos++] = '-';
    while (count > 0) out[pos++] = reversed[--count];
    out[pos] = '\0';
}

// An optional sign and decimal digits: returns the characters used (0 when there is
// neither sign nor digit; a sign alone counts as 0) and the value, held at
// kExponentTextLimit when larger.
int CTarnBCD_EX::_ChangeValue(const char* text, int* value) {
    if (text == nullptr || value == nullptr) return 0;
    int used = 0;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        used = 1;
    }
    int magnitude = 0;
    while (IsDigit(text[used])) {
        magnitude = magnitude * 10 + (text[used] - '0');
        if (magnitude > kExponentTextLimit) magnitude = kExponentTextLimit;
        if (used < kExponentTextLimit) ++used;
        else break;
    }
    *value = negative ? -magnitude : magnitude;
    return used;
}

// Nothing is written until the whole text has been read: an abandoned parse leaves the
// number as it was, its sign included. Zeros beyond the 16th digit stand for places alone,
// so that 10^20 is a number like any other, while a 17th digit that is not a zero (leading
// zeros count among the 16) is one the type cannot hold and no number is made of the
// others.
void CTarnBCD_EX::_ConvertDecimal(const char* text) {
    const char* p = text != nullptr ? text : "";
    bool negative = false;
    if (*p == '+') {
        ++p;
    } else if (*p == '-') {
        negative = true;
        ++p;
    }
    unsigned char work[2 + kBcdPackedDigits] = {kBcdPackedDigits};
    unsigned char* digits = work + 2;
    int taken = 0;
    int read = 0;
    int exponent = 0;  // places before the point, counted as the digits are read
    bool point = false;
    for (;; ++p) {
        if (IsDigit(*p)) {
            const bool leadingZero = taken == 0 && *p == '0';
            // Every digit read counts, leading zeros included; only zeros past the 16th may
            // follow, as they stand for places alone.
            if (++read > kBcdPackedDigits && *p != '0') return;  // a 17th digit: abandoned
            if (!leadingZero && taken < kBcdPackedDigits) digits[taken++] = static_cast<unsigned char>(*p - '0');
            if (point) {
                if (leadingZero && exponent > -kExponentTextLimit) --exponent;
            } else if (!leadingZero && exponent < kExponentTextLimit) {
                ++exponent;
            }
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (*p == 'E' || *p == 'e') {
        int written = 0;
        if (_ChangeValue(p + 1, &written) == 0) return;  // nothing valid after the E
        exponent += written;
    }
    if (exponent < -128 || exponent > 127) return;
    m_Data[0] = 8;
    if (taken == 0) {
        bcd::SetZero(m_Data, 0);
        return;
    }
    work[0] = static_cast<unsigned char>(kBcdPackedDigits | (negative ? kBcdSignBit : 0));
    work[1] = static_cast<unsigned char>(exponent);
    _Pack(m_Data, work);
}

// Counts characters, not digits: the fraction is cut (never rounded) to what the integer
// part leaves of 16, and dropped with the point when the integer part has 16 characters or
// more. An integer part longer than 16 loses only leading zeros, as many as bring it to
// 16; beyond that it is never cut, since its last digits would make another number: the
// parse takes it whole, or gives up at a 17th digit other than a zero. The leading "-"
// stays.
void CTarnBCD_EX::_StringInitEdit(char* text) {
    if (text == nullptr) return;
    char* body = text + (text[0] == '-' ? 1 : 0);
    size_t length = std::strlen(body);
    size_t zeros = 0;
    while (zeros < length && body[zeros] == '0') ++zeros;
    const char* firstPoint = std::strchr(body, '.');
    const size_t integerLength = firstPoint != nullptr ? static_cast<size_t>(firstPoint - body) : length;
    if (integerLength > kBcdPackedDigits) {
        const size_t drop = std::min(std::min(zeros, integerLength), integerLength - kBcdPackedDigits);
        std::memmove(body, body + drop, length - drop + 1);
        length -= drop;
    }
    const char* point = std::strchr(body, '.');
    const size_t before = point != nullptr ? static_cast<size_t>(point - body) : length;
    const size_t after = point != nullptr ? length - before - 1 : 0;
    if (before >= kBcdPackedDigits) {
        body[before] = '\0';
    } else if (before + after > kBcdPackedDigits) {
        const size_t keep = kBcdPackedDigits - before;
        body[before + 1 + keep] = '\0';
    }
}

}  // namespace wq
