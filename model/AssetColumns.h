// Column-table building blocks the asset records share: the internal code of the block, links to
// the code tables, and the transfer area (flag, state before the first transfer, twelve
// entries and the booking rule, the last two fetched only for transferred assets).
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "model/RecordColumn.h"
#include "model/IDOUDATA.h"

namespace wq {

template <class Rec>
void AddBlockNaibuCode(ColumnListBuilder<Rec>& b) {
    b.Add("SisanNaibuCode", ColumnType::Text, kSisanNaibuCodeRoom, "NaibuCode", [](Rec&) { return FieldRef{}; },
          ColumnLink::BlockNaibuCode);
}

// The asset type is kept as a pointer only.
template <class Rec>
void AddSisanSyuruiLink(ColumnListBuilder<Rec>& b) {
    b.Add("SisanSyuruiNaibuCode", ColumnType::Text, kNaibuCodeRoom, "SisanSyuruiRecord",
          [](Rec&) { return FieldRef{}; }, ColumnLink::SisanSyurui);
}

// Fixed, lease and small-amount assets move between regions too; lump-sum lines do not.
template <bool kWithTiiki, class Rec>
void AddTransferColumns(ColumnListBuilder<Rec>& b) {
    b.Add("IdouJissiFlag", ColumnType::Byte, 0, "IdouJissiFlag", [](Rec& r) -> FieldRef { return &r.IdouJissiFlag; });
    b.Add("IdouMaeHonsitenNaibuCode", ColumnType::Text, kNaibuCodeRoom, "IdouMaeHonsitenCode/IdouMaeHonsitenRecord",
          [](Rec& r) -> FieldRef { return &r.IdouMaeHonsitenCode; }, ColumnLink::Honsiten);
    b.Add("IdouMaeBumonNaibuCode", ColumnType::Text, kNaibuCodeRoom, "IdouMaeBumonCode/IdouMaeBumonRecord",
          [](Rec& r) -> FieldRef { return &r.IdouMaeBumonCode; }, ColumnLink::Bumon);
    if constexpr (kWithTiiki) {
        b.Add("IdouMaeTiikiNaibuCode", ColumnType::Text, kNaibuCodeRoom, "IdouMaeTiikiCode/IdouMaeTiikiRecord",
              [](Rec& r) -> FieldRef { return &r.IdouMaeTiikiCode; }, ColumnLink::Tiiki);
    }
    b.When(ColumnCondition::IdouJissiFlag);
    // A transfer entry is written through Edit, which makes room for the twelve, and read
    // through the const access, so reading a record that never moved allocates nothing.
    using Entry = std::remove_cvref_t<decltype(std::declval<const Rec&>().Idou[0])>;
    auto read = [](Rec& r, int i) -> Entry& { return const_cast<Entry&>(std::as_const(r).Idou[i]); };
    for (int i = 0; i < kIdouCount; ++i) {
        const std::string n = std::to_string(i + 1);
        const std::string m = "Idou[" + std::to_string(i) + "].";
        b.Add("IdouInputFlag" + n, ColumnType::Byte, 0, m + "IdouInputFlag",
              [i](Rec& r) -> FieldRef { return &r.Idou.Edit(i).IdouInputFlag; })
            .View([i, read](Rec& r) -> FieldRef { return &read(r, i).IdouInputFlag; });
        b.Add("IdouNengappi" + n, ColumnType::Date, 0, m + "IdouNengappi",
              [i](Rec& r) -> FieldRef { return &r.Idou.Edit(i).IdouNengappi; })
            .View([i, read](Rec& r) -> FieldRef { return &read(r, i).IdouNengappi; });
        b.Add("IdouHonsitenNaibuCode" + n, ColumnType::Text, kNaibuCodeRoom,
              m + "IdouHonsitenCode/" + m + "IdouHonsitenRecord",
              [i](Rec& r) -> FieldRef { return &r.Idou.Edit(i).IdouHonsitenCode; }, ColumnLink::Honsiten)
            .View([i, read](Rec& r) -> FieldRef { return &read(r, i).IdouHonsitenCode; });
        b.Add("IdouBumonNaibuCode" + n, ColumnType::Text, kNaibuCodeRoom, m + "IdouBumonCode/" + m + "IdouBumonRecord",
              [i](Rec& r) -> FieldRef { return &r.Idou.Edit(i).IdouBumonCode; }, ColumnLink::Bumon)
            .View([i, read](Rec& r) -> FieldRef { return &read(r, i).IdouBumonCode; });
        if constexpr (kWithTiiki) {
            b.Add("IdouTiikiNaibuCode" + n, ColumnType::Text, kNaibuCodeRoom,
                  m + "IdouTiikiCode/" + m + "IdouTiikiRecord",
                  [i](Rec& r) -> FieldRef { return &r.Idou.Edit(i).IdouTiikiCode; }, ColumnLink::Tiiki)
                .View([i, read](Rec& r) -> FieldRef { return &read(r, i).IdouTiikiCode; });
        }
    }
    b.Add("IdouTukiKeijyou", ColumnType::Byte, 0, "IdouTukiKeijyou",
          [](Rec& r) -> FieldRef { return &r.IdouTukiKeijyou; });
    b.When(ColumnCondition::Always);
}

}  // namespace wq

// A link column: the internal code the table stores, resolved into the record's code
// text and its pointer member.
#define WQ_LINK_COLUMN(builder, Rec, column, Link, codeMember, recordMember)                          \
    (builder).Add(column, ::wq::ColumnType::Text, ::wq::kNaibuCodeRoom, #codeMember "/" recordMember, \
                  [](Rec& r) -> ::wq::FieldRef { return &r.codeMember; }, ::wq::ColumnLink::Link)
