// Text and number helpers over CP932 byte positions.
#include "core/CWQUty.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/SettingsRounding.h"
#include "text/Cp932.h"
#include "text/TrimRight.h"
#include "text/WqFormat.h"
#include "platform/TarnNumber/CTarnNumber.h"

namespace wq {

namespace {

const char kTextTooWide[] = "データの指定が不正です。";
const char kBadAdjust[] = "[AJUST_TYPE] の指定が不正です。";
const char kLengthError[] = "LENGTH ERROR [%d]";

// Where half-width forms replace the characters an imported item may not contain.
const char kHalfWidthComma[] = "､";       // U+FF64, byte A4 in CP932
// One byte wide like the quote it replaces, so the item keeps its CP932 width.
const char kHalfWidthVoicedMark[] = "ﾞ";  // U+FF9E, byte DE in CP932

constexpr short kPlainText = 0x108;  // every digit, no rounding
constexpr short kTruncate = 0x100;

// The flag of a rounding kind, 0 for a number that names none.
int32_t FlagOfKind(int32_t kind) {
    // No valid kind maps to 0, so callers can use the result directly as the test for a known
    // kind.
    switch (kind) {
        case 1: return 0x100;
        case 2: return 0x200;
        case 3: return 0x400;
        default: return 0;
    }
}

std::string Plain(const CTarnNumber& n) { return n.GetString(kPlainText, -1, -1, -1, 0); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

// Counts the digits at the end only: "A1B23" gives 2. Bytes of multi-byte UTF-8 characters are
// never in '0' to '9', so they end the run.
size_t TrailingDigits(const std::string& code) {
    size_t n = 0;
    while (n < code.size() && IsDigit(code[code.size() - 1 - n])) ++n;
    return n;
}

// Every character must be ASCII and pass test, or be half-width katakana when kana is set.
template <class Test>
int EveryCharacter(const std::string& text, bool kana, Test test) {
    // An empty text never enters the loop and passes, so every Is...String check returns 1 for "".
    // Callers that need a value must test for empty themselves.
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        pos += DecodeUtf8(text, pos, cp);
        // ASCII is judged by test alone, even with kana set; other characters can pass only as
        // half-width katakana, so full-width digits and letters fail.
        if (cp < 0x80 ? !test(static_cast<char>(cp)) : !(kana && IsHalfWidthKatakana(cp))) return 0;
    }
    return 1;
}

// Works byte by byte, which holds for UTF-8 as long as from is ASCII: such a byte never occurs
// inside a multi-byte character.
std::string ReplaceAll(const std::string& text, char from, const std::string& to) {
    std::string out;
    for (char c : text) {
        if (c == from) {
            out += to;
        } else {
            out += c;
        }
    }
    return out;
}

std::string Printf(const char* format, double value) {
    // The first call only measures. The second writes, with one byte more for the terminator,
    // which lands on the string's own.
    int n = std::snprintf(nullptr, 0, format, value);
    std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
    std::snprintf(out.data(), out.size() + 1, format, value);
    return out;
}

// Remainder of a by b with a truncated quotient; both non-negative, b not zero.
CTarnNumber Remainder(const CTarnNumber& a, const CTarnNumber& b) {
    // With 17 and 5 the quotient 3.4 is cut to 3, leaving 17 - 3 * 5 = 2. A rounded-up quotient
    // would make the remainder negative.
    CTarnNumber quotient((a / b).GetString(kTruncate, -1, -1, 0, 0).c_str());
    return a - quotient * b;
}

CTarnNumber Abs(const CTarnNumber& n) { return CTarnNumber(0) > n ? CTarnNumber(0) - n : n; }

}  // namespace

CWQUty::CWQUty() : flagOn_("1"), flagOff_("0") {}

int32_t CWQUty::ChangeBcdMode(int32_t kind) {
    WQ_TRY {
        if (const int32_t flag = FlagOfKind(kind)) return flag;
        throw CreateException(kBadRoundingKind);
    }
    WQ_CATCH("ChangeBcdMode()");
}

// Same mapping as the other overload; only the error text differs, naming the settings column the
// bad kind came from.
int32_t CWQUty::ChangeBcdMode(int32_t kind, const char* settingsColumn) {
    WQ_TRY {
        if (const int32_t flag = FlagOfKind(kind)) return flag;
        throw CreateException(BadSettingsRoundingKind(settingsColumn));
    }
    WQ_CATCH("ChangeBcdMode()");
}

// pos counts CP932 bytes while the text is UTF-8, so the right part starts at head.size(), not at
// pos. For "あいう" and pos 2 the head is "あ", three UTF-8 bytes, and the rest is "いう". The two parts
// always join back to the whole text; a negative pos counts as 0.
std::string CWQUty::CutString(const std::string& text, int32_t pos, int32_t left) {
    size_t at = pos < 0 ? 0 : static_cast<size_t>(pos);
    if (at >= Cp932Width(text)) return left ? text : std::string();
    std::string head = Cp932Cut(text, at);
    return left ? head : text.substr(head.size());
}

// Only an empty code is replaced. The length is held to 0 through 4, so 6 still gives "0000".
std::string CWQUty::MakeZeroCode(const std::string& code, int32_t length) {
    if (!code.empty()) return code;
    return std::string(static_cast<size_t>(length < 0 ? 0 : (length > 4 ? 4 : length)), '0');
}

// start is zero-based and, like count, in CP932 bytes. For "あい" and start 1, the cut before the
// start is 0 wide instead of 1, so the start moves to 2, where "い" begins.
std::string CWQUty::MidEX(const std::string& text, int32_t start, int32_t count) {
    size_t from = start < 0 ? 0 : static_cast<size_t>(start);
    if (from >= Cp932Width(text) || count <= 0) return "";
    // A start on the second byte of a character moves on to the next character.
    if (Cp932Width(Cp932Cut(text, from)) != from) ++from;
    return Cp932Mid(text, from, static_cast<size_t>(count));
}

std::string CWQUty::AddSpace(const std::string& text, int32_t width, int32_t adjust) {
    // Text wider than the field is refused, not cut. A negative width is tested first because the
    // cast to size_t would turn it into a huge number.
    WQ_TRY {
        size_t w = Cp932Width(text);
        if (width < 0 || w > static_cast<size_t>(width)) throw CreateException(kTextTooWide);
        size_t pad = static_cast<size_t>(width) - w;
        switch (adjust) {
            case 0: return text + std::string(pad, ' ');
            case 1: return std::string(pad, ' ') + text;
            // An odd blank goes to the right: 5 blanks become 2 before and 3 after.
            case 2: return std::string(pad / 2, ' ') + text + std::string(pad - pad / 2, ' ');
            default: throw CreateException(kBadAdjust);
        }
    }
    WQ_CATCH("AddSpace()");
}

std::string CWQUty::AddNumber(const std::string& code) {
    size_t n = TrailingDigits(code);
    if (n == 0) return "";
    // Counted in the text itself, so a run of any length steps without overflow.
    std::string out = code;
    // Carries from right to left within the digit run: "A199" becomes "A209" only if the carry
    // stopped early, but here both nines turn to 0 and the 1 to 2, giving "A200". The test
    // compares i before lowering it, so the loop also ends properly when the whole text is digits.
    for (size_t i = code.size(); i-- > code.size() - n;) {
        if (out[i] != '9') {
            ++out[i];
            return out;
        }
        out[i] = '0';
    }
    // The run never grows and the carry never enters the letters before it, so "A99" gives "" as
    // well.
    return "";  // 99 would become 100
}

std::string CWQUty::SubNumber(const std::string& code) {
    size_t n = TrailingDigits(code);
    if (n == 0) return "";
    std::string out = code;
    // Borrows the way AddNumber carries: in "A200" both zeros become 9 and the 2 becomes 1, giving
    // "A199".
    for (size_t i = code.size(); i-- > code.size() - n;) {
        if (out[i] != '0') {
            --out[i];
            return out;
        }
        out[i] = '9';
    }
    return "";  // 00 would go below zero
}

// Takes a fixed-length field: the text ends at the first NUL if there is one, then at length CP932
// bytes. Trimming comes last so that blanks left at the end by the cut go too.
std::string CWQUty::CharToCString(const std::string& data, int32_t length) {
    WQ_TRY {
        if (length < 1 || length > 256) throw CreateException(Format(kLengthError, length));
        std::string text = Cp932Cut(data.substr(0, data.find('\0')), static_cast<size_t>(length));
        return TrimRightBlanks(text);
    }
    WQ_CATCH("CharToCString()");
}

// width is a minimum, so longer numbers are not cut. 7 in width 3 gives "007" with zeroFill 1 and
// "  7" otherwise; a negative width becomes printf's minus flag and aligns to the left.
std::string CWQUty::IntToCString(int32_t value, int32_t width, int32_t zeroFill, int32_t showZero) {
    if (value == 0 && showZero == 0) return "";
    if (width == 0) return std::to_string(value);
    std::string format = zeroFill == 1 ? "%0" + std::to_string(width) + "d" : "%" + std::to_string(width) + "d";
    int n = std::snprintf(nullptr, 0, format.c_str(), value);
    std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
    std::snprintf(out.data(), out.size() + 1, format.c_str(), value);
    return out;
}

// Only an exact zero is blanked: 0.4 with showZero 0 still prints as "0".
std::string CWQUty::DoubleToCString(double value, int32_t showZero) {
    if (value == 0 && showZero == 0) return "";
    return Printf("%.0f", value);
}

// Pads with zeros to at least 13 characters, a minus sign included: 1234 gives "0000000001234".
std::string CWQUty::KingakuToCString(double value, int32_t showZero) {
    if (value == 0 && showZero == 0) return "";
    return Printf("%013.0f", value);
}

// Any number other than 1 gives the off string.
std::string CWQUty::GetFlagString(int32_t flag) { return flag == 1 ? flagOn_ : flagOff_; }

std::string CWQUty::CalcGcd(const std::string& a, const std::string& b) {
    CTarnNumber x(a.c_str());
    CTarnNumber y(b.c_str());
    CTarnNumber zero(0);
    if (x == zero || y == zero) return "0";
    // Euclid's remainder steps give what subtracting the smaller from the greater gives,
    // without a step per unit of the quotient; signs are dropped, where subtracting never
    // ended.
    x = Abs(x);
    // Remainder needs non-negative operands, so both signs must be gone before the loop.
    y = Abs(y);
    // For 12 and 18 the pair goes (12, 18), (18, 12), (12, 6), (6, 0), giving 6. The first step
    // merely swaps when the smaller number comes first.
    while (y != zero) {
        CTarnNumber r = Remainder(x, y);
        x = y;
        y = r;
    }
    return Plain(x);
}

// Returns 0 when either number is 0, as CalcGcd does, not the other number.
uint32_t CWQUty::CalcGcdInt(uint32_t a, uint32_t b) {
    if (a == 0 || b == 0) return 0;
    while (b != 0) {
        uint32_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

std::string CWQUty::CalcLcm(const std::string& a, const std::string& b) {
    CTarnNumber x(a.c_str());
    CTarnNumber y(b.c_str());
    CTarnNumber zero(0);
    // Must come before the division: CalcGcd returns "0" here.
    if (x == zero || y == zero) return "0";
    CTarnNumber gcd(CalcGcd(a, b).c_str());
    // Dividing first keeps the intermediate value small: 12 / 6 * 18 = 36. The divisor is
    // positive, so the signs of a and b carry into the result.
    return Plain(x / gcd * y);
}

int CWQUty::IsAlnumString(const std::string& text) {
    return EveryCharacter(text, false, [](char c) { return IsDigit(c) || IsUpper(c) || IsLower(c); });
}

int CWQUty::IsUpperAlnumString(const std::string& text) {
    return EveryCharacter(text, false, [](char c) { return IsDigit(c) || IsUpper(c); });
}

int CWQUty::IsKanaAlnumString(const std::string& text) {
    return EveryCharacter(text, true, [](char c) { return IsDigit(c) || IsUpper(c) || IsLower(c); });
}

int CWQUty::IsNumericString(const std::string& text) { return EveryCharacter(text, false, IsDigit); }

// Cutting at the line break first makes the comma count and the items in ChangeCsvItems cover the
// same text.
std::string CWQUty::ChangeCsvLine(const std::string& line) {
    std::string text = ReplaceAll(line, '\'', "`");
    return ChangeCsvItems(text.substr(0, text.find('\n')));
}

// Leaves commas only as separators. For a,"b,c" the pieces are a, "b and c"; the last two are
// joined again and the result is a,b､c, with a comma after the last item too. A line without
// commas gets none.
std::string CWQUty::ChangeCsvItems(const std::string& line) {
    int32_t commas = GetKanmaCount(line);
    if (commas == 0) return DeleteQuote(GetCsvItem(line, 1));
    std::string result;
    std::string work;
    for (int32_t i = 1; i <= commas + 1; ++i) {
        work += GetCsvItem(line, i);
        // An odd number of quotes means the item is still open. Doubled quotes inside it add two
        // and do not disturb the test.
        if (!work.empty() && work[0] == '"' && GetQuoteCount(work) % 2 == 1) {
            // A quoted item that holds commas: take the next piece in too.
            work += ",";
            continue;
        }
        // Quotes are resolved before commas are replaced, and the separator is added after both,
        // so it stays a real comma.
        result += (!work.empty() && work[0] == '"') ? ChangeKanma(DeleteQuote(work)) : ChangeQuote(work);
        result += ",";
        work.clear();
    }
    return result;
}

// index counts from 1; anything lower returns the whole line. So does an index past the last item:
// "a,b" with 3 gives "a,b", not "". ChangeCsvItems therefore stops at the comma count plus one.
std::string CWQUty::GetCsvItem(const std::string& line, int32_t index) {
    std::string text = line.substr(0, line.find('\n'));
    if (index < 1) return text;
    size_t begin = 0;
    for (int32_t i = 1; i < index; ++i) {
        size_t comma = text.find(',', begin);
        if (comma == std::string::npos) return text;
        begin = comma + 1;
    }
    size_t end = text.find(',', begin);
    if (begin == 0 && end == std::string::npos) return text;
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// Commas inside quotes count too, so this can exceed the number of separators.
int32_t CWQUty::GetKanmaCount(const std::string& text) {
    return static_cast<int32_t>(std::count(text.begin(), text.end(), ','));
}

int32_t CWQUty::GetQuoteCount(const std::string& text) {
    return static_cast<int32_t>(std::count(text.begin(), text.end(), '"'));
}

std::string CWQUty::ChangeKanma(const std::string& text) { return ReplaceAll(text, ',', kHalfWidthComma); }

std::string CWQUty::ChangeQuote(const std::string& text) { return ReplaceAll(text, '"', kHalfWidthVoicedMark); }

std::string CWQUty::DeleteQuote(const std::string& item) {
    std::string text = item;
    if (!text.empty() && text.front() == '"') {
        // An item that opens with a quote but does not end with one yields "".
        if (text.back() != '"') return "";
        text = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
    }
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A doubled quote stands for one literal quote, and the extra step skips its second half.
        // A single one becomes the half-width mark, so 5" turns into 5ﾞ.
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            out += '"';
            ++i;
        } else if (text[i] == '"') {
            out += kHalfWidthVoicedMark;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace wq
