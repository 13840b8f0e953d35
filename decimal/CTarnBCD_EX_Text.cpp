// CTarnBCD_EX: the edited text. The plain digits are edited step by step (digit fitting,
// commas, sign, full-width, position) in a work buffer on the stack; the result goes to
// the 64-byte m_Text only when it fits in 63 bytes, and is the empty text otherwise.
// Texts are CP932 bytes.
#include <cstring>

#include "decimal/BcdFullWidth.h"
#include "decimal/CTarnBCD_EX.h"

namespace wq {

namespace {

// Room for the plain text of any exponent (128 characters) with its commas, sign and
// zero fill; a step that needs more fails and the text comes out empty.
constexpr int kWorkTextSize = 256;
constexpr int kTextSize = 64;  // m_Text
constexpr int kShortMax = 32767;
constexpr char kTriangle[] = "\x81\xA2";  // "△" in CP932

// Appends to a bounded buffer; remembers when something did not fit.
class BoundedText {
public:
    BoundedText(char* buffer, int size) : buffer_(buffer), size_(size) {}

    void Put(char c) {
        if (length_ + 1 < size_) {
            buffer_[length_++] = c;
        } else {
            ok_ = false;
        }
    }
    void Put(const char* text, size_t count) {
        for (size_t i = 0; i < count && ok_; ++i) Put(text[i]);
    }
    void Put(const char* text) { Put(text, std::strlen(text)); }
    void Repeat(char c, int count) {
        for (int i = 0; i < count && ok_; ++i) Put(c);
    }
    // Terminates the text; false (and the empty text) when something did not fit.
    bool Finish() {
        if (size_ <= 0) return false;
        buffer_[ok_ ? length_ : 0] = '\0';
        return ok_;
    }

private:
    char* buffer_;
    int size_;
    int length_ = 0;
    bool ok_ = true;
};

// Runs one editing step into a scratch buffer and copies the result back over the text.
template <class Step>
bool EditInPlace(char* text, int size, Step step) {
    if (text == nullptr || size <= 0) return false;
    char scratch[kWorkTextSize];
    BoundedText out(scratch, size < kWorkTextSize ? size : kWorkTextSize);
    step(static_cast<const char*>(text), out);
    const bool ok = out.Finish();
    std::memcpy(text, scratch, std::strlen(scratch) + 1);
    return ok;
}

struct SplitText {
    bool negative;
    const char* integer;
    size_t integerLength;
    const char* fraction;  // digits after the point, without it
    size_t fractionLength;
};

SplitText Split(const char* text) {
    SplitText s{};
    s.negative = text[0] == '-';
    s.integer = text + (s.negative ? 1 : 0);
    const char* point = std::strchr(s.integer, '.');
    s.integerLength = point != nullptr ? static_cast<size_t>(point - s.integer) : std::strlen(s.integer);
    s.fraction = point != nullptr ? point + 1 : s.integer + s.integerLength;
    s.fractionLength = std::strlen(s.fraction);
    return s;
}

void StoreText(char* target, const char* work, bool ok) {
    const size_t length = ok ? std::strlen(work) : 0;
    if (length < static_cast<size_t>(kTextSize)) {
        std::memcpy(target, work, length);
        target[length] = '\0';
    } else {
        target[0] = '\0';
    }
}

short PictureCount(int count) { return static_cast<short>(count > kShortMax ? kShortMax : count); }

}  // namespace

const char* CTarnBCD_EX::GetString(short flags, short width, short intDigits, short decDigits, short places) {
    if (width == -1) width = m_Width;
    if (intDigits == -1) intDigits = m_IntDigits;
    if (decDigits == -1) decDigits = m_DecDigits;
    unsigned char saved[kBcdPackedSize];
    std::memcpy(saved, m_Data, sizeof saved);
    _RoundCalc(flags, decDigits, places);
    char work[kWorkTextSize];
    bool ok = _ConvertChar(work, sizeof work);
    if (ok && !(intDigits == -1 && decDigits == -1)) {
        ok = _StringEditSupplement(work, sizeof work, flags, intDigits, decDigits);
    }
    if (ok && (flags & BCDMODE_COMMA)) ok = _StringEditComma(work, sizeof work);
    if (ok) ok = _StringEditAddSign(work, sizeof work, flags);
    if (ok && (flags & BCDMODE_HANTOZEN)) ok = _StringEditHanToZen(work, sizeof work);
    if (ok && width != -1) ok = _StringEditPosition(work, sizeof work, flags, width);
    std::memcpy(m_Data, saved, sizeof saved);
    StoreText(m_Text, work, ok);
    return m_Text;
}

// "9" and "Z" are digit positions ("9" zero-fills the integer part before the point, the
// decimals after it); the width is the number of digit positions only, so a point,
// commas or signs can make the text longer than the field, which then stays unpadded.
const char* CTarnBCD_EX::GetString(const char* picture) {
    short flags = BCDMODE_RIGHT;
    int integerPositions = 0;
    int decimalPositions = 0;
    bool point = false;
    for (const char* p = picture != nullptr ? picture : ""; *p != '\0'; ++p) {
        switch (*p) {
            case '9':
                flags = static_cast<short>(flags | (point ? BCDMODE_ZERODEC : BCDMODE_ZEROINT));
                [[fallthrough]];
            case 'Z':
                if (point) {
                    if (decimalPositions < kShortMax) ++decimalPositions;
                } else if (integerPositions < kShortMax) {
                    ++integerPositions;
                }
                break;
            case '.':
                point = true;
                break;
            case ',':
                flags = static_cast<short>(flags | BCDMODE_COMMA);
                break;
            case '+':
                flags = static_cast<short>(flags | BCDMODE_POSSIGN);
                break;
            case '-':
                flags = static_cast<short>(flags | BCDMODE_MINUS);
                break;
            case '\\':
                flags = static_cast<short>(flags | BCDMODE_YEN);
                break;
            default:
                break;
        }
    }
    return GetString(flags, PictureCount(integerPositions + decimalPositions), PictureCount(integerPositions),
                     PictureCount(decimalPositions), 0);
}

// The text an assignment parses back: rounding, plain digits and digit fitting, without
// commas, sign editing, full-width or position.
const char* CTarnBCD_EX::_GetString(short flags, short /*width*/, short intDigits, short decDigits, short places) {
    unsigned char saved[kBcdPackedSize];
    std::memcpy(saved, m_Data, sizeof saved);
    _RoundCalc(flags, decDigits, places);
    char work[kWorkTextSize];
    bool ok = _ConvertChar(work, sizeof work);
    if (ok && !(intDigits == -1 && decDigits == -1)) {
        ok = _StringEditSupplement(work, sizeof work, flags, intDigits, decDigits);
    }
    std::memcpy(m_Data, saved, sizeof saved);
    StoreText(m_Text, work, ok);
    return m_Text;
}

// "-" for a negative number (a negative zero too), the integer digits without leading
// zeros ("0" when there are none), the point and the fraction without trailing zeros.
// An exponent of -64 or less gives the empty text.
bool CTarnBCD_EX::_ConvertChar(char* out, int size) const {
    if (out == nullptr || size <= 0) return false;
    const int exponent = _Fdgexp();
    if (exponent <= -64) {
        out[0] = '\0';
        return true;
    }
    unsigned char digits[kBcdPackedDigits];
    for (int i = 0; i < kBcdPackedDigits; ++i) {
        const unsigned char byte = m_Data[2 + i / 2];
        digits[i] = (i % 2 == 0) ? (byte >> 4) : (byte & 0x0F);
    }
    BoundedText text(out, size);
    if (_sign()) text.Put('-');
    bool written = false;
    const int integerDigits = exponent < 0 ? 0 : (exponent < kBcdPackedDigits ? exponent : kBcdPackedDigits);
    for (int i = 0; i < integerDigits; ++i) {
        if (!written && digits[i] == 0) continue;
        text.Put(static_cast<char>('0' + digits[i]));
        written = true;
    }
    if (written && exponent > kBcdPackedDigits) text.Repeat('0', exponent - kBcdPackedDigits);
    if (!written) text.Put('0');
    if (exponent < kBcdPackedDigits) {
        text.Put('.');
        if (exponent < 0) text.Repeat('0', -exponent);
        for (int i = integerDigits; i < kBcdPackedDigits; ++i) text.Put(static_cast<char>('0' + digits[i]));
    }
    if (!text.Finish()) return false;
    if (char* point = std::strchr(out, '.')) {
        char* end = point + std::strlen(point);
        while (end > point && end[-1] == '0') --end;
        if (end == point + 1) --end;
        *end = '\0';
    }
    return true;
}

// Fits the plain text to intDigits integer digits (the last ones kept, or zero-filled
// with BCDMODE_ZEROINT) and decDigits decimals (cut, never rounded, or zero-filled with
// BCDMODE_ZERODEC). -1 leaves that part as it is; decimals below -1 count as 0.
bool CTarnBCD_EX::_StringEditSupplement(char* text, int size, short flags, short intDigits, short decDigits) {
    return EditInPlace(text, size, [&](const char* in, BoundedText& out) {
        const SplitText s = Split(in);
        if (s.negative) out.Put('-');
        const int limit = intDigits < 0 ? -1 : intDigits;
        const int length = static_cast<int>(s.integerLength);
        if (limit >= 0 && length > limit) {
            out.Put(s.integer + (length - limit), static_cast<size_t>(limit));
        } else {
            if ((flags & BCDMODE_ZEROINT) && limit >= 0) out.Repeat('0', limit - length);
            out.Put(s.integer, s.integerLength);
        }
        const int decimals = decDigits < -1 ? 0 : decDigits;
        const bool hasFraction = s.fractionLength > 0;
        if ((hasFraction && decimals != 0) || (!hasFraction && decimals > 0 && (flags & BCDMODE_ZERODEC))) {
            out.Put('.');
        }
        const int fractionLength = static_cast<int>(s.fractionLength);
        if (decimals == -1) {
            out.Put(s.fraction, s.fractionLength);
        } else if (fractionLength > decimals) {
            out.Put(s.fraction, static_cast<size_t>(decimals));
        } else {
            out.Put(s.fraction, s.fractionLength);
            if (flags & BCDMODE_ZERODEC) out.Repeat('0', decimals - fractionLength);
        }
    });
}

// "," after the leading n mod 3 digits and after every further group of three but the
// last: 1234567.5 gives 1,234,567.5.
bool CTarnBCD_EX::_StringEditComma(char* text, int size) {
    return EditInPlace(text, size, [](const char* in, BoundedText& out) {
        const SplitText s = Split(in);
        if (s.negative) out.Put('-');
        const size_t n = s.integerLength;
        for (size_t i = 0; i < n; ++i) {
            out.Put(s.integer[i]);
            const size_t left = n - i - 1;
            if (n > 3 && left > 0 && left % 3 == 0) out.Put(',');
        }
        out.Put(s.integer + n);
    });
}

// The sign prefix: "-" or "△" for a text that starts with "-" (a negative zero
// included), "+" for a non-zero positive value with BCDMODE_POSSIGN, nothing with
// BCDMODE_NOSIGN; then "\" with BCDMODE_YEN.
bool CTarnBCD_EX::_StringEditAddSign(char* text, int size, short flags) {
    return EditInPlace(text, size, [&](const char* in, BoundedText& out) {
        const bool negative = in[0] == '-';
        const char* body = in + (negative ? 1 : 0);
        bool zero = true;
        for (const char* p = body; *p != '\0'; ++p) zero = zero && !(*p >= '1' && *p <= '9');
        if (!(flags & BCDMODE_NOSIGN)) {
            if (negative) {
                out.Put((flags & BCDMODE_TRIANGLE) ? kTriangle : "-");
            } else if (!zero && (flags & BCDMODE_POSSIGN)) {
                out.Put('+');
            }
        }
        if (flags & BCDMODE_YEN) out.Put('\\');
        out.Put(body);
    });
}

// Every character to its double-byte CP932 form (a leading "△" already is one); a
// character without one is dropped. The conversion works in the caller's stack frame.
bool CTarnBCD_EX::_StringEditHanToZen(char* text, int size) {
    return EditInPlace(text, size, [](const char* in, BoundedText& out) {
        const char* p = in;
        if (std::strncmp(p, kTriangle, 2) == 0) {
            out.Put(kTriangle);
            p += 2;
        }
        for (; *p != '\0'; ++p) {
            const unsigned short wide = bcd::FullWidthCp932(static_cast<unsigned char>(*p));
            if (wide == 0) continue;
            out.Put(static_cast<char>(wide >> 8));
            out.Put(static_cast<char>(wide & 0xFF));
        }
    });
}

// Pads to a field of width bytes (twice as many with BCDMODE_HANTOZEN): left, right or
// centred, tested in that order. A field of 64 bytes or more, a negative width, a text
// longer than the field or no position flag leave the text as it is.
bool CTarnBCD_EX::_StringEditPosition(char* text, int size, short flags, short width) {
    if (text == nullptr) return false;
    if (width < 0) return true;
    const int field = (flags & BCDMODE_HANTOZEN) ? 2 * width : width;
    const int length = static_cast<int>(std::strlen(text));
    if (field >= kTextSize || length > field) return true;
    if (!(flags & (BCDMODE_LEFT | BCDMODE_RIGHT | BCDMODE_CENTER))) return true;
    return EditInPlace(text, size, [&](const char* in, BoundedText& out) {
        int before = 0;
        if (flags & BCDMODE_LEFT) {
            before = 0;
        } else if (flags & BCDMODE_RIGHT) {
            before = field - length;
        } else {
            before = (field - length) / 2;
        }
        out.Repeat(' ', before);
        out.Put(in);
        out.Repeat(' ', field - length - before);
    });
}

}  // namespace wq
