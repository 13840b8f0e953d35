// Command-line splitter.
#include "core/CDLDivString.h"

#include <stdexcept>

namespace wq {

int CDLDivString::Divide(const std::string& text, const std::string& separator) {
    std::string rest = text;
    while (!rest.empty()) {
        std::string part;
        if (rest[0] == '"') {
            rest.erase(0, 1);
            for (;;) {
                // The doubled quote is tested before the single one, as either case starts with a
                // quote; in the other order "" would close the part. An unclosed part ends at the
                // find below, where no quote is left.
                if (rest.compare(0, 2, "\"\"") == 0) {
                    part += '"';
                    rest.erase(0, 2);
                } else if (!rest.empty() && rest[0] == '"') {
                    rest.erase(0, 1);
                    break;
                } else {
                    size_t quote = rest.find('"');
                    if (quote == std::string::npos) return 0;
                    part += rest.substr(0, quote);
                    rest.erase(0, quote);
                }
            }
        }
        size_t at = separator.empty() ? std::string::npos : rest.find(separator);
        if (at == std::string::npos) {
            part += rest;
            rest.clear();
        } else {
            part += rest.substr(0, at);
            // The separator goes with its part, so "a," leaves rest empty and ends the loop with
            // one part, while ",a" gives an empty part and then "a".
            rest.erase(0, at + separator.size());
        }
        parts_.push_back(part);
    }
    return 1;
}

std::string CDLDivString::GetAt(int32_t index) const {
    if (index < 0 || index >= GetSize()) throw std::invalid_argument("CDLDivString::GetAt: index out of range");
    return parts_[static_cast<size_t>(index)];
}

}  // namespace wq
