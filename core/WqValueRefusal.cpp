// The words for a refused value, said once for every reader and writer.
#include "core/WqValueRefusal.h"

#include "text/WqFormat.h"

namespace wq {

namespace {

const char kCannotRead[] = "データを読み込めませんでした。\nテーブル[%s]　列[%s]：%s";
const char kCannotStore[] = "保存できない値があります。\nテーブル[%s]　列[%s]：%s";

}  // namespace

CWQException WqReadRefusal(const std::string& table, const std::string& column, const std::string& why,
                           const std::string& row) {
    return DataError(Format(kCannotRead, table, column, why) + (row.empty() ? "" : "\n" + row));
}

CWQException WqStoreRefusal(const std::string& table, const std::string& column, const std::string& why) {
    return DataError(Format(kCannotStore, table, column, why));
}

}  // namespace wq
