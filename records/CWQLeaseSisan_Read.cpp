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
    _fnLinkSisan(l, block.Code);
    return true;
}

void CWQLeaseSisan::_fnLinkSisan(LEASESISAN& lease, const std::string& key) const {
    // By key, so both the code and the split code must match.
    lease.SisanRecord = nullptr;
    CWQSisan* sisan = m_pData ? m_pData->FixedAssets() : nullptr;
    if ((lease.LeaseSisanKubun == 1 || lease.LeaseSisanKubun == 2) && sisan && sisan->IsExist(key) == 1) {
        lease.SisanRecord = sisan->GetDataFromCode(key);
    }
}

}  // namespace wq
