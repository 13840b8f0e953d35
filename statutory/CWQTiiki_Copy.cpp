// The regions' part of the year-end carry-forward: every region stays with its header,
// print options and statements, but the dates and periods that belonged to the closed
// year's declarations are emptied (by the certificate's layout version), a certificate
// gets the new declaration year where its layout has room for it, and the table is
// written back inside the caller's transaction.
#include <string>

#include "core/CWQYMDCalc.h"
#include "core/CommonDate.h"
#include "core/CommonEra.h"
#include "core/WesternYear.h"
#include "text/WqFormat.h"
#include "statutory/CWQTiiki.h"

namespace wq {

namespace {

const char kFixedAssetTax[] = "固定資産税";
const char kNoEraName[] = "    ";
const char kFullEraForm[] = "ＷＷ";
const char kNotNewYear[] = "NENDODATA ERROR [%ld][%ld]";
const char kNoDeclarationMonth[] = "CREATE WAREKI MONTH ERROR [%d][%d]";

// The first month of the declaration year within its era, as CreateWarekiMonth makes it
// with month 0: January, or the era's first month when the era began in that year.
CFmDate DeclarationMonth(const YMDDATA& year) {
    CFmDate date;
    if (!CreateWarekiMonth(date, year.era, year.year, 0) || !date.HasDate())
        throw CWQException(Format(kNoDeclarationMonth, year.era, year.year));
    return date;
}

void ClearFourTexts(std::string& era, std::string& yy, std::string& mm, std::string& dd) {
    era.clear();
    yy.clear();
    mm.clear();
    dd.clear();
}

void ClearTaxItemLine(CWqZeimuShoushoN_ZeiNen& line) {
    line.Nendo.clear();
    line.NendoFlag = 0;
    line.NendoDisp.clear();
    ClearFourTexts(line.JigyoFromGengou, line.JigyoFromYY, line.JigyoFromMM, line.JigyoFromDD);
    ClearFourTexts(line.JigyoToGengou, line.JigyoToYY, line.JigyoToMM, line.JigyoToDD);
    line.Nenbun.clear();
}

// The fixed-asset-tax year of a version-1 or version-2 form: "令和 8 年度" and its day.
void SetDeclarationYearText(CWqZeimuShoushoN& c, const YMDDATA& year) {
    const std::string era = year.era > 0 ? GetEraString(year.era, kEraFullName) : kNoEraName;
    c.NenbunOther[0] = Format("%s %d 年度", era, year.year);
    c.NenbunOtherNenbunFlag[0] = 1;
    const CFmDate month = DeclarationMonth(year);
    WQDATETEXT& nenbun = c.NenbunOtherNenbun[0];
    nenbun.Gengou = Format("%d", GetEraNo(month.GetFormat(kFullEraForm)));
    nenbun.YY = Format("%d", month.GetEraYear());
    nenbun.MM = Format("%d", month.GetMonth());
    nenbun.DD = Format("%d", month.GetDay());
}

// A version-3 form names the fixed-asset tax of the new year as its first period.
void SetFirstTaxPeriod(CWqZeimuShoushoN& c, const YMDDATA& year) {
    c.Zeimoku_MeishoInput[0] = kFixedAssetTax;
    c.Zeimoku_NenbunKubun[0] = 1;
    const CFmDate month = DeclarationMonth(year);
    WQDATETEXT& from = c.Zeimoku_NenbunFrom[0];
    from.Gengou = Format("%d", year.era);
    from.YY = Format("%d", year.year);
    from.MM = Format("%d", month.GetMonth());
    from.DD = Format("%d", month.GetDay());
    c.Zeimoku_NenbunTo[0].Clear();
    c.Zeimoku_NenbunInput[0].clear();
    for (size_t n = 1; n < 3; ++n) {
        c.Zeimoku_MeishoInput[n].clear();
        c.Zeimoku_NenbunKubun[n] = 0;
        c.Zeimoku_NenbunFrom[n].Clear();
        c.Zeimoku_NenbunTo[n].Clear();
        c.Zeimoku_NenbunInput[n].clear();
    }
    c.IninYMD.Clear();
}

void CarryCertificate(CWqZeimuShoushoN& c, const YMDDATA& declarationYear) {
    const int32_t version = c.YousikiVersion;
    ClearFourTexts(c.TeisyutuGengou, c.TeisyutuYY, c.TeisyutuMM, c.TeisyutuDD);
    c.ZeimuYMD.Clear();
    if (version < 1) {
        for (CWqZeimuShoushoN_ZeiNen& line : c.ZeiNen) ClearTaxItemLine(line);
        return;
    }
    // The year goes; the month and day go with it, as one date column cannot keep a
    // month and day without their year, and memory should hold what the next load reads.
    for (WQDATETEXT* d : {&c.StNendo, &c.HjJigyoFrom, &c.HjJigyoTo, &c.SyJigyoFrom, &c.SyJigyoTo, &c.StJigyoFrom, &c.StJigyoTo})
        d->Clear();
    for (size_t n = 1; n < 4; ++n) c.NenbunOther[n].clear();
    if (version <= 2) {
        SetDeclarationYearText(c, declarationYear);
    } else {
        c.NenbunOther[0].clear();
        c.NenbunOtherNenbun[0].Clear();
        c.NenbunOtherNenbunFlag[0] = 0;
    }
    c.NenbunOtherFrom[0].Clear();
    c.NenbunOtherTo[0].Clear();
    for (size_t n = 1; n < 4; ++n) {
        c.NenbunOtherNenbunFlag[n] = 0;
        c.NenbunOtherFrom[n].Clear();
        c.NenbunOtherTo[n].Clear();
        c.NenbunOtherNenbun[n].Clear();
    }
    if (version >= 3) SetFirstTaxPeriod(c, declarationYear);
}

// Sheet 1 of a statement under article 33-2; the other sheets and the continuation
// pages carry over as they are.
void CarryStatementSheet1(CWqZeiHouSheet1& s) {
    s.SinkokuNendo.Clear();
    s.SinkokuNendoFlag = 0;
    s.SinkokuNendoDisp.Clear();
    s.JigyoFrom.Clear();
    s.JigyoTo.Clear();
    s.JigyoNendobun.clear();
    ClearFourTexts(s.TeisyutuGengou, s.TeisyutuYY, s.TeisyutuMM, s.TeisyutuDD);
    s.JimuYMD.Clear();
    s.JimuTutiYMD.Clear();
    s.JimuYoteiYMD.Clear();
}

bool NeedsDeclarationYear(const TIIKI& region) {
    return region.ZeimuShoushoN && region.ZeimuShoushoN->YousikiVersion >= 1;
}

}  // namespace

YMDDATA CWQTiiki::DeclarationYearOf(const YMDDATA& newYearStart) const {
    if (m_pYMDCalc == nullptr) throw CreateException("LPWQYMDCALC NULL POINTER ERROR");
    const NENDODATA nendo = m_pYMDCalc->GetNendoData();
    const int32_t start = newYearStart.ymd != 0 ? newYearStart.ymd : m_pYMDCalc->GetSeirekiYMD(newYearStart);
    // A calculator still on the closed year would give its declaration year, one year
    // behind, and nothing would tell.
    if (nendo.SinkokuNendoYMD.ymd == 0 || nendo.ToukiToYMD.ymd < start)
        throw CreateException(
            Format(kNotNewYear, static_cast<long>(nendo.ToukiToYMD.ymd), static_cast<long>(start)));
    return nendo.SinkokuNendoYMD;
}

void CWQTiiki::CopyData(CVelkWndProcessingMsg* progress, const YMDDATA& carryDate, const YMDDATA& newYearStart) {
    WQ_TRY {
        // Everything that can refuse the carry is asked before the first region changes.
        TransactionDB();
        YMDDATA declarationYear;
        for (int32_t i = 0; i < GetDataCount(); ++i) {
            if (NeedsDeclarationYear(*GetTiikiDataFromIndex(i))) {
                declarationYear = DeclarationYearOf(newYearStart);
                DeclarationMonth(declarationYear);
                break;
            }
        }
        // A submission date belongs to its calendar year's declaration.
        const bool newWesternYear = WesternYear(carryDate) != WesternYear(newYearStart);
        for (int32_t i = 0; i < GetDataCount(); ++i) {
            TIIKI& region = *GetTiikiDataFromIndex(i);
            SINKOKUSHO& s = region.Sinkokusho;
            if (newWesternYear) ClearFourTexts(s.TeisyutuGengou, s.TeisyutuYY, s.TeisyutuMM, s.TeisyutuDD);
            if (region.ZeimuShoushoN) CarryCertificate(*region.ZeimuShoushoN, declarationYear);
            if (region.ZeiHou3321N) CarryStatementSheet1(region.ZeiHou3321N->GetSheet1());
            if (region.ZeiHou3322N) CarryStatementSheet1(region.ZeiHou3322N->GetSheet1());
        }
        Write(progress);
    }
    WQ_CATCH("CopyData()");
}

}  // namespace wq
