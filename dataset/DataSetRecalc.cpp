#include "dataset/DataSetRecalc.h"

#include <memory>
#include <string>

#include "calc/CLeaseSisanCalc.h"
#include "calc/CShougakuSisanCalc.h"
#include "calc/CSisanCalc.h"
#include "core/FiscalPeriod.h"
#include "data/CWQKanyosaki.h"
#include "data/SisanCheckReason.h"
#include "dataset/CWQData.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"

namespace wq {

namespace {

const char kAcquiredAfterYear[] = "取得年月日が事業年度末より後です。";

// From this fiscal start the depreciable limit is no longer entered: the 2007 reform
// lets assets depreciate down to 1 yen.
constexpr int32_t kShoukyakukanouHaishi = 20070401;

// The fixed-asset calculator works out the year as of the fiscal end, months by the
// interim rule 2 (a whole year), as an annual settlement.
constexpr int32_t kCyukanTukisuuMode = 2;
constexpr int32_t kKessanKubun = 1;

// A stored input kind of 9: the acquisition cost is the lease's recorded amount.
constexpr int32_t kLeaseSyutokugakuMark = 9;

}  // namespace

DataSetRecalc::DataSetRecalc(CWQData& data)
    : m_Data(data), m_pSisanCalc(std::make_unique<CSisanCalc>()), m_pLeaseCalc(std::make_unique<CLeaseSisanCalc>()) {}

DataSetRecalc::~DataSetRecalc() = default;

void DataSetRecalc::CalcSisan() {
    const KANYOSAKI& k = *m_Data.GetKanyosaki()->GetData();
    CSisanCalc& calc = *m_pSisanCalc;
    calc.SetData(&m_Data);
    calc.SetJigyounendoData(k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD, k.CyuukannYMD);
    calc.SetKeisanSiteibi(k.JigyonendoTo.ymd, kCyukanTukisuuMode, kKessanKubun);
    const int32_t from = k.JigyonendoFrom.ymd;
    const int32_t to = k.JigyonendoTo.ymd;
    // A business founded within the year holds nothing from before its founding date.
    const int32_t start = FiscalPeriod(from, to, k.SeturituYMD.ymd).FirstDay();
    for (int32_t i = 0; i < m_Data.GetSisan()->GetDataCount(); ++i) {
        SISAN& s = *m_Data.GetSisan()->GetDataFromIndex(i);
        calc.CalcAll(&s);
        // Retired in place before this year, the asset stands at its expected disposal
        // value; the figures of this calculation stay as they are.
        if (s.YuushiUmn == 1 && from > s.YuushiJyokyaku.ymd) s.Kisyuchoubokakaku = s.YuushiShobunkagaku;
        // Acquired within the year, the asset has no opening book value unless one was
        // entered on purpose.
        const int32_t syutoku = s.SyutokuNengappi.ymd;
        if (start <= syutoku && syutoku <= to && s.KisyuchoubokakakuInputKubun != 1 && s.Kisyuchoubokakaku != 0) {
            s.Kisyuchoubokakaku = 0;
            calc.CalcAll(&s);
        }
        if (from >= kShoukyakukanouHaishi) {
            s.ShoukyakukanouInputKubun = 0;
            s.ShoukyakukanouInputKingaku = 0.0;
            s.ShoukyakukanouInputRitu = 0;
        }
    }
}

void DataSetRecalc::CalcShougakuSisan() {
    const KANYOSAKI& k = *m_Data.GetKanyosaki()->GetData();
    SHOUGAKUCALCINFO info;
    info.SeturituYMD = k.SeturituYMD;
    info.JigyonendoFrom = k.JigyonendoFrom;
    info.JigyonendoTo = k.JigyonendoTo;
    info.KeisanSiteibi = k.JigyonendoTo;
    info.pData = &m_Data;
    CShougakuSisanCalc calc;
    calc.SetJigyounendoData(&info);
    for (int32_t i = 0; i < m_Data.GetShougakuSisan()->GetDataCount(); ++i) calc.CalcAll(m_Data.GetShougakuSisan()->GetDataFromIndex(i));
}

void DataSetRecalc::CalcLeaseSisan() {
    const KANYOSAKI& k = *m_Data.GetKanyosaki()->GetData();
    CLeaseSisanCalc& calc = *m_pLeaseCalc;
    calc.SetData(&m_Data);
    calc.SetJigyounendoData(k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD, k.CyuukannYMD);
    for (int32_t i = 0; i < m_Data.GetLeaseSisan()->GetDataCount(); ++i) calc.CalcAll(m_Data.GetLeaseSisan()->GetDataFromIndex(i));
}

void DataSetRecalc::SettleLeaseSyutokugaku() {
    CSisanCalc& sisanCalc = *m_pSisanCalc;
    CLeaseSisanCalc& leaseCalc = *m_pLeaseCalc;
    for (int32_t i = 0; i < m_Data.GetSisan()->GetDataCount(); ++i) {
        SISAN& s = *m_Data.GetSisan()->GetDataFromIndex(i);
        if (s.SyutokugakuInputKubunMark != kLeaseSyutokugakuMark) continue;
        s.SyutokugakuInputKubunMark = 0;
        const std::string& key = m_Data.GetSisan()->GetDataPtrFromIndex(i)->Code;
        if (m_Data.GetLeaseSisan()->IsExist(key) != 1) {
            s.SyutokugakuInputKubun = 0;
            sisanCalc.CalcAll(&s);
            continue;
        }
        LEASESISAN& lease = *m_Data.GetLeaseSisan()->GetDataFromCode(key);
        // Compared exactly: the cost was copied from this very amount.
        if (lease.KeijyoukagakuKeisan == s.KaiteiSyutokugaku) {
            s.SyutokugakuInputKubun = 0;
            sisanCalc.CalcAll(&s);
            leaseCalc.CalcAll(&lease);
        }
    }
}

// The statement keeps an asset out when its record check fails or when it was bought after
// the calculation date, which lies within the year; those rules stay, but the person
// learns of every such asset here, rather than finding a line fewer. An asset bought after
// the year's end (a mistyped era or year puts it decades ahead) is named too. The assets
// the statement leaves out by their nature (retired in an earlier year, a capital
// expenditure) are not.
void DataSetRecalc::ReportLeftOutSisan() {
    CSisanCalc& calc = *m_pSisanCalc;
    const int32_t to = m_Data.GetKanyosaki()->GetData()->JigyonendoTo.ymd;
    for (int32_t i = 0; i < m_Data.GetSisan()->GetDataCount(); ++i) {
        const SISAN& s = *m_Data.GetSisan()->GetDataFromIndex(i);
        if (s.ZenkiJyokyakuKubun == 1 || s.SihontekiSisyutuKubun == 2) continue;
        if (to < s.SyutokuNengappi.ymd) {
            m_Data.GetSisan()->LeaveOut({s.SisanCode, s.SisanBukatuCode, s.SisanMeishou, kAcquiredAfterYear, 0});
            continue;
        }
        // The checks fill in the dates' numbers of the record they look at.
        auto copy = std::make_unique<SISAN>(s);
        int32_t code = calc.ErrorCheck(copy.get());
        if (code == 0) code = calc.TotalCheck(copy.get());
        if (code == 0) continue;
        m_Data.GetSisan()->LeaveOut({s.SisanCode, s.SisanBukatuCode, s.SisanMeishou, SisanCheckReason(s, code), code});
    }
    m_Data.GetSisan()->ReportLeftOutRows();
}

}  // namespace wq
