// The difference list's items and its formatters. Widths count CP932 bytes, so a
// full-width character pads and cuts as two.
#include "dataset/CWqListItemControl.h"

#include <utility>

#include "core/CommonText.h"
#include "text/Cp932.h"
#include "text/TrimRight.h"
#include "platform/TarnBase/TarnBpLCMapString.h"
#include "platform/VelkXQManage/XqMaskMode.h"

namespace wq {

namespace {

// Rows are gathered in a pending section and reach the published list only when MergeListItem
// finds enough of them, so a title with no changed row under it can be dropped.
// AddListItemIfDiffer strips both values, then decides whether the pair is worth a row, while the
// static formatters turn raw record fields into the texts it compares. CheckRecords has to run
// before a builder dereferences the two record pointers, which this class borrows and does not
// delete.
constexpr const char* kNoPlatformRecord = "比較する共通基本情報の事業者データが設定されていません。";
constexpr const char* kNoOwnRecord = "比較する減価償却の事業者データが設定されていません。";
constexpr const char* kKojin = "個人";
constexpr const char* kHoujin = "法人";
constexpr const char* kMaskedKojinBangou = "****-****-****";
constexpr std::string_view kFullWidthBlank = "\u3000";

bool EndsWith(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Quotes go wherever they stand, not only at the ends. Their bytes never occur inside a multi-byte
// character of UTF-8 or CP932, so a bytewise pass cannot split one.
std::string WithoutQuotes(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\'' && c != '"') out += c;
    return out;
}

}  // namespace

CWqListItemControl::~CWqListItemControl() { ClearData(); }

void CWqListItemControl::SetValues(int32_t value1, int32_t value2, int32_t value3) {
    m_Value1 = value1;
    m_Value2 = value2;
    m_Value3 = value3;
}

void CWqListItemControl::AddListItem(const std::string& captionA, const std::string& valueA,
                                     const std::string& captionB, const std::string& valueB, int32_t kind) {
    auto item = std::make_unique<CWqListItem>();
    item->captionA = captionA;
    item->valueA = valueA;
    item->captionB = captionB;
    item->valueB = valueB;
    item->kind = kind;
    m_SectionItemArray.push_back(std::move(item));
}

void CWqListItemControl::MergeListItem(int32_t threshold) {
    // The comparison is strict: with threshold 1 a lone title is dropped, with 0 a lone heading is
    // kept.
    if (static_cast<int64_t>(m_SectionItemArray.size()) > threshold)
        for (std::unique_ptr<CWqListItem>& item : m_SectionItemArray) m_ListItemArray.push_back(std::move(item));
    // Destroys the rejected items, or the null pointers left by the moves, so the next section
    // starts empty.
    m_SectionItemArray.clear();
}

bool CWqListItemControl::AddListItemIfDiffer(const std::string& captionA, const std::string& valueA,
                                             const std::string& captionB, const std::string& valueB) {
    // Quotes go first, so a blank in front of a closing quote becomes a trailing one and is
    // trimmed too.
    std::string a = TrimRightSpace(WithoutQuotes(valueA));
    std::string b = TrimRightSpace(WithoutQuotes(valueB));
    // An empty own or platform value is taken as "not entered", never as a change to list
    // or to copy over the other side.
    if (a == b || b.empty()) return false;
    AddListItem(captionA, a, captionB, b, kListItemDiffer);
    return true;
}

void CWqListItemControl::CheckRecords() const {
    if (m_pPlatformData == nullptr) throw CreateException(kNoPlatformRecord);
    if (m_pOwnData == nullptr) throw CreateException(kNoOwnRecord);
}

std::string CWqListItemControl::TrimRightSpace(const std::string& text) {
    // The two sorts of blank may alternate, so each turn of the loop removes one full-width blank
    // and then the blanks it uncovered.
    std::string out = TrimRightBlanks(text);
    while (EndsWith(out, kFullWidthBlank)) out = TrimRightBlanks(out.substr(0, out.size() - kFullWidthBlank.size()));
    return out;
}

std::string CWqListItemControl::PadRight(const std::string& text, int32_t width) {
    // A negative width would become a huge size_t, so it counts as 0.
    return Cp932PadRight(text, width < 0 ? 0 : static_cast<size_t>(width));
}

std::string CWqListItemControl::ConvertKana(const std::string& text, uint32_t flag) {
    if (text.empty()) return text;
    // Widening first joins a half-width kana with its separate voicing mark: ﾔﾏﾀﾞ becomes ヤマダ,
    // then やまだ for hiragana.
    return ConvertCharType(flag, ConvertCharType(LCMAP_FULLWIDTH, text));
}

std::string CWqListItemControl::FormatHoujinBangou(const std::string& number) {
    if (number.empty()) return number;
    // Grouped 1-4-4-4: 1234567890123 gives 1-2345-6789-0123.
    return Cp932Mid(number, 0, 1) + "-" + Cp932Mid(number, 1, 4) + "-" + Cp932Mid(number, 5, 4) + "-" +
           Cp932Mid(number, 9, 4);
}

std::string CWqListItemControl::GetHojinKojinName(int32_t kind) { return kind == 1 ? kKojin : kHoujin; }

std::string CWqListItemControl::MaskKojinBangou(const std::string& number) {
    if (number.empty()) return number;
    // Two different numbers look the same once masked, so a caller must compare the raw ones.
    return TarnBWGetViewMaskMode() == 1 ? kMaskedKojinBangou : number;
}

std::string CWqListItemControl::FormatTelNo(const std::string& part1, const std::string& part2,
                                            const std::string& part3) {
    if (part1.empty() && part2.empty() && part3.empty()) return "";
    if (!part1.empty() && !part2.empty() && !part3.empty()) return part1 + "-" + part2 + "-" + part3;
    if (part1.empty() && !part2.empty() && !part3.empty()) return part2 + "-" + part3;
    // Reached when part 2 or 3 is missing, or both: 03, empty, 1234 gives "03-    -1234".
    return part1 + "-" + PadRight(part2, 4) + "-" + PadRight(part3, 4);
}

std::string CWqListItemControl::FormatPostNo(const std::string& part1, const std::string& part2) {
    if (part1.empty() && part2.empty()) return "";
    return PadRight(part1, 3) + "-" + PadRight(part2, 4);
}

}  // namespace wq
