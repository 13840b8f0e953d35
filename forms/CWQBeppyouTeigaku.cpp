// Columns and method groups of the straight-line form 16(1) from the 2007 revision on.
#include "forms/CWQBeppyouTeigaku.h"

#include "core/CWQYMDCalc.h"
#include "core/text/WqFormat.h"
#include "forms/BeppyouTexts.h"

namespace wq {

namespace {

// The columns a total adds up.
constexpr int32_t kSummed[] = {9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 25, 27, 28, 30, 32,
                               35, 37, 38, 39, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56};

}  // namespace

std::unique_ptr<BEPPYOULINE> CWQBeppyouTeigaku::NewLine(int32_t) const { return std::make_unique<TEIGAKULINE>(); }

std::string CWQBeppyouTeigaku::MethodKey(const SISAN& sisan) const {
    if (sisan.ShoukyakuHouhou != 2) throw CreateException("Program Logic Error( 償却方法不正 )");
    return Format("%d", sisan.ShoukyakuHouhou * 10 + (IsOld(sisan) ? 1 : 0));
}

const char* CWQBeppyouTeigaku::MethodLabel(const std::string& key) const {
    return key == "20" ? "定額法計" : "旧定額法計";
}

void CWQBeppyouTeigaku::FillColumns(SISANLINE& line) {
    TEIGAKULINE& row = static_cast<TEIGAKULINE&>(line);
    SISAN& s = row.MotoData;
    const CWQYMDCalc& ymd = *Context().GetYMDCalc();
    const KANYOSAKI& business = Business();
    const HOUJINZEI& common = Common();
    const SISANSYURUI* syurui = s.SisanSyuruiRecord;
    const bool seibutu = syurui != nullptr && syurui->SeibutuKubun == 1;
    const bool old = IsOld(s);
    const bool fiveYear = old && SisanCalc.IsKintouShoukyaku5Nen(&s) == 1;
    const bool oldRate = old && !fiveYear && SisanCalc.GetKyuuSeidoKubun(&s) == 1;
    const bool held = _fnIsHjJyokyakubiJyokyaku(s) == 0;
    const bool zouka = s.ZoukaJissiKubun == 1;
    const bool tokubetu = s.TokubetuJissiKubun == 1;
    auto& k = row.Kingaku;
    auto& t = row.Moji;

    row.SyuruiName = ColumnText(syurui != nullptr ? syurui->Name : std::string(), 21);
    row.Kouzou = ColumnText(s.Kouzou, 17);
    t[3] = ColumnText(s.Saimoku, 18);
    row.Hiduke[4] = s.SyutokuNengappi;
    t[5] = ColumnText(EraDateText(ymd, s.SyutokuNengappi, true), 16);
    row.Hiduke[6] = s.KyouyouNengappi;
    t[7] = ColumnText(EraDateText(ymd, s.KyouyouNengappi, false), 16);
    row.Suuti[8] = s.TaiyouNennsuu;
    k[9] = s.ChouboSyutokukakaku;
    if (s.AssyukuKeiriKubun == 2 || s.AssyukuKeiriKubun == 3) k[10] = s.AssyukuKichougaku;
    k[11] = s.KaiteiSyutokugaku;
    if (s.TaiyouNennsuuHenkouKubun == 1) k[12] = s.KaiteiSyutokugaku - s.HouhouhenkouKisyuboka;
    k[13] = s.Kimatuchoubokakaku;
    if (held) {
        k[14] = s.AssyukuKimatuhikiatekiZandaka;
        k[15] = s.AssyukuTorikuzushigaku;
        k[16] = k[13] - s.AssyukuKimatuhikiatekiZandaka - s.AssyukuTorikuzushigaku;
    }
    // The impairment of the year counts as depreciation once it is booked by the date.
    k[17] = s.ToukiShoukyakugaku;
    if (s.GensonToukiFlag == 1 && s.GensonTNengappi.ymd <= common.KeisanSiteibi.ymd) k[17] += s.GensonTSonsitu;
    if (s.KisyuShoukyakuKafusoku > 0) k[18] = s.KisyuShoukyakuKafusoku;
    if (SisanCalc.GetDataKubunKyouyou(&s) == 17 && s.KisyuchoubokakakuInputKubun == 0)
        k[19] = s.KaiteiSyutokugaku;
    else
        k[19] = s.Kisyuchoubokakaku - s.AssyukuKisyuhikiatekiZandaka + k[18];
    if (old) {
        k[20] = s.ZanzonKingaku;
        if (!seibutu) k[21] = s.Sashihikikagaku5Per;
    }
    const int32_t months = s.ShoukyakuTukisuuZeimu;
    if (oldRate) {
        k[22] = s.KeisanKisogaku;
        t[23] = RateText(s.Shoukyakuritu);
        t[24] = MonthRatioText(months, PeriodMonths(ymd, business, common, PeriodRule::Interim));
        k[25] = s.SansyutuShoukyakugakuSeigenmaeZeimu;
        if (zouka) {
            t[26] = ColumnText(RatioText(s.ZoukaWriai), 8);
            k[27] = s.ZoukaShoukyakugakuZeimu;
        }
        k[28] = s.FutuuShoukyakuhiZeimu;
        if (k[27] + k[25] == k[28])
            t[29] = "(21)+(22)";
        else
            t[29] = seibutu ? "(16)-(17)" : "(16)-(18)";
    }
    if (fiveYear) {
        k[30] = s.FutuuShoukyakuhiZeimu;
        if (months != 0 && months != PeriodMonths(ymd, business, common, PeriodRule::InterimAlways))
            t[31] = Format("(%2d/60)", months);
    }
    if (!old) {
        k[32] = s.KeisanKisogaku;
        t[33] = RateText(s.Shoukyakuritu);
        t[34] = MonthRatioText(months, PeriodMonths(ymd, business, common, PeriodRule::Interim));
        k[35] = s.SansyutuShoukyakugakuZeimu;
        if (zouka) {
            t[36] = ColumnText(RatioText(s.ZoukaWriai), 8);
            k[37] = s.ZoukaShoukyakugakuZeimu;
        }
        k[38] = s.FutuuShoukyakuhiZeimu;
    }
    k[39] = s.FutuuShoukyakuhiZeimu;
    if (tokubetu) {
        t[40] = ColumnText(s.TokubetuTekiyouJyou, 11);
        t[41] = ColumnText(s.TokubetuTekiyouKou, 11);
        t[42] = ColumnText(RatioText(s.TokubetuWariai), 10);
        if (s.TokubetuKeiriKubun == 2) k[43] = s.TokubetuShoukyakugakuZeimu;
        if (s.TokubetuKeiriKubun == 1) k[44] = s.TokubetuShoukyakugakuZeimu;
    }
    k[45] = s.KisyuShoukyakuFusoku;
    k[46] = s.ShoukyakuGendogaku;
    k[47] = k[17];
    k[48] = s.ToukiShoukyakuFusoku;
    k[49] = s.ToukiShoukyakuChouka;
    k[50] = s.KisyuShoukyakuChouka;
    k[51] = s.ShoukyakuChoukaNinyougaku;
    k[52] = s.ShoukyakuChoukaTorikuzushigaku;
    // One signed balance carried forward: an excess to the one column, a shortfall to the other.
    if (s.KimatuShoukyakuKafusoku > 0) k[53] = s.KimatuShoukyakuKafusoku;
    k[54] = s.ShoukyakuFusokuKurikosigaku;
    k[55] = s.ShoukyakuFusokuKurikosigakuKisyu;
    if (s.KimatuShoukyakuKafusoku < 0) k[56] = -s.KimatuShoukyakuKafusoku;
}

void CWQBeppyouTeigaku::_fnAddGoukei(BEPPYOULINE& total, const BEPPYOULINE& line) {
    auto& sum = static_cast<TEIGAKULINE&>(total).Kingaku;
    const auto& add = static_cast<const TEIGAKULINE&>(line).Kingaku;
    for (const int32_t c : kSummed) sum[static_cast<size_t>(c)] += add[static_cast<size_t>(c)];
}

}  // namespace wq
