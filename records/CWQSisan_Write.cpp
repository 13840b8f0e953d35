// The fixed-asset table's save and the defaults and rules of its record maintenance.
#include "core/CommonEra.h"
#include "data/ColumnIO.h"
#include "records/CWQSisan.h"

namespace wq {

namespace {

const char kWriteMessage[] = "資産情報を保存しています。";
const char kNewestEra[] = "最新";

}  // namespace

void CWQSisan::Write(CVelkWndProcessingMsg* progress) { WriteRows(progress, kWriteMessage, SisanColumns()); }

void CWQSisan::_fnDataDefaults(SISAN& s) const {
    s.Shoukyakukubun = 1;
    s.CyutoKeisanKubun = 1;
    const int32_t era = GetEraNo(kNewestEra);
    s.SyutokuNengappi.era = era;
    s.KyouyouNengappi.era = era;
}

void CWQSisan::_fnAfterSetData(SISAN& s) const {
    if (s.JyokyakuKubun == 0) s.JyokyakuNengappi = YMDDATA{};
}

}  // namespace wq
