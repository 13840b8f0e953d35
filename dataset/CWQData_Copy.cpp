// The data set's year-end carry-forward: the business master saved under the new fiscal
// year, every table carried over and written, and the settings put on the new year, all
// inside one transaction of one session under the progress window. Either the whole new
// year is committed or nothing is: a step that fails rolls everything back and is named in
// the error, and the caller loads the data set again.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/CWQDB.h"
#include "core/CWQYMDCalc.h"
#include "text/WqFormat.h"
#include "data/CWQBumon.h"
#include "data/CWQGensonGroup.h"
#include "data/CWQHonsiten.h"
#include "data/CWQKanyosaki.h"
#include "data/CWQSisanSyurui.h"
#include "dataset/CWQData.h"
#include "dataset/DataSetSteps.h"
#include "forms/CWQHoujinzei.h"
#include "platform/VelkInstInf/CVelkOEMInfo.h"
#include "platform/VelkWnd/VelkWnd.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"
#include "statutory/CWQTiiki.h"

namespace wq {

namespace {

const char kLogOperation[] = "翌期繰越";
const char kLogDetail[] = "データの翌期繰越処理を完了";
const char kCaptionCopy[] = "翌期繰越";
const char kMessageKanyosaki[] = "関与先情報の翌期繰越処理をしています。";
const char kMessageIkkatuGoukei[] = "一括償却合計情報の翌期繰越処理をしています。";
const char kMessageHoujinzei[] = "法人税別表情報の翌期繰越処理をしています。";

// Every failure inside the transaction leaves this object part carried while the database
// is rolled back, so each message sends the person to open the data again.
const char kStepFailed[] = "%s（%s）を翌期繰越できなかったため、データを翌期に繰り越しませんでした。"
                           "保存されているデータは繰越前のまま変わっていません。"
                           "開いているデータは途中まで繰り越されているため、データを開き直してください。\n%s";
// The master and the data set commit as one: a commit that fails leaves both as they were.
const char kCommitFailed[] = "翌期繰越を確定できなかったため、データを翌期に繰り越しませんでした。"
                             "保存されているデータは繰越前のまま変わっていません。"
                             "開いているデータは途中まで繰り越されているため、データを開き直してください。\n%s";
const char kLogFailed[] = "アクセスログを書き込めなかったため、データを翌期に繰り越しませんでした。"
                          "保存されているデータは繰越前のまま変わっていません。"
                          "データを開き直してから、もう一度翌期繰越をしてください。";
const char kNotOwnYear[] = "繰越す年度 %ld～%ld がデータの事業年度 %ld～%ld ではないため、"
                           "データを翌期に繰り越しませんでした。";
const char kNotNextYear[] = "翌期 %ld～%ld が繰越す年度 %ld～%ld に続く年度ではないため、"
                            "データを翌期に繰り越しませんでした。";
const char kPartnerLogFailed[] = "データは翌期に繰り越しましたが、アクセスログを書き込めませんでした。";
const char kMasterRefused[] = "事業者情報の保存が受け付けられませんでした。";
const char kBadYears[] = "翌期繰越の事業年度が正しくありません。"
                         "繰越す年度 %ld～%ld、翌期 %ld～%ld";
const char kPartnerFailed[] = "データは翌期に繰り越しましたが、連携先の事業者情報を更新できませんでした。";

// The access-log entry of a carry-forward.
constexpr int32_t kLogKind = 4;
// The look of the progress window the carry-forward shows.
constexpr int32_t kProcessingKind = 2;
constexpr int32_t kProcessingStyle = 14;
// The partner platform's business record is handed over marked as a carry-forward.
constexpr int32_t kPartnerCarryForward = 1;

// The settings' fiscal year set to another one for as long as it lives, and set back.
class FiscalYearOverride {
public:
    FiscalYearOverride(KANYOSAKI& k, const YMDDATA& from, const YMDDATA& to)
        : k_(k), from_(k.JigyonendoFrom), to_(k.JigyonendoTo) {
        k_.JigyonendoFrom = from;
        k_.JigyonendoTo = to;
    }
    ~FiscalYearOverride() {
        k_.JigyonendoFrom = from_;
        k_.JigyonendoTo = to_;
    }
    FiscalYearOverride(const FiscalYearOverride&) = delete;
    FiscalYearOverride& operator=(const FiscalYearOverride&) = delete;

private:
    KANYOSAKI& k_;
    YMDDATA from_, to_;
};

// The steps between the master save and the commit, on the tables of one data set.
class YearEndCarry {
public:
    YearEndCarry(CWQData& data, CVelkWndProcessingMsg& window, const YMDDATA& from, const YMDDATA& to)
        : data_(data), window_(window), from_(from), to_(to), k_(*data.GetKanyosaki()->GetData()) {}

    void Run() {
        SaveMaster();
        window_.SetWindowCaption(kCaptionCopy);
        window_.SetMessageString(kMessageKanyosaki);
        CarryAssetTables();
        CarrySettingsAndCodeTables();
        RenewPeriods();
        RunDataSetSteps({{"関与先情報", "WqKanyosaki", [&] { data_.GetKanyosaki()->Write(); }}}, kStepFailed);
    }

private:
    // The master row takes the new fiscal year, which the caller has put into the settings:
    // the business list shows the data set under it once the carry-forward is committed.
    void SaveMaster() {
        RunDataSetSteps({{"事業者情報", "WqDataManage",
                          [&] {
                              if (data_.GetDB()->WriteData(&k_) != 1) throw CWQException(kMasterRefused);
                          }}},
                        kStepFailed);
    }

    // The asset tables recalculate the closing year before they carry each record over, and
    // the engine reads the fiscal year and the monthly periods from the settings as well as
    // from its own set-up. So they run first, with the settings and the data set's calculator
    // wholly on the closing year, although they come later in the order the tables are
    // otherwise written; the order of the writes inside the transaction changes nothing.
    void CarryAssetTables() {
        CVelkWndProcessingMsg* progress = &window_;
        const YMDDATA newStart = k_.JigyonendoFrom;
        FiscalYearOverride closing(k_, from_, to_);
        data_.GetYMDCalc()->SetNendoData(from_, to_, k_.SeturituYMD, k_.CyuukannYMD);
        RunDataSetSteps(
            {
                {"固定資産情報", "WqSisan", [&] { data_.GetSisan()->CopyData(progress, from_, to_, newStart); }},
                {"リース資産情報", "WqLeaseSisan",
                 [&] { data_.GetLeaseSisan()->CopyData(progress, from_, to_, newStart); }},
                {"少額資産情報", "WqShougakuSisan",
                 [&] { data_.GetShougakuSisan()->CopyData(progress, from_, to_, newStart); }},
            },
            kStepFailed);
    }

    // The settings go on to the new year first; every later table that reads the year (the
    // regions' declaration year, the lump-sum totals' new row, the annex-16 calculation date)
    // reads the new one.
    void CarrySettingsAndCodeTables() {
        CVelkWndProcessingMsg* progress = &window_;
        RunDataSetSteps(
            {
                {"関与先情報", "WqKanyosaki",
                 [&] {
                     data_.GetKanyosaki()->CopyData(from_);
                     PutNewYearIntoCalculator();
                 }},
                {"本支店情報", "WqHonsiten", [&] { data_.GetHonsiten()->CopyData(progress); }},
                {"部門情報", "WqBumon", [&] { data_.GetBumon()->CopyData(progress); }},
                {"減損グループ情報", "WqGensonGroup", [&] { data_.GetGensonGroup()->CopyData(progress); }},
                {"地域情報", "WqTiiki", [&] { data_.GetTiiki()->CopyData(progress, from_, k_.JigyonendoFrom); }},
                {"資産種類情報", "WqSisanSyurui", [&] { data_.GetSisanSyurui()->CopyData(progress); }},
                {"一括償却資産情報", "WqIkkatuMeisai", [&] { data_.GetIkkatuMeisai()->CopyData(progress); }},
                // The totals work out the closing year's rows from..to by the monthly periods,
                // which are still the closing year's until RenewPeriods.
                {"一括償却合計情報", "WqIkkatuGoukei",
                 [&] {
                     window_.SetMessageString(kMessageIkkatuGoukei);
                     data_.GetIkkatuGoukei()->CopyData(from_, to_);
                 }},
                // The totals may have removed used-up lines.
                {"一括償却資産情報", "WqIkkatuMeisai", [&] { data_.GetIkkatuMeisai()->Write(progress); }},
                {"法人税別表情報", "WqHoujinzei",
                 [&] {
                     window_.SetMessageString(kMessageHoujinzei);
                     data_.GetHoujinzei()->CopyData();
                 }},
            },
            kStepFailed);
    }

    // The data set's calculator, which the tables and the engine share, on the new year with
    // the new interim date, the settings' dates with their era fields from YYYYMMDD.
    void PutNewYearIntoCalculator() {
        CWQYMDCalc& calc = *data_.GetYMDCalc();
        // An unset date keeps the form the settings give it (the latest era, no fields).
        for (YMDDATA* date : {&k_.JigyonendoFrom, &k_.JigyonendoTo, &k_.SeturituYMD, &k_.CyuukannYMD})
            if (date->ymd != 0) calc.SetWareki(date);
        calc.SetNendoData(k_.JigyonendoFrom, k_.JigyonendoTo, k_.SeturituYMD, k_.CyuukannYMD);
    }

    // The twelve monthly periods of the new year, and the period the retirement-obligation
    // and lease-register lists cover: the one that ends on the fiscal end, when one does.
    void RenewPeriods() {
        const CWQYMDCalc& calc = *data_.GetYMDCalc();
        calc.SetFromToData(k_.NendoMonth, k_.JigyonendoFrom, k_.JigyonendoTo, k_.SeturituYMD, k_.TukisuuKeisanKubun,
                           k_.TukisuuKeisanKubun_Chouhyou);
        calc.SetHyoudaiMonth(k_.NendoMonth);
        for (int32_t i = 0; i < static_cast<int32_t>(k_.NendoMonth.size()); ++i) {
            if (k_.NendoMonth[i].NendoTo.ymd != k_.JigyonendoTo.ymd) continue;
            k_.JyokyosaimuInfo.TaisyouKikan = i + 1;
            k_.LeaseBukkenDaichoInfo.TaisyouKikan = i + 1;
            break;
        }
    }

    CWQData& data_;
    CVelkWndProcessingMsg& window_;
    const YMDDATA from_, to_;
    KANYOSAKI& k_;
};

// The day after a YYYYMMDD date; 0 for one that is no date.
int32_t DayAfter(int32_t ymd) {
    using namespace std::chrono;
    const year_month_day date{year{ymd / 10000}, month{static_cast<unsigned>(ymd / 100 % 100)},
                              day{static_cast<unsigned>(ymd % 100)}};
    if (!date.ok()) return 0;
    const year_month_day next{sys_days{date} + days{1}};
    return static_cast<int32_t>(next.year()) * 10000 + static_cast<int32_t>(static_cast<unsigned>(next.month())) * 100 +
           static_cast<int32_t>(static_cast<unsigned>(next.day()));
}

// The closing year must be the data set's own (stored) fiscal year, and the next one must
// begin the day after it: carrying another year, or the same one twice, would depreciate
// a year twice or skip one. A data set neither loaded nor saved has no year to compare.
void CheckYears(const YMDDATA& from, const YMDDATA& to, const KANYOSAKI& k, const YMDDATA& storedFrom,
                const YMDDATA& storedTo) {
    const int32_t nextFrom = k.JigyonendoFrom.ymd;
    const int32_t nextTo = k.JigyonendoTo.ymd;
    if (from.ymd == 0 || to.ymd < from.ymd || nextFrom <= to.ymd || nextTo < nextFrom)
        throw CWQException(Format(kBadYears, static_cast<long>(from.ymd), static_cast<long>(to.ymd),
                                  static_cast<long>(nextFrom), static_cast<long>(nextTo)));
    if (storedFrom.ymd != 0 && (from.ymd != storedFrom.ymd || to.ymd != storedTo.ymd))
        throw CWQException(Format(kNotOwnYear, static_cast<long>(from.ymd), static_cast<long>(to.ymd),
                                  static_cast<long>(storedFrom.ymd), static_cast<long>(storedTo.ymd)));
    if (nextFrom != DayAfter(to.ymd))
        throw CWQException(Format(kNotNextYear, static_cast<long>(nextFrom), static_cast<long>(nextTo),
                                  static_cast<long>(from.ymd), static_cast<long>(to.ymd)));
}

}  // namespace

void CWQData::CopyData(const YMDDATA& from, const YMDDATA& to) {
    YMDDATA start = from;
    YMDDATA end = to;
    // Checked before anything is written, so that a refusal changes nothing.
    WQ_TRY {
        if (m_pDB == nullptr || m_pKanyosaki == nullptr || m_pYMDCalc == nullptr)
            throw CreateException("LPWQDB NULL POINTER ERROR");
        KANYOSAKI& k = *m_pKanyosaki->GetData();
        // YYYYMMDD is the date meant; the era fields, which the master save and the date
        // calculators read, are made to follow it.
        for (YMDDATA* date : {&start, &end, &k.JigyonendoFrom, &k.JigyonendoTo})
            if (date->ymd != 0) m_pYMDCalc->SetWareki(date);
        _fnCheckWritable();
        CheckYears(start, end, k, m_StoredFrom, m_StoredTo);
    }
    WQ_CATCH("CopyData()");
    // The standard edition logs into the master, inside the transaction; the partner
    // platform's log is no part of the database.
    const bool logInTransaction = CVelkOEMInfo::GetOEMMode() == 1;

    std::unique_ptr<CVelkWndProcessingMsg> window;
    // A data set never saved has neither data key nor lock; the master save creates it.
    const bool wasNew = m_pDB->GetDataKey() == 0 && m_pDB->GetDataLock() == nullptr;
    try {
        window = std::make_unique<CVelkWndProcessingMsg>();
        window->StartProcessingMsg(kProcessingKind, kProcessingStyle, 0);
        CWQDB& db = *m_pDB;
        db.CreateDataSource();
        db.CreateSession();
        db.StartTransaction();
        _fnSetProgressRange(window->GetProgressControl(), _fnTotalDataCountInMemory());

        // From here on this object changes with the tables; a failure leaves it part carried.
        m_ReloadReason = ReloadReason::CarriedInPart;
        YearEndCarry(*this, *window, start, end).Run();
        // The entry goes into the same transaction: it is there exactly when the new year is.
        // The writer has shown its box when it fails.
        if (logInTransaction && WriteAccessLogNoLock(kLogOperation, kLogDetail, kLogKind, 0) != 1)
            throw CreateException(kLogFailed);

        window->EndProcessingMsg();
        try {
            db.Commit();
        } catch (CWQException& e) {
            e.SetMessage(Format(kCommitFailed, e.GetMessage().c_str()));
            throw;
        }
        db.ReleaseSession();
        db.ReleaseDataSource();
        window.reset();
        m_ReloadReason = ReloadReason::None;
        m_StoredFrom = m_pKanyosaki->GetData()->JigyonendoFrom;
        m_StoredTo = m_pKanyosaki->GetData()->JigyonendoTo;
    } catch (CWQException& e) {
        _fnAbortWrite(window, wasNew);
        AddTrace(e, "CopyData()");
        throw CWQException(e);
    } catch (...) {
        _fnAbortWrite(window, wasNew);
        throw;
    }
    // Committed by now: whatever the partner platform answers, the new year stays.
    WQ_TRY {
        const int32_t logged = logInTransaction ? 1 : WriteAccessLogNoLock(kLogOperation, kLogDetail, kLogKind, 0);
        if (CVelkOEMInfo::GetOEMMode() == 2 && _fnUpdateBopData(kPartnerCarryForward) != 1)
            throw CreateException(kPartnerFailed);
        if (logged != 1) throw CreateException(kPartnerLogFailed);
    }
    WQ_CATCH("CopyData()");
}

}  // namespace wq
