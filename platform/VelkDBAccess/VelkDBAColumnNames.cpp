#include "platform/VelkDBAccess/VelkDBAColumnNames.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace wq {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The order of a lower-case name and a name of any case, as if both were lower case.
int Compare(std::string_view lower, std::string_view any) {
    const size_t n = std::min(lower.size(), any.size());
    for (size_t i = 0; i < n; ++i) {
        const auto a = static_cast<unsigned char>(lower[i]);
        const auto b = static_cast<unsigned char>(LowerAscii(any[i]));
        if (a != b) return a < b ? -1 : 1;
    }
    return lower.size() == any.size() ? 0 : (lower.size() < any.size() ? -1 : 1);
}

}  // namespace

void VelkDBAColumnNames::Read(sqlite3_stmt* st) {
    names_.clear();
    entries_.clear();
    const int count = sqlite3_column_count(st);
    entries_.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(st, i);
        if (name == nullptr) continue;
        const size_t length = std::strlen(name);
        entries_.push_back({names_.size(), length, i});
        for (size_t k = 0; k < length; ++k) names_ += LowerAscii(name[k]);
    }
    // Equal names stay in column order, so the first of them is the one kept.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [&](const Entry& a, const Entry& b) { return NameOf(a) < NameOf(b); });
    entries_.erase(std::unique(entries_.begin(), entries_.end(),
                               [&](const Entry& a, const Entry& b) { return NameOf(a) == NameOf(b); }),
                   entries_.end());
}

int VelkDBAColumnNames::Find(std::string_view name) const {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), name,
                                     [&](const Entry& e, std::string_view n) { return Compare(NameOf(e), n) < 0; });
    return it != entries_.end() && Compare(NameOf(*it), name) == 0 ? it->position : -1;
}

}  // namespace wq
