// Character-level text helpers.
#include "core/CommonText.h"

#include "text/Cp932.h"
#include "platform/TarnBase/TarnBpLCMapString.h"

namespace wq {

// The position moves by whole decoded characters, so the cut never falls inside one. A count of
// zero or less gives the empty text, a count past the end the whole text.
std::string LeftMbcs(const std::string& text, int32_t count) {
    size_t pos = 0;
    for (int32_t n = 0; n < count && pos < text.size(); ++n) {
        char32_t cp = 0;
        pos += DecodeUtf8(text, pos, cp);
    }
    return text.substr(0, pos);
}

std::string DeleteMbcsChar(const std::string& text, const std::string& character) {
    if (character.empty()) return text;
    char32_t target = 0;
    size_t targetLen = DecodeUtf8(character, 0, target);
    std::string out;
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        size_t len = DecodeUtf8(text, pos, cp);
        // The lengths are compared first, then the bytes, so only the first character of the
        // argument counts and the rest of it is ignored.
        if (!(len == targetLen && text.compare(pos, len, character, 0, targetLen) == 0)) out.append(text, pos, len);
        pos += len;
    }
    return out;
}

std::string ConvertCharType(uint32_t flags, const std::string& text) { return TarnBpLCMapString(flags, text); }

int32_t FindListRow(const std::vector<std::vector<std::string>>& rows, const std::string& text, int32_t first,
                    int32_t end) {
    // The range is clamped to the rows, so -5 to 99 over three rows searches 0 to 3.
    if (first < 0) first = 0;
    if (end > static_cast<int32_t>(rows.size())) end = static_cast<int32_t>(rows.size());
    for (int32_t row = first; row < end; ++row)
        for (const std::string& column : rows[static_cast<size_t>(row)])
            if (column.find(text) != std::string::npos) return row;
    return -1;
}

}  // namespace wq
