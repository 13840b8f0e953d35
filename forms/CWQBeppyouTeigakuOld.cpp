// Columns and method groups of the straight-line form 16(1) before the 2007 revision.
#include "forms/CWQBeppyouTeigakuOld.h"

#include "core/CWQYMDCalc.h"
#include "core/text/WqFormat.h"
#include "forms/BeppyouTexts.h"

namespace wq {

namespace {

// The columns a total adds up.
constexpr int32_t kSummed[] = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 21, 23, 24, 28, 32, 33, 34,
                               35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48};

}  // namespace

std::unique_ptr<BEPPYOULINE> CWQBeppyouTeigakuOld::NewLine(int32_t) const {
    return std::make_unique<TEIGAKUOLDLINE>();
}

std::string CWQBeppyouTeigakuOld::MethodKey(const SISAN& sisan) const {
    if (sisan.ShoukyakuHouhou != 2 && sisan.ShoukyakuHouhou != 5)
        throw CreateException("Program Logic Error( 償却方法不正 )");
    return Format("%d", sisan.ShoukyakuHouhou);
}

const char* CWQBeppyouTeigakuOld::MethodLabel(const std::string& key) const {
    return key == "2" ? "定額法計" : "リース定額法計";
}

void CWQBeppyouTeigakuOld::FillColumns(SISANLINE& line) {
    TEIGAKUOLDLINE& row = static_cast<TEIGAKUOLDLINE&>(line);
    SISAN& s = row.MotoData;
    const CWQYMDCalc& ymd = *Context().GetYMDCalc();
    const HOUJINZEI& common = Common();
    const SISANSYURUI* syurui = s.SisanSyuruiRecord;
    const bool tokubetu = s.TokubetuJissiKubun == 1;
    auto& k = row.Kingaku;
    auto& t = row.Moji;

    row.SyuruiName = ColumnText(syurui != nullptr ? syurui->Name : std::string(), 21);
    row.Kouzou = ColumnText(s.Kouzou, 17);
    t[3] = ColumnText(s.Saimoku, 18);
    row.Hiduke[4] = s.SyutokuNengappi;
    t[5] = ColumnText(EraDateText(ymd, s.SyutokuNengappi, false), 16);
    k[6] = s.ChouboSyutokukakaku;
    if (s.AssyukuKeiriKubun == 2 || s.AssyukuKeiriKubun == 3) k[7] = s.AssyukuKichougaku;
    k[8] = s.KaiteiSyutokugaku;
    k[9] = s.ShoukyakukanouKingaku;
    k[10] = s.ZanzonKingaku;
    k[11] = s.Kimatuchoubokakaku;
    k[12] = s.AssyukuKimatuhikiatekiZandaka;
    k[13] = s.AssyukuTorikuzushigaku;
    k[14] = k[11] - s.AssyukuKimatuhikiatekiZandaka - s.AssyukuTorikuzushigaku;
    k[15] = s.KeisanKisogaku;
    if (s.ShoukyakuHouhou == 2) {
        row.Suuti[16] = s.TaiyouNennsuu;
        t[17] = ColumnText(OldRateText(s.Shoukyakuritu), 6);
        // This layout shows the month ratio whenever the months differ, none included.
        const int32_t period = PeriodMonths(ymd, Business(), common, PeriodRule::Interim);
        if (s.ShoukyakuTukisuu != period) t[18] = Format("(%2d/%2d)", s.ShoukyakuTukisuu, period);
    }
    if (s.ShoukyakuHouhou == 5) {
        row.Suuti[19] = s.TaiyouNennsuu;
        row.Suuti[20] = s.ShoukyakuTukisuu;
    }
    k[21] = s.SansyutuShoukyakugaku;
    if (s.ZoukaJissiKubun == 1) {
        t[22] = ColumnText(OldRatioText(s.ZoukaWriai), 8);
        k[23] = s.ZoukaShoukyakugaku;
    }
    k[24] = s.FutuuShoukyakuhi;
    if (tokubetu) {
        // Kind 2 fills the first special-depreciation block, kind 1 the second.
        const size_t base = s.TokubetuKubun == 2 ? 25 : s.TokubetuKubun == 1 ? 29 : 0;
        if (base != 0) {
            t[base] = ColumnText(s.TokubetuTekiyouJyou, 11);
            t[base + 1] = ColumnText(s.TokubetuTekiyouKou, 11);
            t[base + 2] = ColumnText(OldRatioText(s.TokubetuWariai), 10);
            k[base + 3] = s.TokubetuShoukyakugaku;
        }
        if (s.TokubetuKeiriKubun == 2) k[33] = k[32] + k[28];
        if (s.TokubetuKeiriKubun == 1) k[34] = k[32] + k[28];
    }
    k[35] = s.KisyuShoukyakuFusoku;
    k[36] = s.ShoukyakuGendogaku;
    k[37] = s.ToukiShoukyakugaku;
    if (s.GensonToukiFlag == 1 && s.GensonTNengappi.ymd <= common.KeisanSiteibi.ymd) k[37] += s.GensonTSonsitu;
    k[38] = s.ToukiShoukyakuFusoku;
    k[39] = s.ToukiShoukyakuChouka;
    k[40] = s.KisyuShoukyakuChouka;
    k[41] = s.ShoukyakuChoukaNinyougaku;
    k[42] = s.ShoukyakuChoukaTorikuzushigaku;
    if (s.KimatuShoukyakuKafusoku > 0) k[43] = s.KimatuShoukyakuKafusoku;
    k[44] = s.ShoukyakuFusokuKurikosigaku;
    k[45] = s.ShoukyakuFusokuKurikosigakuKisyu;
    if (s.KimatuShoukyakuKafusoku < 0) k[46] = -s.KimatuShoukyakuKafusoku;
}

void CWQBeppyouTeigakuOld::_fnAddGoukei(BEPPYOULINE& total, const BEPPYOULINE& line) {
    auto& sum = static_cast<TEIGAKUOLDLINE&>(total).Kingaku;
    const auto& add = static_cast<const TEIGAKUOLDLINE&>(line).Kingaku;
    for (const int32_t c : kSummed) sum[static_cast<size_t>(c)] += add[static_cast<size_t>(c)];
}

}  // namespace wq
