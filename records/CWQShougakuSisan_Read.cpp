// The small-amount asset reader: rows of WqShougakuSisan through the asset tables' frame,
// with the previous region and the increase-reason mark settled per row.
#include "records/CWQShougakuSisan.h"

#include <string>

#include "data/ColumnIO.h"

namespace wq {

namespace {

const char kReadMessage[] = "少額減価償却資産情報を読込んでいます。";

}  // namespace

void CWQShougakuSisan::Read(CVelkWndProcessingMsg* progress) {
    ReadRows(progress, kReadMessage, ShougakuSisanColumns());
}

bool CWQShougakuSisan::_fnReadRowRule(Block& block, CVelkDBARecordset* rs) {
    SHOUGAKUSISAN& s = block.DataRecord;
    // An item may be kept without an asset type, but one naming a type that does not exist
    // is passed over with the warning a fixed asset gets: taken as untyped, it would be
    // summed into a statement line the person never chose.
    if (s.SisanSyuruiRecord == nullptr) {
        const std::string type = ColumnText(*GetDB(), rs, "SisanSyuruiNaibuCode");
        if (!type.empty()) {
            _fnSkipRow(s.SisanCode, s.SisanBukatuCode, type);
            return false;
        }
    }
    // Compared as records, so one region missing counts as a change of region too.
    if (s.IdouUmu == 0 && s.TiikiZenkaiRecord != s.TiikiRecord) {
        s.TiikiZenkaiRecord = s.TiikiRecord;
        s.TiikiZenkaiCode = s.TiikiCode;
    }
    // A stored 9 asks the engine to derive the increase reason at its next run.
    s.ZoukajiyuuJidouFlag = s.ZoukajiyuuInputKubun == 9 ? 1 : 0;
    if (s.ZoukajiyuuInputKubun == 9) s.ZoukajiyuuInputKubun = 0;
    return true;
}

}  // namespace wq
