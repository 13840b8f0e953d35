// Fuzz target of the CP932 helper family on any bytes, UTF-8 or not: the width counts
// what the conversion writes, cuts and windows stay within their bytes on character
// boundaries, the order is the order of the converted bytes, and a text either converts
// and comes back as it was or is refused with an error that names the character. The
// characters that the two Unicode mappings of JIS spell differently come back in the
// Windows spelling (〜 as ～), and ¥ and ‾ as the \ and ~ Japanese Windows shows for them.
#include <cstdint>
#include <optional>
#include <string>

#include "text/Cp932.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzCheck.h"

namespace {

using namespace wq;

std::string Hex(const std::string& s) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
        out += ' ';
    }
    return out;
}

int Sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

bool StartsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

// The text as FromCp932 gives it back: the JIS characters written with their Windows
// code points, and the two characters CP932 writes as ASCII bytes as those ASCII
// characters. Nothing else may change.
std::string AsReadBack(const std::string& text) {
    static const struct {
        char32_t written, read;
    } kFolds[] = {{0x00A2, 0xFFE0}, {0x00A3, 0xFFE1}, {0x00A5, 0x005C}, {0x00AC, 0xFFE2}, {0x2014, 0x2015},
                  {0x2016, 0x2225}, {0x203E, 0x007E}, {0x2212, 0xFF0D}, {0x301C, 0xFF5E}};
    std::string out;
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        const size_t len = DecodeUtf8(text, pos, cp);
        for (const auto& fold : kFolds)
            if (cp == fold.written) cp = fold.read;
        out += EncodeUtf8(cp);
        pos += len;
    }
    return out;
}

void CheckWalk(const std::string& text) {
    size_t width = 0;
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        const size_t len = DecodeUtf8(text, pos, cp);
        WQ_FUZZ_CHECK(len >= 1 && pos + len <= text.size(), "DecodeUtf8 moved outside the text");
        WQ_FUZZ_CHECK(cp <= 0x10FFFF, "DecodeUtf8 gave no character");
        if (cp != 0xFFFD || len > 1) WQ_FUZZ_CHECK(EncodeUtf8(cp) == text.substr(pos, len), "EncodeUtf8 of " + Hex(text.substr(pos, len)));
        width += static_cast<size_t>(Cp932CharWidth(cp));
        pos += len;
    }
    WQ_FUZZ_CHECK(Cp932Width(text) == width, "Cp932Width of " + Hex(text));
}

void CheckCutAndWindow(const std::string& text, size_t bytes, size_t start) {
    const std::string cut = Cp932Cut(text, bytes);
    WQ_FUZZ_CHECK(StartsWith(text, cut), "Cp932Cut is no head of " + Hex(text));
    WQ_FUZZ_CHECK(Cp932Width(cut) <= bytes, "Cp932Cut is wider than its bytes");
    if (cut.size() < text.size()) {
        char32_t next = 0;
        DecodeUtf8(text, cut.size(), next);
        WQ_FUZZ_CHECK(Cp932Width(cut) + static_cast<size_t>(Cp932CharWidth(next)) > bytes,
                      "Cp932Cut stopped before a character that fits");
    }
    const std::string mid = Cp932Mid(text, start, bytes);
    WQ_FUZZ_CHECK(Cp932Width(mid) <= bytes, "Cp932Mid is wider than its window");
    WQ_FUZZ_CHECK(mid.empty() || text.find(mid) != std::string::npos || Cp932Width(text) > 0,
                  "Cp932Mid made up text");
    const std::string right = Cp932PadRight(text, bytes);
    const std::string left = Cp932PadLeft(text, bytes);
    const size_t padded = Cp932Width(text) > bytes ? Cp932Width(text) : bytes;
    WQ_FUZZ_CHECK(StartsWith(right, text) && Cp932Width(right) == padded, "Cp932PadRight");
    WQ_FUZZ_CHECK(left.size() >= text.size() && left.compare(left.size() - text.size(), text.size(), text) == 0 &&
                      Cp932Width(left) == padded,
                  "Cp932PadLeft");
}

std::optional<std::string> Converted(const std::string& text) {
    const std::optional<char32_t> bad = FindNonCp932Char(text);
    try {
        std::string bytes = ToCp932(text);
        WQ_FUZZ_CHECK(!bad, "ToCp932 wrote a character FindNonCp932Char refuses: " + Hex(text));
        return bytes;
    } catch (const Cp932Error& e) {
        WQ_FUZZ_CHECK(bad && e.Character() == *bad, "ToCp932 refused another character than FindNonCp932Char: " + Hex(text));
        WQ_FUZZ_CHECK(std::string(e.what()).find(DescribeCharacter(*bad)) != std::string::npos, "the refusal names no character");
        return std::nullopt;
    }
}

void CheckConversion(const std::string& text) {
    const std::optional<std::string> bytes = Converted(text);
    if (bytes) {
        WQ_FUZZ_CHECK(bytes->size() == Cp932Width(text), "Cp932Width differs from the converted size of " + Hex(text));
        const std::string back = FromCp932(*bytes);
        WQ_FUZZ_CHECK(back == AsReadBack(text), "CP932 round trip of " + Hex(text) + "gave " + Hex(back));
    }
    // The same bytes read as CP932: refused, or text that converts back to as many bytes.
    try {
        const std::string read = FromCp932(text);
        const std::optional<std::string> again = Converted(read);
        WQ_FUZZ_CHECK(again && again->size() == text.size(), "CP932 " + Hex(text) + "read as " + Hex(read));
    } catch (const Cp932Error& e) {
        WQ_FUZZ_CHECK(e.Character() == 0, "a refused CP932 text names a character");
    }
}

void CheckOrder(const std::string& a, const std::string& b) {
    const int ab = Cp932Compare(a, b);
    WQ_FUZZ_CHECK(Sign(ab) == -Sign(Cp932Compare(b, a)), "Cp932Compare is not antisymmetric");
    WQ_FUZZ_CHECK(Cp932Compare(a, a) == 0, "Cp932Compare of a text with itself");
    const std::optional<std::string> ka = Converted(a), kb = Converted(b);
    if (ka && kb) {
        const int bytes = Sign(ka->compare(*kb));
        // Texts that convert to the same bytes may still differ (¥ and \).
        if (bytes != 0) WQ_FUZZ_CHECK(Sign(ab) == bytes, "Cp932Compare differs from the order of the CP932 bytes");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzBytes in(data, size);
    const size_t bytes = in.Byte() % 80;
    const size_t start = in.Byte() % 80;
    const std::string a = in.Text();
    const std::string b = in.Rest();
    for (const std::string* t : {&a, &b}) {
        CheckWalk(*t);
        CheckCutAndWindow(*t, bytes, start);
        CheckConversion(*t);
    }
    CheckOrder(a, b);
    DescribeCharacter(a.empty() ? 0 : static_cast<char32_t>(static_cast<unsigned char>(a[0])) << 8 | static_cast<unsigned char>(b.empty() ? 0 : b[0]));
    return 0;
}
