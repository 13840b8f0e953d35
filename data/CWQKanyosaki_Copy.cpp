// The settings' part of the year-end carry-forward: the record, whose fiscal start and
// end the data set has already moved to the new year, gets that year's calculation
// dates and report periods, loses the narrowing and search conditions a person set for
// the closed year, and its interim and filing dates are made to fit the new year.
#include "core/CommonEra.h"
#include "core/WesternYear.h"
#include "text/WqFormat.h"
#include "data/CWQKanyosaki.h"

namespace wq {

namespace {

const char kLatestEra[] = "最新";

void ToFiscalEnd(KANYOSAKI& k) {
    const YMDDATA& end = k.JigyonendoTo;
    k.DaiKeisanSiteibiYMD = end;
    k.BepKeisanSiteibi = end;
    k.IkkatuKeisanSiteibi = end;
    k.ShougakuInfo.KeisanSiteibi = end;
    k.JyokyosaimuInfo.KeisanSiteibi = end;
    k.LeaseBukkenDaichoInfo.KeisanSiteibi = end;
    k.GensonInfo.KeisanSiteibi = end;
}

void ToFiscalYear(KANYOSAKI& k) {
    k.GetujiLeaseInfo.KeisanSiteibiFrom = k.JigyonendoFrom;
    k.GetujiLeaseInfo.KeisanSiteibiTo = k.JigyonendoTo;
    k.GetugakuInfo.KeisanSiteibiFrom = k.JigyonendoFrom;
    k.GetugakuInfo.KeisanSiteibiTo = k.JigyonendoTo;
    k.GetugakuInfo.CalcKessannKubun = 1;
    k.ShiwakeData.OutputKikanFrom = k.JigyonendoFrom;
    k.ShiwakeData.OutputKikanTo = k.JigyonendoTo;
    k.ShiwakeData.OutputKikan = 0;
}

void ClearLeaseNarrowing(KANYOSAKI& k) {
    static_cast<INFOSHIBORIKOMI&>(k.GetujiLeaseInfo) = INFOSHIBORIKOMI{};

    WQLEASEBUKKENDAICHOINFO& d = k.LeaseBukkenDaichoInfo;
    static_cast<INFOSHIBORIKOMI&>(d) = INFOSHIBORIKOMI{};
    d.ShiborikomiKeiyakuKaishibiKubun = 0;
    d.ShiborikomiKeiyakuKaishibi1 = d.ShiborikomiKeiyakuKaishibi2 = YMDDATA{};
    d.ShiborikomiKeiyakuShuuryoubiKubun = 0;
    d.ShiborikomiKeiyakuShuuryoubi1 = d.ShiborikomiKeiyakuShuuryoubi2 = YMDDATA{};
    d.ShiborikomiShiharaiKaishibiKubun = 0;
    d.ShiborikomiShiharaiKaishibi1 = d.ShiborikomiShiharaiKaishibi2 = YMDDATA{};
    d.ShiborikomiKaiyakuNengappiKubun = 0;
    d.ShiborikomiKaiyakuNengappi1 = d.ShiborikomiKaiyakuNengappi2 = YMDDATA{};
    d.ShiborikomiBikou1Kubun = d.ShiborikomiBikou2Kubun = d.ShiborikomiBikou3Kubun = 0;
    d.ShiborikomiBikou1.clear();
    d.ShiborikomiBikou2.clear();
    d.ShiborikomiBikou3.clear();
    d.ShiborikomiBikouKubun = 0;

    WQLEASESAIMUHENSAIYOTEIINFO& h = k.LeaseSaimuHensaiyoteiInfo;
    static_cast<INFOSHIBORIKOMI&>(h) = INFOSHIBORIKOMI{};
    h.ShiborikomiKeiyakuKaishibiKubun = 0;
    h.ShiborikomiKeiyakuKaishibi1 = h.ShiborikomiKeiyakuKaishibi2 = YMDDATA{};
}

// Every condition of the asset search goes; only the choices that select everything
// come back, so the new year's lists start unfiltered. The twelve depreciation-method
// choices are cleared with the conditions, although a new data set's template has
// them all 1.
void ClearSearchConditions(WQKENSAKUJOUKEN& q) {
    q = WQKENSAKUJOUKEN{};
    q.PRChoiceSisansyurui = q.PRChoiceShoukyakuHouhou = q.PRChoiceHonsiten = 1;
    q.PRChoiceBumon = q.PRChoiceTiiki = q.PRChoiceTiikiZenkai = 1;
    q.ChoiceHonsitenNasiFlag = q.ChoiceBumonNasiFlag = q.ChoiceTiikiNasiFlag = q.ChoiceTiikiZenkaiNasiFlag = 1;
}

}  // namespace

void CWQKanyosaki::CopyData(YMDDATA closedStart) {
    WQ_TRY {
        KANYOSAKI& k = m_Kanyosaki;
        // Every step below reads the new year: without it the settings would be carried
        // into a year that does not exist.
        if (k.JigyonendoFrom.ymd == 0 || k.JigyonendoTo.ymd == 0 || k.JigyonendoTo.ymd < k.JigyonendoFrom.ymd)
            throw CreateException(Format("JIGYONENDO ERROR [%ld][%ld]", static_cast<long>(k.JigyonendoFrom.ymd),
                                         static_cast<long>(k.JigyonendoTo.ymd)));
        ToFiscalEnd(k);
        ToFiscalYear(k);
        ClearLeaseNarrowing(k);
        ClearSearchConditions(k.Kensakujouken);

        // Only a corporation's twelve-month year has an interim settlement.
        const YMDDATA interim = k.HojinKojinKubun == 1 ? SixMonthEndOfWholeYear(k.JigyonendoFrom, k.JigyonendoTo)
                                                       : YMDDATA{};
        k.CyuukannYMD = interim;
        if (interim.ymd == 0) k.CyuukannYMD = YMDDATA{0, GetEraNo(kLatestEra), 0, 0, 0};

        // A filing date belongs to its calendar year's declaration.
        if (WesternYear(closedStart) != WesternYear(k.JigyonendoFrom))
            k.TeisyutuGengou = k.TeisyutuYY = k.TeisyutuMM = k.TeisyutuDD = 0;
    }
    WQ_CATCH("CopyData()");
}

}  // namespace wq
