// Encoding of the platform's encoded text columns.
#include "platform/TarnBase/TarnBpStringEncode16.h"

#include <cstdint>

namespace wq {
namespace {

// Decodes one UTF-8 character at i; an invalid sequence gives U+FFFD and consumes one byte.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    // The shifts and comparisons below need values from 0 to 255, while a plain char may be
    // negative.
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    // The top bits of the first byte give the length: 0xE5 >> 4 is 14, so three bytes. 0 marks a
    // byte that cannot start a character, such as a continuation byte.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < len; ++k) {
        // Only the first byte is given up, so the byte that broke the sequence is read again: E5
        // 41 42 gives U+FFFD, A, B.
        if ((b(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Smallest code point allowed for each length. C1 81 decodes to 0x41, below 0x80, and is
    // refused as too long a form. By then i has passed the whole sequence, so it gives a single
    // U+FFFD.
    static const char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    i += len;
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

void AppendUnit(std::string& out, uint16_t unit) {
    static const char kHex[] = "0123456789ABCDEF";
    out += 'U';
    // Highest digit first and always four digits, so 0x41 gives U0041. The decoder relies on this
    // fixed length to step by five.
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

// Does not check cp. The decoder joins or refuses surrogates before it calls this.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string TarnBpStringEncode16(std::string_view utf8) {
    std::string out;
    // An upper bound: no UTF-8 sequence gives more UTF-16 units than it has bytes.
    out.reserve(utf8.size() * 5);
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = NextCodePoint(utf8, i);
        if (cp >= 0x10000) {
            // 𠮷 (U+20BB7) leaves 0x10BB7: the upper ten bits 0x42 give UD842, the lower ten 0x3B7
            // give UDFB7.
            cp -= 0x10000;
            AppendUnit(out, static_cast<uint16_t>(0xD800 | (cp >> 10)));
            AppendUnit(out, static_cast<uint16_t>(0xDC00 | (cp & 0x3FF)));
        } else {
            AppendUnit(out, static_cast<uint16_t>(cp));
        }
    }
    return out;
}

bool TarnBpStringDecode16(std::string_view encoded, std::string& utf8) {
    // Filled again only on success, so each false return leaves it empty. encoded must not view
    // this same string, which is cleared before it is read.
    utf8.clear();
    if (encoded.size() % 5 != 0) return false;
    std::string out;
    // The high surrogate waiting for its low half; 0 means none, as 0 is no surrogate.
    char32_t high = 0;
    for (size_t i = 0; i < encoded.size(); i += 5) {
        if (encoded[i] != 'U') return false;
        uint32_t unit = 0;
        for (size_t k = 1; k <= 4; ++k) {
            char c = encoded[i + k];
            // Lower-case digits are refused, since the encoder writes only upper case.
            int v = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (v < 0) return false;
            unit = unit * 16 + static_cast<uint32_t>(v);
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (high) return false;
            high = unit;
            continue;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            if (!high) return false;
            AppendUtf8(out, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
            high = 0;
            continue;
        }
        if (high) return false;
        AppendUtf8(out, unit);
    }
    // The text ended on a high half with no partner, as in UD800.
    if (high) return false;
    utf8 = std::move(out);
    return true;
}

}  // namespace wq
