#include "dataset/DataSetRecalc.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "calc/CLeaseSisanCalc.h"
#include "calc/CShougakuSisanCalc.h"
#include "calc/CSisanCalc.h"
#include "calc/LaterJyokyaku.h"
#include "calc/PinnedCalcContext.h"
#include "calc/SisanRules.h"
#include "core/ChunkedWork.h"
#include "core/CWQException.h"
#include "core/FiscalPeriod.h"
#include "core/ProgramTitle.h"
#include "text/WqFormat.h"
#include "data/CWQKanyosaki.h"
#include "data/LeaseCheckReason.h"
#include "data/SisanCheckReason.h"
#include "dataset/CWQData.h"
#include "platform/Windows/MessageBox.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"

namespace wq {

namespace {

const char kCalcStopped[] = "\nテーブル[%s]　資産コード[%s]　名称[%s]";
const char kAcquiredAfterYear[] = "取得年月日が事業年度末より後です。";
const char kLaterJyokyakuHead[] =
    "次の固定資産 %d件は、除却年月日が事業年度末より後です。\n"
    "除却はその日の属する年分で計上されるため、この年分では除却していない資産として1年分を償却して出力します。\n";
const char kLaterJyokyakuRow[] = "\n資産コード[%s]　名称[%s]　除却年月日[%d年%d月%d日]";
const char kNoJyokyakuDate[] =
    "データを変換できませんでした。\nテーブル[WqSisan]　列[JyokyakuNengappiGengou・JyokyakuNengappiYY・"
    "JyokyakuNengappiMM・JyokyakuNengappiDD]：除却した資産の除却年月日が入っていないか、日付として正しくありません。\n"
    "資産コード[%s]　名称[%s]";
const char kTokubetuKanendo[] =
    "次の固定資産 %d件は前年以前に事業の用に供されているため、特別償却を計算しませんでした。\n"
    "特別償却は事業の用に供した年にだけ計上できます。資産の入力内容を確認してください。\n";
const char kTokubetuKanendoRow[] = "\n資産コード[%s]　名称[%s]";

// From this fiscal start the depreciable limit is no longer entered: the 2007 reform
// lets assets depreciate down to 1 yen.
constexpr int32_t kShoukyakukanouHaishi = sisan::kRules2007;

// The fixed-asset calculator works out the year as of the fiscal end, months by the
// interim rule 2 (a whole year), as an annual settlement.
constexpr int32_t kCyukanTukisuuMode = 2;
constexpr int32_t kKessanKubun = 1;

// A stored input kind of 9: the acquisition cost is the lease's recorded amount.
constexpr int32_t kLeaseSyutokugakuMark = 9;

// The fixed-asset calculator as the load uses it: the fiscal year, as of its last day.
void SetUpSisanCalc(CSisanCalc& calc, ICalcContext& data) {
    const KANYOSAKI& k = *data.GetSettings();
    calc.SetData(&data);
    calc.SetJigyounendoData(k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD, k.CyuukannYMD);
    calc.SetKeisanSiteibi(k.JigyonendoTo.ymd, kCyukanTukisuuMode, kKessanKubun);
}

// One fixed asset brought to the year; it reads no other record and writes only its own.
void CalcSisanFigures(CSisanCalc& calc, const KANYOSAKI& k, SISAN& s) {
    const int32_t from = k.JigyonendoFrom.ymd;
    const int32_t to = k.JigyonendoTo.ymd;
    // A business founded within the year holds nothing from before its founding date.
    const int32_t start = FiscalPeriod(from, to, k.SeturituYMD.ymd).FirstDay();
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

std::string CodeText(const SISAN& s) {
    return s.SisanBukatuCode.empty() ? s.SisanCode : s.SisanCode + "-" + s.SisanBukatuCode;
}

// Sold or retired after the year's end, the asset is worked out as held all year and keeps
// its disposal for the year it belongs to. A calculation that stops names the asset: among
// thousands the person must learn which one to mend.
void CalcSisanRecord(CSisanCalc& calc, const KANYOSAKI& k, SISAN& s) {
    try {
        const LaterJyokyaku later = LaterJyokyaku::TakeOut(calc, s);
        CalcSisanFigures(calc, k, s);
        later.PutBack(s);
    } catch (CWQException& e) {
        e.SetMessage(e.GetMessage() + Format(kCalcStopped, SisanColumns().table, CodeText(s), s.SisanMeishou));
        throw;
    }
}

// The assets whose record checks can keep them out of the statement: not retired in an
// earlier year, no capital expenditure, bought by the year's end.
bool IsChecked(const SISAN& s, int32_t to) {
    return s.ZenkiJyokyakuKubun != 1 && s.SihontekiSisyutuKubun != 2 && s.SyutokuNengappi.ymd <= to;
}

// What the load's look at one fixed asset found.
struct SisanFinding {
    // The first failed record check, 0 when none.
    int32_t code = 0;
    // The disposal date, YYYYMMDD, of an asset disposed of after the year's end: held all
    // year, it is shown as not yet disposed of. 0 for any other asset.
    int32_t laterYmd = 0;
    // Disposed of without a date that can be one: the asset cannot be converted.
    bool noJyokyakuDate = false;
};

// The checks fill in the dates' numbers of the record they look at, so they look at a
// copy; an asset disposed of after the year is checked as the statement shows it.
SisanFinding CheckSisan(CSisanCalc& calc, const SISAN& s, SISAN& copy) {
    copy = s;
    SisanFinding found;
    if (IsJyokyakuNengappiUnusable(calc, copy)) {
        found.noJyokyakuDate = true;
        return found;
    }
    found.laterYmd = LaterJyokyaku::TakeOut(calc, copy).Nengappi().ymd;
    found.code = calc.RecordCheck(&copy);
    return found;
}

// An asset disposed of after the year's end, with its disposal date (YYYYMMDD).
struct LaterSisan {
    const SISAN* sisan;
    int32_t ymd;
};

// The warning naming every asset disposed of after the year's end, when there are any.
void ReportLaterJyokyaku(const std::vector<LaterSisan>& assets) {
    if (assets.empty()) return;
    std::string text = Format(kLaterJyokyakuHead, static_cast<int32_t>(assets.size()));
    for (const LaterSisan& a : assets) {
        text += Format(kLaterJyokyakuRow, CodeText(*a.sisan), a.sisan->SisanMeishou, a.ymd / 10000, a.ymd / 100 % 100,
                       a.ymd % 100);
    }
    std::string title;
    GetProgramTitle(title);
    ShowMessageBox(text, title, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

DataSetRecalc::DataSetRecalc(CWQData& data)
    : m_Data(data), m_pSisanCalc(std::make_unique<CSisanCalc>()), m_pLeaseCalc(std::make_unique<CLeaseSisanCalc>()) {}

DataSetRecalc::~DataSetRecalc() = default;

void DataSetRecalc::CalcSisan(const Progress& progress) {
    const KANYOSAKI& k = *m_Data.GetKanyosaki()->GetData();
    CSisanCalc& calc = *m_pSisanCalc;
    SetUpSisanCalc(calc, m_Data);
    const int32_t count = m_Data.GetSisan()->GetDataCount();
    const int32_t threads = WorkThreadCount();
    if (threads <= 1) {
        for (int32_t i = 0; i < count; ++i) {
            CalcSisanRecord(calc, k, *m_Data.GetSisan()->GetDataFromIndex(i));
            if (progress) progress(i + 1);
        }
        return;
    }

    CWQSisan& table = *m_Data.GetSisan();
    const auto n = static_cast<size_t>(count);
    ChunkedWork::Run(
        n, ChunkSizeFor(n, threads), threads,
        [&, calcs = &WorkerCalcs(threads)](int32_t worker, size_t begin, size_t end) {
            CSisanCalc& own = *(*calcs)[static_cast<size_t>(worker)];
            for (size_t i = begin; i < end; ++i) CalcSisanRecord(own, k, *table.GetDataFromIndex(static_cast<int32_t>(i)));
        },
        [&](size_t done) {
            if (progress) progress(static_cast<int32_t>(done));
        });
}

// Each thread works with a calculator of its own, set up as the load's one; the data set's
// tables, settings and date calculator are only read while the threads run.
std::vector<std::unique_ptr<CSisanCalc>>& DataSetRecalc::WorkerCalcs(int32_t threads) {
    if (!m_pContext) m_pContext = std::make_unique<PinnedCalcContext>(m_Data);
    while (static_cast<int32_t>(m_WorkerCalcs.size()) < threads) {
        m_WorkerCalcs.push_back(std::make_unique<CSisanCalc>());
        SetUpSisanCalc(*m_WorkerCalcs.back(), *m_pContext);
    }
    return m_WorkerCalcs;
}

void DataSetRecalc::SetUpShougakuCalc(CShougakuSisanCalc& calc) {
    const KANYOSAKI& k = *m_Data.GetKanyosaki()->GetData();
    SHOUGAKUCALCINFO info;
    info.SeturituYMD = k.SeturituYMD;
    info.JigyonendoFrom = k.JigyonendoFrom;
    info.JigyonendoTo = k.JigyonendoTo;
    info.KeisanSiteibi = k.JigyonendoTo;
    info.pData = &m_Data;
    calc.SetJigyounendoData(&info);
}

void DataSetRecalc::CalcShougakuSisan() {
    CShougakuSisanCalc calc;
    SetUpShougakuCalc(calc);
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
// expenditure) are not. An asset disposed of after the year's end is in the statement as
// held all year, and named in a warning of its own; one disposed of without a date that
// can be one stops the load, since no year can be given its disposal.
void DataSetRecalc::ReportLeftOut() {
    NoteLeftOutSisan();
    NoteLeftOutShougaku();
    NoteLeftOutLease();
    CWQSisanCodeData::ReportLeftOutRows({m_Data.GetSisan(), m_Data.GetShougakuSisan(), m_Data.GetLeaseSisan()});
}

// A small-amount item counts in the year it is put into service; one whose service date
// fails its check never does.
void DataSetRecalc::NoteLeftOutShougaku() {
    CWQShougakuSisan& table = *m_Data.GetShougakuSisan();
    CShougakuSisanCalc calc;
    SetUpShougakuCalc(calc);
    for (int32_t i = 0; i < table.GetDataCount(); ++i) {
        const SHOUGAKUSISAN& s = *table.GetDataFromIndex(i);
        SHOUGAKUSISAN copy = s;
        const int32_t code = calc.CheckYMDKyouyou(&copy);
        if (code == 0) continue;
        table.LeaveOut({s.SisanCode, s.SisanBukatuCode, s.SisanMeishou, ShougakuCheckReason(code), code});
    }
}

void DataSetRecalc::NoteLeftOutLease() {
    CWQLeaseSisan& table = *m_Data.GetLeaseSisan();
    CLeaseSisanCalc& calc = *m_pLeaseCalc;
    for (int32_t i = 0; i < table.GetDataCount(); ++i) {
        const LEASESISAN& l = *table.GetDataFromIndex(i);
        LEASESISAN copy = l;
        const int32_t code = calc.ErrorCheck(&copy);
        if (code == 0) continue;
        table.LeaveOut({l.SisanCode, l.SisanBukatuCode, l.SisanMeishou, LeaseCheckReason(code), code});
    }
}

void DataSetRecalc::NoteLeftOutSisan() {
    CSisanCalc& calc = *m_pSisanCalc;
    CWQSisan& table = *m_Data.GetSisan();
    const int32_t to = m_Data.GetKanyosaki()->GetData()->JigyonendoTo.ymd;
    const int32_t count = table.GetDataCount();
    const int32_t threads = WorkThreadCount();

    // With several threads the checks run first, an asset's error waiting for its turn;
    // the assets are named below in the table's order.
    std::vector<SisanFinding> findings;
    std::vector<std::exception_ptr> failed;
    if (threads > 1 && count > 0) {
        const auto n = static_cast<size_t>(count);
        findings.resize(n);
        failed.resize(n);
        ChunkedWork::Run(n, ChunkSizeFor(n, threads), threads,
                         [&, calcs = &WorkerCalcs(threads)](int32_t worker, size_t begin, size_t end) {
                             CSisanCalc& own = *(*calcs)[static_cast<size_t>(worker)];
                             SISAN copy;
                             for (size_t i = begin; i < end; ++i) {
                                 const SISAN& s = *table.GetDataFromIndex(static_cast<int32_t>(i));
                                 if (!IsChecked(s, to)) continue;
                                 try {
                                     findings[i] = CheckSisan(own, s, copy);
                                 } catch (...) {
                                     failed[i] = std::current_exception();
                                     return;
                                 }
                             }
                         });
    }

    SISAN copy;
    std::vector<LaterSisan> later;
    for (int32_t i = 0; i < count; ++i) {
        const SISAN& s = *table.GetDataFromIndex(i);
        if (s.ZenkiJyokyakuKubun == 1 || s.SihontekiSisyutuKubun == 2) continue;
        if (to < s.SyutokuNengappi.ymd) {
            table.LeaveOut({s.SisanCode, s.SisanBukatuCode, s.SisanMeishou, kAcquiredAfterYear, 0});
            continue;
        }
        SisanFinding found;
        if (findings.empty()) {
            found = CheckSisan(calc, s, copy);
        } else {
            const auto at = static_cast<size_t>(i);
            if (failed[at]) std::rethrow_exception(failed[at]);
            found = findings[at];
        }
        if (found.noJyokyakuDate) throw DataError(Format(kNoJyokyakuDate, CodeText(s), s.SisanMeishou));
        if (found.code == 0) {
            if (found.laterYmd != 0) later.push_back({&s, found.laterYmd});
            continue;
        }
        table.LeaveOut({s.SisanCode, s.SisanBukatuCode, s.SisanMeishou, SisanCheckReason(s, found.code), found.code});
    }
    ReportLaterJyokyaku(later);
}

// An asset still marked for first-year special depreciation in a year after the one it was
// put in service gets none; the person learns which, rather than finding the amount gone.
void DataSetRecalc::ReportTokubetuKanendo() {
    CSisanCalc& calc = *m_pSisanCalc;
    CWQSisan& table = *m_Data.GetSisan();
    std::string rows;
    int32_t count = 0;
    SISAN copy;
    for (int32_t i = 0; i < table.GetDataCount(); ++i) {
        const SISAN& s = *table.GetDataFromIndex(i);
        if (s.ZenkiJyokyakuKubun == 1 || s.TokubetuJissiKubun != 1 || s.TokubetuKubun != 1) continue;
        // The date checks fill in the record they look at.
        copy = s;
        if (!calc.IsTokubetuKanendo(&copy)) continue;
        const std::string code = s.SisanBukatuCode.empty() ? s.SisanCode : s.SisanCode + "-" + s.SisanBukatuCode;
        rows += Format(kTokubetuKanendoRow, code, s.SisanMeishou);
        ++count;
    }
    if (count == 0) return;
    std::string title;
    GetProgramTitle(title);
    ShowMessageBox(Format(kTokubetuKanendo, count) + rows, title, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace wq
