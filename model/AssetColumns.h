// Column-table building blocks the asset records share: the internal code of the block, links to
// the code tables, and the transfer area (flag, state before the first transfer, twelve
// entries and the booking rule, the last two fetched only for transferred assets).
#pragma once

#include <string>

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
    for (int i = 0; i < kIdouCount; ++i) {
        const std::string n = std::to_string(i + 1);
        const std::string m = "Idou[" + std::to_string(i) + "].";
        b.Add("IdouInputFlag" + n, ColumnType::Byte, 0, m + "IdouInputFlag",
              [i](Rec& r) -> FieldRef { return &r.Idou[i].IdouInputFlag; });
        b.Add("IdouNengappi" + n, ColumnType::Date, 0, m + "IdouNengappi",
              [i](Rec& r) -> FieldRef { return &r.Idou[i].IdouNengappi; });
        b.Add("IdouHonsitenNaibuCode" + n, ColumnType::Text, kNaibuCodeRoom,
              m + "IdouHonsitenCode/" + m + "IdouHonsitenRecord",
              [i](Rec& r) -> FieldRef { return &r.Idou[i].IdouHonsitenCode; }, ColumnLink::Honsiten);
        b.Add("IdouBumonNaibuCode" + n, ColumnType::Text, kNaibuCodeRoom, m + "IdouBumonCode/" + m + "IdouBumonRecord",
              [i](Rec& r) -> FieldRef { return &r.Idou[i].IdouBumonCode; }, ColumnLink::Bumon);
        if constexpr (kWithTiiki) {
            b.Add("IdouTiikiNaibuCode" + n, ColumnType::Text, kNaibuCodeRoom,
                  m + "IdouTiikiCode/" + m + "IdouTiikiRecord",
                  [i](Rec& r) -> FieldRef { return &r.Idou[i].IdouTiikiCode; }, ColumnLink::Tiiki);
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
