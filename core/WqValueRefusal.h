// A value the load cannot take or the save must not write, told alike by every reader and
// writer of the data set and the master: the table, the column, why, and for the load the
// row it stands in, so that the person knows what to mend and where.
#pragma once

#include <string>

#include "core/CWQException.h"

namespace wq {

// "データを読み込めませんでした。\nテーブル[<table>]　列[<column>]：<why>", then the row
// on a line of its own when one is named.
CWQException WqReadRefusal(const std::string& table, const std::string& column, const std::string& why,
                           const std::string& row = std::string());
// "保存できない値があります。\nテーブル[<table>]　列[<column>]：<why>"; the caller adds the
// record.
CWQException WqStoreRefusal(const std::string& table, const std::string& column, const std::string& why);

}  // namespace wq
