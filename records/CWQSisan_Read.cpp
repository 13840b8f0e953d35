// The fixed-asset reader: rows of WqSisan through the asset tables' frame, then the rules
// that clear what an asset's state makes meaningless and turn two stored input kinds of 9
// into marks, so the engine and the statements see consistent inputs.
#include "records/CWQSisan.h"

#include "calc/SisanRules.h"
#include "data/ColumnIO.h"
#include "model/SisanGroupsClear.h"

namespace wq {

namespace {

const char kReadMessage[] = "資産情報を読込んでいます。";

// Retired at the opening book value, nothing of the year's own depreciation inputs applies.
void ClearYearInputs(SISAN& s) {
    s.AssyukuTorikuzushigaku = 0;
    s.ShoukyakuTukisuuInputKubun = 0;
    s.ShoukyakuTukisuuInput = 0;
    s.NinniShoukyakuInputKubun = 0;
    s.NinniShoukyakuInput = 0;
    s.HyoukasonTouki = 0;
}

// The rules in the order the reader of old applied them while fetching: each sees what
// the rules before it left.
void NormalizeSisan(SISAN& s) {
    // A stored 9 says the cost was taken over from a lease; the loader settles it later.
    s.SyutokugakuInputKubunMark = s.SyutokugakuInputKubun == 9 ? 9 : 0;
    if (s.SyutokugakuInputKubun == 9) s.SyutokugakuInputKubun = 1;

    // A retirement of this period without a kind is a plain retirement.
    if (s.JyokyakuKubun == 1 && s.ZenkiJyokyakuKubun == 0 && s.JyokyakuSyurui == 0) s.JyokyakuSyurui = 1;
    if (s.ZenkiJyokyakuKubun == 1) {
        s.JyokyakuNengappi = YMDDATA{};
        s.JyokyakuKeisanhouhou = 0;
        s.JyokyakuSyurui = 0;
        s.JyobaikyakuKakaku = 0;
    }
    if (s.Shoukyakukubun == 2) {
        s.JyokyakuKeisanhouhou = 0;
        s.JyokyakuSyurui = 0;
    }
    if (s.YuushiUmn == 1 && s.YuushiKeisanhouhou == 0) s.YuushiKeisanhouhou = 2;

    s.ZoukajiyuuJidouFlag = s.ZoukajiyuuInputKubun == 9 ? 1 : 0;
    if (s.ZoukajiyuuInputKubun == 9) s.ZoukajiyuuInputKubun = 0;

    // An asset depreciated over a lease period is not declared for the fixed-asset tax and
    // cannot be retired in place.
    if (s.ShoukyakuHouhou == sisan::kHouhouLease) {
        if (s.ZenkiJyokyakuKubun == 1) ClearRetirement(s);
        ClearRetirementInPlace(s);
        s.TiikiCode.clear();
        s.TiikiZenkaiCode.clear();
        s.TiikiRecord = nullptr;
        s.TiikiZenkaiRecord = nullptr;
        s.IdouUmu = 0;
    }
    if (s.JyokyakuKubun == 1 && s.JyokyakuKeisanhouhou == 1) ClearYearInputs(s);
    if (s.YuushiUmn == 1 && s.YuushiKeisanhouhou == 1) {
        ClearYearInputs(s);
        ClearRetirement(s);
    }
    if (s.JyokyakuKubun == 1 && s.ZenkiJyokyakuKubun == 1) s.Kisyuchoubokakaku = 0;

    // 9 in the first month marks an asset whose idle months were never entered.
    if (s.YuukyuuKadou1 == 9) {
        for (int32_t month = 1; month <= 12; ++month) *SisanYuukyuuKadou(s, month) = 0;
    }
}

}  // namespace

void CWQSisan::Read(CVelkWndProcessingMsg* progress) { ReadRows(progress, kReadMessage, SisanColumns()); }

bool CWQSisan::_fnReadRowRule(Block& block, CVelkDBARecordset* rs) {
    SISAN& s = block.DataRecord;
    // An asset whose region did not change carries its region as the previous one too.
    if (s.IdouUmu == 0 && s.TiikiZenkaiRecord != s.TiikiRecord) {
        s.TiikiZenkaiRecord = s.TiikiRecord;
        s.TiikiZenkaiCode = s.TiikiCode;
    }
    // The engine classifies every asset by its type: one without cannot be calculated.
    if (s.SisanSyuruiRecord == nullptr) {
        _fnSkipRow(s.SisanCode, s.SisanBukatuCode, ColumnText(*GetDB(), rs, "SisanSyuruiNaibuCode"));
        return false;
    }
    NormalizeSisan(s);
    return true;
}

}  // namespace wq
