// The small-amount table's save: rows of WqShougakuSisan from the records through the
// asset tables' frame and the column table the reader uses.
#include "data/ColumnIO.h"
#include "records/CWQShougakuSisan.h"

namespace wq {

namespace {

const char kWriteMessage[] = "少額資産情報を保存しています。";

}  // namespace

void CWQShougakuSisan::Write(CVelkWndProcessingMsg* progress) {
    WriteRows(progress, kWriteMessage, ShougakuSisanColumns());
}

}  // namespace wq
