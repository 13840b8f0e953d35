// The links of an asset or lump-sum record to the code tables, walked alike by the
// reader, the writer and the question whether a code-table record is still in use.
#pragma once

#include <string>

#include "model/CODEHEADER.h"
#include "model/RecordColumn.h"

namespace wq {

// Calls f(code member, pointer member) for every link of the kind a record holds; the
// transfer entries only while the record holds them, as no code member of the shared
// empty entry is ever written.
template <class Data, class F>
void ForEachLink(Data& r, ColumnLink link, F f) {
    switch (link) {
        case ColumnLink::Honsiten:
            f(r.HonsitenCode, r.HonsitenRecord);
            f(r.IdouMaeHonsitenCode, r.IdouMaeHonsitenRecord);
            if (r.Idou.Held()) {
                for (auto& i : r.Idou.EditAll()) f(i.IdouHonsitenCode, i.IdouHonsitenRecord);
            }
            break;
        case ColumnLink::Bumon:
            f(r.BumonCode, r.BumonRecord);
            f(r.IdouMaeBumonCode, r.IdouMaeBumonRecord);
            if (r.Idou.Held()) {
                for (auto& i : r.Idou.EditAll()) f(i.IdouBumonCode, i.IdouBumonRecord);
            }
            break;
        case ColumnLink::GensonGroup:
            if constexpr (requires { r.GensonGroupRecord; }) f(r.GensonGroupCode, r.GensonGroupRecord);
            break;
        case ColumnLink::Tiiki:
            // Leases name a region only in their transfers.
            if constexpr (requires { r.TiikiRecord; }) {
                f(r.TiikiCode, r.TiikiRecord);
                f(r.TiikiZenkaiCode, r.TiikiZenkaiRecord);
            }
            if constexpr (requires { r.IdouMaeTiikiRecord; }) f(r.IdouMaeTiikiCode, r.IdouMaeTiikiRecord);
            if constexpr (requires { r.Idou.EditAll().front().IdouTiikiRecord; }) {
                if (r.Idou.Held()) {
                    for (auto& i : r.Idou.EditAll()) f(i.IdouTiikiCode, i.IdouTiikiRecord);
                }
            }
            break;
        default:
            break;
    }
}

// Whether a link of the kind points at the record, or, where the record keeps the link as
// its code only, names the record's code.
template <class Data>
bool LinksTo(Data& r, ColumnLink link, const CODEHEADER& record) {
    bool links = false;
    ForEachLink(r, link, [&](const std::string& code, auto* pointer) {
        links = links || pointer == &record || (pointer == nullptr && !code.empty() && code == record.Code);
    });
    return links;
}

}  // namespace wq
