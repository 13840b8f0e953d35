// The office and department links of a lump-sum line: each code text with the pointer to
// its master record, found by the address of the code text a column table names. Shared
// by the line reader and writer.
#pragma once

#include <string>
#include <type_traits>

#include "model/CODEHEADER.h"
#include "model/IKKATUMEISAI.h"
#include "model/RecordColumn.h"

namespace wq {

// Calls f(code member, pointer member) for every link of the kind a line holds; the
// transfer entries only while the line holds them.
template <class F>
void ForEachIkkatuLink(IKKATUMEISAI& r, ColumnLink link, F f) {
    if (link == ColumnLink::Honsiten) {
        f(r.HonsitenCode, r.HonsitenRecord);
        f(r.IdouMaeHonsitenCode, r.IdouMaeHonsitenRecord);
        if (r.Idou.Held()) {
            for (auto& i : r.Idou.EditAll()) f(i.IdouHonsitenCode, i.IdouHonsitenRecord);
        }
    } else if (link == ColumnLink::Bumon) {
        f(r.BumonCode, r.BumonRecord);
        f(r.IdouMaeBumonCode, r.IdouMaeBumonRecord);
        if (r.Idou.Held()) {
            for (auto& i : r.Idou.EditAll()) f(i.IdouBumonCode, i.IdouBumonRecord);
        }
    }
}

inline void SetIkkatuLink(IKKATUMEISAI& r, ColumnLink link, const std::string* codeMember, CODEHEADER* record) {
    ForEachIkkatuLink(r, link, [&](std::string& code, auto*& pointer) {
        using Target = std::remove_reference_t<decltype(*pointer)>;
        if (&code == codeMember) pointer = static_cast<Target*>(record);
    });
}

inline const CODEHEADER* GetIkkatuLink(IKKATUMEISAI& r, ColumnLink link, const std::string* codeMember) {
    const CODEHEADER* found = nullptr;
    ForEachIkkatuLink(r, link, [&](std::string& code, auto*& pointer) {
        if (&code == codeMember) found = pointer;
    });
    return found;
}

}  // namespace wq
