// The lease table's save: rows of WqLeaseSisan from the records through the asset
// tables' frame and the lease column table the reader uses.
#include "data/ColumnIO.h"
#include "records/CWQLeaseSisan.h"

namespace wq {

namespace {

const char kWriteMessage[] = "リース資産情報を保存しています。";

}  // namespace

void CWQLeaseSisan::Write(CVelkWndProcessingMsg* progress) {
    WriteRows(progress, kWriteMessage, LeaseSisanColumns());
}

}  // namespace wq
