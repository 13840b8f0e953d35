// Values a row is about to be stored with that its columns cannot hold: a byte column
// keeps only the low eight bits of a number and the reader refuses what no byte holds,
// and a number that is not finite would be stored as nothing. Both are refused before
// the row is stored, so a save never changes an amount or a kind behind the person's back.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "core/CWQException.h"
#include "text/WqFormat.h"
#include "model/RecordColumn.h"

namespace wq {

// Throws naming table, column and value for the first column of the record whose value
// its column cannot hold.
template <class Rec>
void CheckColumnValues(const RecordTable<Rec>& table, Rec& record) {
    for (const RecordColumn<Rec>& c : table.columns) {
        if (c.link != ColumnLink::None || !c.field) continue;
        const FieldRef f = ViewOf(c, record);
        if (c.type == ColumnType::Byte) {
            if (auto p = std::get_if<int32_t*>(&f); p && (**p < 0 || **p > 255)) {
                throw DataError(Format("テーブル[%s]　列[%s]：値[%d]は0から255までの整数でないため保存できません。",
                                          table.table, c.column, **p));
            }
        } else if (c.type == ColumnType::Double) {
            if (auto p = std::get_if<double*>(&f); p && !std::isfinite(**p)) {
                throw DataError(
                    Format("テーブル[%s]　列[%s]：数値でない値のため保存できません。", table.table, c.column));
            }
        }
    }
}

}  // namespace wq
