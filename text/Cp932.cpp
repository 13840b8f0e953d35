// CP932 widths, cuts, ordering and conversion over UTF-8 text. Conversion goes through
// glibc's iconv with the encoding "CP932": "SHIFT_JIS" would refuse ～ ∥ － ① ㈱ and the
// other characters Windows programs write.
#include "text/Cp932.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace wq {

namespace {

// One conversion descriptor per thread and direction: iconv_t is not thread-safe, and
// opening one per call would dominate the cost of short texts.
class IconvHandle {
public:
    IconvHandle(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~IconvHandle() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    iconv_t Get() {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: CP932 is not available");
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        return cd_;
    }

private:
    iconv_t cd_;
};

iconv_t ToCp932Handle() {
    thread_local IconvHandle handle("CP932", "UTF-8");
    return handle.Get();
}

iconv_t FromCp932Handle() {
    thread_local IconvHandle handle("UTF-8", "CP932");
    return handle.Get();
}

// Converts in; false on the first input iconv refuses, with failedAt its byte offset.
bool Convert(iconv_t cd, std::string_view in, std::string& out, size_t& failedAt) {
    out.clear();
    std::vector<char> src(in.begin(), in.end());
    char* inPtr = src.data();
    size_t inLeft = src.size();
    char buffer[256];
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        // Taken before anything else runs: the append below may allocate, and an
        // allocation may leave errno set whether or not it succeeds.
        const int error = rc == static_cast<size_t>(-1) ? errno : 0;
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        if (rc == static_cast<size_t>(-1) && error != E2BIG) {
            failedAt = static_cast<size_t>(inPtr - src.data());
            return false;
        }
    }
    return true;
}

bool EncodeOne(char32_t cp, std::string& bytes) {
    size_t failedAt = 0;
    return Convert(ToCp932Handle(), EncodeUtf8(cp), bytes, failedAt);
}

// The CP932 code of every character of the Basic Multilingual Plane, asked of iconv once
// per process: a code below 0x100 is one byte, any other two (lead byte first), 0 marks a
// character CP932 cannot hold. Beyond that plane iconv converts only the tag characters
// U+E0000..U+E007F, to no bytes at all; the table follows it, as the file always has.
class Cp932Table {
public:
    static constexpr uint16_t kNoBytes = 0xFFFF;  // no CP932 code: FF is never a trail byte

    Cp932Table() : codes_(0x10000, 0) {
        for (char32_t cp = 0; cp < 0x80; ++cp) codes_[cp] = static_cast<uint16_t>(cp);
        for (char32_t cp = 0x80; cp < 0x10000; ++cp)
            // U+FFFD stands for damaged UTF-8 as well, which must never pass as a character.
            if ((cp < 0xD800 || cp > 0xDFFF) && cp != 0xFFFD) codes_[cp] = Ask(cp);
        for (char32_t cp = kTagsFirst; cp < kTagsFirst + tags_.size(); ++cp) tags_[cp - kTagsFirst] = Ask(cp);
    }

    // 0 for a character CP932 cannot hold (U+0000 aside, whose code is 0 as well).
    uint16_t Code(char32_t cp) const {
        if (cp < codes_.size()) return codes_[cp];
        return cp >= kTagsFirst && cp - kTagsFirst < tags_.size() ? tags_[cp - kTagsFirst] : 0;
    }

private:
    static constexpr char32_t kTagsFirst = 0xE0000;

    static uint16_t Ask(char32_t cp) {
        std::string bytes;
        if (!EncodeOne(cp, bytes)) return 0;
        if (bytes.empty()) return kNoBytes;
        if (bytes.size() == 1) return static_cast<unsigned char>(bytes[0]);
        if (bytes.size() == 2)
            return static_cast<uint16_t>(static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]));
        return 0;
    }

    std::vector<uint16_t> codes_;
    std::array<uint16_t, 0x80> tags_{};
};

const Cp932Table& TheCp932Table() {
    static const Cp932Table table;
    return table;
}

bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// The bytes a character sorts by: its CP932 code, or 0xFF (a byte CP932 never uses)
// followed by the code point for a character CP932 cannot hold.
std::string SortKey(std::string_view text) {
    std::string key;
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        pos += DecodeUtf8(text, pos, cp);
        if (!AppendCp932(cp, key)) {
            key.push_back('\xFF');
            key.push_back(static_cast<char>((cp >> 16) & 0xFF));
            key.push_back(static_cast<char>((cp >> 8) & 0xFF));
            key.push_back(static_cast<char>(cp & 0xFF));
        }
    }
    return key;
}

}  // namespace

size_t DecodeUtf8(std::string_view text, size_t pos, char32_t& cp) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = byte(pos);
    size_t len = 0;
    char32_t value = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2, value = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, value = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, value = b0 & 0x07, min = 0x10000;
    }
    if (len == 0 || pos + len > text.size()) {
        cp = 0xFFFD;
        return 1;
    }
    for (size_t i = 1; i < len; ++i) {
        unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            cp = 0xFFFD;
            return 1;
        }
        value = (value << 6) | (b & 0x3F);
    }
    if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        cp = 0xFFFD;
        return 1;
    }
    cp = value;
    return len;
}

size_t DamagedUtf8Length(std::string_view text, size_t pos, size_t max) {
    size_t length = 0;
    char32_t cp = 0;
    // Only damage decodes to U+FFFD in a single byte: the character itself takes three.
    while (pos + length < text.size() && length < max && DecodeUtf8(text, pos + length, cp) == 1 && cp == 0xFFFD)
        ++length;
    return length;
}

std::string EncodeUtf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    return out;
}

bool IsHalfWidthKatakana(char32_t cp) { return cp >= 0xFF61 && cp <= 0xFF9F; }

int Cp932CharWidth(char32_t cp) {
    if (cp < 0x80 || IsHalfWidthKatakana(cp)) return 1;
    // iconv writes ¥ and ‾ as the single bytes 5C and 7E, as Japanese Windows shows them.
    if (cp == 0x00A5 || cp == 0x203E) return 1;
    return 2;
}

size_t Cp932Width(std::string_view text) {
    size_t width = 0;
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        pos += DecodeUtf8(text, pos, cp);
        width += static_cast<size_t>(Cp932CharWidth(cp));
    }
    return width;
}

std::string Cp932Cut(std::string_view text, size_t maxBytes) {
    size_t width = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = 0;
        size_t len = DecodeUtf8(text, pos, cp);
        size_t w = static_cast<size_t>(Cp932CharWidth(cp));
        if (width + w > maxBytes) break;
        width += w;
        pos += len;
    }
    return std::string(text.substr(0, pos));
}

std::string Cp932Mid(std::string_view text, size_t start, size_t count) {
    size_t end = count > SIZE_MAX - start ? SIZE_MAX : start + count;
    size_t offset = 0;
    std::string out;
    for (size_t pos = 0; pos < text.size() && offset < end;) {
        char32_t cp = 0;
        size_t len = DecodeUtf8(text, pos, cp);
        size_t w = static_cast<size_t>(Cp932CharWidth(cp));
        if (offset >= start && offset + w <= end) out.append(text.substr(pos, len));
        offset += w;
        pos += len;
    }
    return out;
}

std::string Cp932PadRight(std::string_view text, size_t width) {
    std::string out(text);
    size_t w = Cp932Width(text);
    if (w < width) out.append(width - w, ' ');
    return out;
}

std::string Cp932PadLeft(std::string_view text, size_t width) {
    size_t w = Cp932Width(text);
    std::string out = w < width ? std::string(width - w, ' ') : std::string();
    out += text;
    return out;
}

int Cp932Compare(std::string_view a, std::string_view b) {
    if (IsAscii(a) && IsAscii(b)) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    std::string ka = SortKey(a);
    std::string kb = SortKey(b);
    for (size_t i = 0; i < ka.size() && i < kb.size(); ++i) {
        auto x = static_cast<unsigned char>(ka[i]);
        auto y = static_cast<unsigned char>(kb[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (ka.size() == kb.size()) return 0;
    return ka.size() < kb.size() ? -1 : 1;
}

bool CanEncodeCp932(char32_t cp) { return cp < 0x80 || TheCp932Table().Code(cp) != 0; }

bool AppendCp932(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
        return true;
    }
    const uint16_t code = TheCp932Table().Code(cp);
    if (code == 0) return false;
    if (code == Cp932Table::kNoBytes) return true;
    if (code >= 0x100) out.push_back(static_cast<char>(code >> 8));
    out.push_back(static_cast<char>(code & 0xFF));
    return true;
}

std::optional<char32_t> FindNonCp932Char(std::string_view text) {
    if (IsAscii(text)) return std::nullopt;
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        pos += DecodeUtf8(text, pos, cp);
        if (!CanEncodeCp932(cp)) return cp;
    }
    return std::nullopt;
}

std::string ToCp932(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    // Damaged UTF-8 would otherwise reach iconv, whose refusal names no character.
    if (auto bad = FindNonCp932Char(utf8))
        throw Cp932Error("CP932 cannot hold the character " + DescribeCharacter(*bad), *bad);
    std::string out;
    size_t failedAt = 0;
    if (!Convert(ToCp932Handle(), utf8, out, failedAt)) {
        char32_t cp = 0;
        DecodeUtf8(utf8, failedAt, cp);
        throw Cp932Error("CP932 cannot hold the character " + DescribeCharacter(cp), cp);
    }
    return out;
}

std::string FromCp932(std::string_view cp932) {
    if (IsAscii(cp932)) return std::string(cp932);
    std::string out;
    size_t failedAt = 0;
    if (!Convert(FromCp932Handle(), cp932, out, failedAt)) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(cp932[failedAt]));
        throw Cp932Error("not a CP932 text: byte " + std::string(hex) + " at offset " + std::to_string(failedAt), 0);
    }
    return out;
}

std::string DescribeBytes(std::string_view bytes) {
    std::string out;
    for (const char b : bytes) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(b));
        out += (out.empty() ? "" : " ") + std::string(hex);
    }
    return out;
}

std::string DescribeCharacter(char32_t cp) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
    std::string out = code;
    if (cp >= 0x20 && cp != 0x7F && cp != 0xFFFD) out += " '" + EncodeUtf8(cp) + "'";
    return out;
}

}  // namespace wq
