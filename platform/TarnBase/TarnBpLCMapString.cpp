// Width and kana mapping on code points.
#include "platform/TarnBase/TarnBpLCMapString.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "text/Cp932.h"

namespace wq {

namespace {

// Full-width forms of the half-width katakana block U+FF61..U+FF9F, in order.
constexpr char32_t kHalfKanaToFull[] = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5,
    0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3,
    0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC,
    0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4,
    0x30E6, 0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x309B, 0x309C,
};
// Index i of the table stands for U+FF61 + i: ｶ (U+FF76) is index 21 and gives U+30AB.
constexpr char32_t kHalfKanaFirst = 0xFF61;
constexpr char32_t kVoicedMark = 0xFF9E;
constexpr char32_t kSemiVoicedMark = 0xFF9F;

// Meant for the plain kana of the table. The ranges also span voiced code points such as U+30AC,
// which the table does not hold. ッ (U+30C3) lies inside the first range but has no voiced form.
bool TakesVoicedMark(char32_t c) {
    return (c >= 0x30AB && c <= 0x30C8 && c != 0x30C3) || (c >= 0x30CF && c <= 0x30DB) || c == 0x30A6;
}
bool TakesSemiVoicedMark(char32_t c) { return c >= 0x30CF && c <= 0x30DB; }

// The full-width character of a plain or voiced kana, with the marks it needs.
struct Narrowed {
    char32_t base;
    char32_t mark;  // 0 when none
};

// Built once, on the first call, from the same table Widen reads, so both directions agree. カ adds
// two entries: U+30AB gives U+FF76 alone, U+30AC gives U+FF76 with U+FF9E.
const std::map<char32_t, Narrowed>& FullKanaToHalf() {
    static const std::map<char32_t, Narrowed> table = [] {
        std::map<char32_t, Narrowed> t;
        for (char32_t i = 0; i < std::size(kHalfKanaToFull); ++i) {
            char32_t full = kHalfKanaToFull[i];
            char32_t half = kHalfKanaFirst + i;
            t[full] = {half, 0};
            if (full == 0x30A6) {
                // The voiced form of ウ is not its neighbour: U+30A7 is the small ェ, which has an
                // entry of its own.
                t[0x30F4] = {half, kVoicedMark};  // ヴ
            } else if (TakesVoicedMark(full)) {
                // The voiced and semi-voiced forms follow their base in the block (カ ガ, ハ バ パ).
                t[full + 1] = {half, kVoicedMark};
                if (TakesSemiVoicedMark(full)) t[full + 2] = {half, kSemiVoicedMark};
            }
        }
        return t;
    }();
    return table;
}

std::vector<char32_t> Decode(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        // The loop moves on by the returned byte count, so it relies on DecodeUtf8 taking at least
        // one byte.
        pos += DecodeUtf8(text, pos, cp);
        out.push_back(cp);
    }
    return out;
}

// Looks one character ahead, so a kana and its mark become one character: U+FF76 U+FF9E gives
// U+30AC. The blank has its own branch because the ASCII shift would send it to U+FF00 and not to
// U+3000.
std::vector<char32_t> Widen(const std::vector<char32_t>& in) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < in.size(); ++i) {
        char32_t c = in[i];
        if (c == 0x20) {
            out.push_back(0x3000);
        } else if (c >= 0x21 && c <= 0x7E) {
            out.push_back(c - 0x21 + 0xFF01);
        } else if (c >= kHalfKanaFirst && c <= kSemiVoicedMark) {
            char32_t full = kHalfKanaToFull[c - kHalfKanaFirst];
            // 0 at the end of the text equals neither mark, so a last kana is taken as plain.
            char32_t next = i + 1 < in.size() ? in[i + 1] : 0;
            if (next == kVoicedMark && TakesVoicedMark(full)) {
                out.push_back(full == 0x30A6 ? 0x30F4 : full + 1);
                // The mark is used up; without this step it would come out again as a separate
                // U+309B.
                ++i;
            } else if (next == kSemiVoicedMark && TakesSemiVoicedMark(full)) {
                out.push_back(full + 2);
                ++i;
            } else {
                out.push_back(full);
            }
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// The result can be longer than the input, as ガ becomes ｶ and a mark. Hiragana, kanji and kana
// without a half-width form have no entry and pass unchanged.
std::vector<char32_t> Narrow(const std::vector<char32_t>& in) {
    const auto& kana = FullKanaToHalf();
    std::vector<char32_t> out;
    for (char32_t c : in) {
        if (c == 0x3000) {
            out.push_back(0x20);
        } else if (c >= 0xFF01 && c <= 0xFF5E) {
            out.push_back(c - 0xFF01 + 0x21);
        } else if (auto it = kana.find(c); it != kana.end()) {
            out.push_back(it->second.base);
            if (it->second.mark) out.push_back(it->second.mark);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

void ToKatakana(std::vector<char32_t>& text) {
    for (char32_t& c : text) {
        // Both kana blocks have the same layout 0x60 apart: あ U+3042 becomes ア U+30A2. The
        // iteration marks ゝ and ゞ move by the same distance.
        if ((c >= 0x3041 && c <= 0x3096) || c == 0x309D || c == 0x309E) c += 0x60;
    }
}

void ToHiragana(std::vector<char32_t>& text) {
    // ヴ ヵ ヶ stay katakana: their hiragana forms are not in CP932, and the export
    // refuses what CP932 cannot hold.
    for (char32_t& c : text) {
        // The range ends at ン, so the long vowel mark ー (U+30FC) also stays as it is.
        if ((c >= 0x30A1 && c <= 0x30F3) || c == 0x30FD || c == 0x30FE) c -= 0x60;
    }
}

}  // namespace

std::string TarnBpLCMapString(uint32_t flags, const std::string& text) {
    if ((flags & LCMAP_HALFWIDTH) && (flags & LCMAP_FULLWIDTH))
        throw std::invalid_argument("TarnBpLCMapString: both half and full width asked for");
    if ((flags & LCMAP_HIRAGANA) && (flags & LCMAP_KATAKANA))
        throw std::invalid_argument("TarnBpLCMapString: both hiragana and katakana asked for");

    std::vector<char32_t> chars = Decode(text);
    // Must precede the kana steps, which know only full-width characters: ﾔ becomes ヤ here and can
    // then become や.
    if (flags & LCMAP_FULLWIDTH) chars = Widen(chars);
    if (flags & LCMAP_KATAKANA) ToKatakana(chars);
    if (flags & LCMAP_HIRAGANA) ToHiragana(chars);
    // Half-width kana exist only as katakana, so this follows ToKatakana. With LCMAP_HIRAGANA
    // instead, ア has already become あ and stays full-width.
    if (flags & LCMAP_HALFWIDTH) chars = Narrow(chars);

    std::string out;
    for (char32_t c : chars) out += EncodeUtf8(c);
    return out;
}

}  // namespace wq
