// LIKE literal escaping.
#include "platform/TarnBase/TarnBpSQLLikeLiteralEscape.h"

namespace wq {

std::string TarnBpSQLLikeLiteralEscape(std::string_view text, bool* needsEscapeClause) {
    std::string out;
    out.reserve(text.size() + 8);
    bool escaped = false;
    // Every byte of a UTF-8 multi-byte character is 0x80 or above, so a byte-wise walk
    // never mistakes part of one for a quote or a pattern character.
    for (char c : text) {
        if (c == '\'') {
            out += "''";
        } else if (c == '%' || c == '_' || c == '\\') {
            out += '\\';
            out += c;
            escaped = true;
        } else {
            out += c;
        }
    }
    if (needsEscapeClause != nullptr) *needsEscapeClause = escaped;
    return out;
}

}  // namespace wq
