// Consistency check of a column table against its record type: every column named once,
// fetched with a type its member can hold, landing inside the record and in a member no
// other column fills, texts with a room and conditional columns after their flag. The
// schema check and the tests run it; it returns what it found wrong, nothing when sound.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "model/RecordColumn.h"

namespace wq {

namespace audit_detail {

inline bool TypeFits(ColumnType type, const FieldRef& f) {
    switch (type) {
        case ColumnType::Byte:
        case ColumnType::Short:
        case ColumnType::Long:
            return std::holds_alternative<int32_t*>(f);
        case ColumnType::Double:
            return std::holds_alternative<double*>(f);
        case ColumnType::Text:
        case ColumnType::Text256:
        case ColumnType::PaddedText:
            return std::holds_alternative<std::string*>(f);
        case ColumnType::Date:
            return std::holds_alternative<YMDDATA*>(f);
        case ColumnType::DateText:
            return std::holds_alternative<WQDATETEXT*>(f);
    }
    return false;
}

inline const void* Address(const FieldRef& f) {
    return std::visit(
        [](auto p) -> const void* {
            if constexpr (std::is_same_v<decltype(p), std::monostate>) {
                return nullptr;
            } else {
                return static_cast<const void*>(p);
            }
        },
        f);
}

inline const char* FlagColumn(ColumnCondition c) {
    switch (c) {
        case ColumnCondition::IdouJissiFlag:
            return "IdouJissiFlag";
        case ColumnCondition::GensonToukiFlag:
            return "GensonToukiFlag";
        case ColumnCondition::GensonKanendoFlag:
            return "GensonKanendoFlag";
        case ColumnCondition::Always:
            break;
    }
    return nullptr;
}

}  // namespace audit_detail

template <class Rec>
std::vector<std::string> AuditColumns(const RecordTable<Rec>& table) {
    using namespace audit_detail;
    std::vector<std::string> problems;
    auto rec = std::make_unique<Rec>();
    const char* lo = reinterpret_cast<const char*>(rec.get());
    const char* hi = lo + sizeof(Rec);
    std::set<std::string> names;
    for (const auto& k : table.keyColumns) names.insert(k.first);
    std::map<const void*, std::string> owners;

    for (const auto& c : table.columns) {
        const std::string where = table.table + "." + c.column;
        if (!names.insert(c.column).second) problems.push_back(where + ": named twice");
        const bool isText = c.type == ColumnType::Text || c.type == ColumnType::Text256;
        if (isText != (c.size > 0)) problems.push_back(where + ": room does not match the type");
        if (const char* flag = FlagColumn(c.condition); flag && !table.Find(flag)) {
            problems.push_back(where + ": its flag column is missing");
        }
        if (!c.field) {
            problems.push_back(where + ": no member");
            continue;
        }
        const FieldRef f = c.field(*rec);
        const bool keptNowhere = c.link == ColumnLink::BlockNaibuCode || c.link == ColumnLink::SisanSyurui ||
                                 c.link == ColumnLink::Unkept;
        if (keptNowhere) {
            if (!std::holds_alternative<std::monostate>(f)) problems.push_back(where + ": should land in no member");
            continue;
        }
        const bool fits = c.link == ColumnLink::None ? TypeFits(c.type, f) : std::holds_alternative<std::string*>(f);
        if (!fits) problems.push_back(where + ": member cannot hold the column's type");
        const char* a = static_cast<const char*>(Address(f));
        // A transfer entry is held apart from the record: once written, it reads back
        // where it was written.
        const bool heldApart = c.view && a != nullptr && Address(c.view(*rec)) == a;
        if (a == nullptr || ((a < lo || a >= hi) && !heldApart)) {
            problems.push_back(where + ": member outside the record");
            continue;
        }
        auto [it, fresh] = owners.emplace(a, c.column);
        if (!fresh) problems.push_back(where + ": same member as " + it->second);
    }
    return problems;
}

}  // namespace wq
