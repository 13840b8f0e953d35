// The check of a record's own office, department and region links.
#include "records/OwnLinkCheck.h"

#include "text/WqFormat.h"
#include "data/CWQCodeData.h"
#include "data/CheckedColumnReader.h"

namespace wq {

namespace {

// Takes the internal code once and then the kind of record three times.
const char kNoLinkedRecord[] = "内部コード[%s]の%sがありません。%sを登録し直すか、この行の%sを設定し直してください。";

const char* WhatOf(ColumnLink link) {
    switch (link) {
        case ColumnLink::Honsiten:
            return "本支店";
        case ColumnLink::Bumon:
            return "部門";
        case ColumnLink::Tiiki:
            return "申告先地域";
        default:
            return "コード";
    }
}

}  // namespace

// Transfer columns such as IdouTiikiNaibuCode1 do not match, so a transfer may name a region that
// no longer exists.
bool IsOwnLinkColumn(const std::string& column) {
    return column == "HonsitenNaibuCode" || column == "BumonNaibuCode" || column == "TiikiNaibuCode";
}

void CheckOwnLink(const CheckedColumnReader& reader, const std::string& column, ColumnLink link,
                  const CWQCodeData* table, const std::string& naibuCode) {
    // An empty code means no link and passes. A code that is set is refused when the table is
    // null, just as when the table does not hold it.
    if (naibuCode.empty() || (table != nullptr && table->IsExistFromNaibuCode(naibuCode) == 1)) return;
    const char* what = WhatOf(link);
    reader.Refuse(column, Format(kNoLinkedRecord, naibuCode, what, what, what));
}

}  // namespace wq
