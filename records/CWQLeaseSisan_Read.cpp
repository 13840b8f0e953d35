// The lease reader: rows of WqLeaseSisan through the asset tables' frame, each capitalised
// lease linked to the fixed asset that carries its key.
#include "data/ColumnIO.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQSisan.h"
#include "records/IRecordContext.h"

namespace wq {

namespace {

const char kReadMessage[] = "リース資産情報を読込んでいます。";

}  // namespace

void CWQLeaseSisan::Read(CVelkWndProcessingMsg* progress) { ReadRows(progress, kReadMessage, LeaseSisanColumns()); }

bool CWQLeaseSisan::_fnReadRowRule(Block& block, CVelkDBARecordset* rs) {
    LEASESISAN& l = block.DataRecord;
    if (l.SisanSyuruiRecord == nullptr) {
        _fnSkipRow(l.SisanCode, l.SisanBukatuCode, ColumnText(*GetDB(), rs, "SisanSyuruiNaibuCode"));
        return false;
    }
    // By key, so both the code and the split code must match.
    l.SisanRecord = nullptr;
    CWQSisan* sisan = m_pData ? m_pData->FixedAssets() : nullptr;
    if ((l.LeaseSisanKubun == 1 || l.LeaseSisanKubun == 2) && sisan && sisan->IsExist(block.Code) == 1) {
        l.SisanRecord = sisan->GetDataFromCode(block.Code);
    }
    return true;
}

}  // namespace wq
