// The program's small text and number helper, held as a member by tables, calculators and
// dialogs. Positions, lengths and widths count CP932 bytes of the UTF-8 texts; a cut
// never splits a double-byte character.
#pragma once

#include <cstdint>
#include <string>

#include "core/CComObject.h"

namespace wq {

class CWQUty : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQUty)

    CWQUty();

    // The business's rounding kind (1 truncate, 2 round up, 3 round half up) as the
    // decimal class's rounding flag 0x100, 0x200 or 0x400; throws for another kind.
    int32_t ChangeBcdMode(int32_t kind);
    // The same of a kind taken from the business settings' column of that name: a kind
    // that is none of the three names the column to mend.
    int32_t ChangeBcdMode(int32_t kind, const char* settingsColumn);
    // The part left (left non-zero) or right of byte pos; a double-byte character that
    // pos would split goes to the right.
    std::string CutString(const std::string& text, int32_t pos, int32_t left);
    // An empty code becomes length zeros (at most four); any other code stays.
    std::string MakeZeroCode(const std::string& code, int32_t length);
    std::string MidEX(const std::string& text, int32_t start, int32_t count);
    // Pads to width bytes: adjust 0 on the right, 1 on the left, 2 on both sides (the
    // smaller half on the left). Throws when the text is wider or adjust is unknown.
    std::string AddSpace(const std::string& text, int32_t width, int32_t adjust);
    // The code with its trailing number one higher (A09 → A10) or lower; "" when there is
    // no trailing number or it would need another digit or go below zero.
    std::string AddNumber(const std::string& code);
    std::string SubNumber(const std::string& code);
    // A fixed-width field (at most length bytes, up to a NUL) without trailing blanks;
    // throws for a length outside 1 to 256.
    std::string CharToCString(const std::string& data, int32_t length);
    std::string IntToCString(int32_t value, int32_t width, int32_t zeroFill, int32_t showZero);
    std::string DoubleToCString(double value, int32_t showZero);
    std::string KingakuToCString(double value, int32_t showZero);
    std::string GetFlagString(int32_t flag);
    // Greatest common divisor and least common multiple of two decimal texts ("0" when
    // either is 0), and the divisor of two unsigned integers (0 when either is 0).
    std::string CalcGcd(const std::string& a, const std::string& b);
    uint32_t CalcGcdInt(uint32_t a, uint32_t b);
    std::string CalcLcm(const std::string& a, const std::string& b);
    int IsAlnumString(const std::string& text);
    int IsUpperAlnumString(const std::string& text);
    int IsKanaAlnumString(const std::string& text);
    int IsNumericString(const std::string& text);
    // A line of a comma-separated text file, normalised: ' becomes `, every item is
    // followed by ",", quotes of quoted items are removed and their commas become ､,
    // other quotes become ﾞ.
    std::string ChangeCsvLine(const std::string& line);
    // The 1-based item; the whole line for an index outside the items.
    std::string GetCsvItem(const std::string& line, int32_t index);
    std::string ChangeCsvItems(const std::string& line);
    int32_t GetKanmaCount(const std::string& text);
    int32_t GetQuoteCount(const std::string& text);
    std::string ChangeKanma(const std::string& text);
    std::string ChangeQuote(const std::string& text);
    std::string DeleteQuote(const std::string& item);

private:
    std::string flagOn_;
    std::string flagOff_;
};

}  // namespace wq
