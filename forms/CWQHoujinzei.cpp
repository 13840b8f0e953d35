// The annex-16 settings owner: creation of the 22 settings objects, the data set's row,
// defaults, the year change and the look-up by form id.
#include "forms/CWQHoujinzei.h"

#include <cstdlib>
#include <iterator>

#include "core/CWQDB.h"
#include "core/CommonDate.h"
#include "core/WqWriteRefusal.h"
#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "data/CWQKanyosaki.h"
#include "data/CheckedColumnReader.h"
#include "data/ColumnIO.h"
#include "forms/CWQBepInfoForms.h"

namespace wq {

namespace {

// Keeps the annex-16 settings in memory between one row of WqHoujinzei and the form builders.
// Read, SetDefault, CopyData and ResetYMDString change the common block and the per-form objects,
// and Write stores them. A form's columns are named after its suffix in kBeppyouForms, whose order
// m_BepInfo shares. Loading runs from the raw row through the default output cases and captions to
// CalcJyouken, where each object recomputes its conditions. The database must be set before Read
// or Write, and the business before a caption is built from the fiscal-year end.
const char kTable[] = "WqHoujinzei";

// The macro pastes one suffix into both the id and the class name, which keeps the two paired. A
// form added to kBeppyouForms needs a line here as well: otherwise its slot stays null, and the
// loops over m_BepInfo dereference the slots unchecked.
std::unique_ptr<CWQBepInfo> NewBepInfo(BEPPYOU_KUBUN form) {
    switch (form) {
#define WQ_NEW_BEPINFO(suffix) \
    case BK_##suffix:          \
        return std::make_unique<CWQBepInfo##suffix>();
        WQ_NEW_BEPINFO(1601)
        WQ_NEW_BEPINFO(1602)
        WQ_NEW_BEPINFO(1605)
        WQ_NEW_BEPINFO(1606)
        WQ_NEW_BEPINFO(1601H18)
        WQ_NEW_BEPINFO(1602H18)
        WQ_NEW_BEPINFO(1605H18)
        WQ_NEW_BEPINFO(1606H18)
        WQ_NEW_BEPINFO(1607H18)
        WQ_NEW_BEPINFO(1601H19)
        WQ_NEW_BEPINFO(1602H19)
        WQ_NEW_BEPINFO(1604H19)
        WQ_NEW_BEPINFO(1606H19)
        WQ_NEW_BEPINFO(1607H19)
        WQ_NEW_BEPINFO(1608H19)
        WQ_NEW_BEPINFO(1606H33)
        WQ_NEW_BEPINFO(1601H34)
        WQ_NEW_BEPINFO(1602H34)
        WQ_NEW_BEPINFO(1604H34)
        WQ_NEW_BEPINFO(1608H35)
        WQ_NEW_BEPINFO(1604H37)
        WQ_NEW_BEPINFO(1606H37)
#undef WQ_NEW_BEPINFO
        default:
            return nullptr;
    }
}

// The output case a 2006 form stored without one prints.
int32_t H18DefaultOutputCase(BEPPYOU_KUBUN form) {
    // Other forms fall through to 0, so Read leaves their unset output case at 0.
    if (form == BK_1601H18 || form == BK_1602H18) return 1;
    if (form == BK_1605H18 || form == BK_1606H18 || form == BK_1607H18) return 2;
    return 0;
}

struct OutputCaseLabel {
    const char* longLabel;
    const char* shortLabel;
};

// The number of a case is its position plus one: case 3 is the entry at index 2, 特別償却の明細. Both
// label look-ups count on this order, so a new entry belongs at the end, or stored numbers change
// their meaning.
constexpr OutputCaseLabel kOutputCaseLabels[] = {
    {"資産種類ごとの合計表", "合計表"},
    {"全資産の明細", "全資産"},
    {"特別償却の明細", "特別償却"},
    {"期中取得資産の明細", "期中取得"},
    {"期中除却資産の明細", "期中除却"},
};

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, as an empty string is found
    // at every position.
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

}  // namespace

CWQHoujinzei::CWQHoujinzei() {
    // Slot i belongs to kBeppyouForms[i]; ReadRow and Write use the same index to pick the column
    // suffix.
    for (size_t i = 0; i < m_BepInfo.size(); ++i) m_BepInfo[i] = NewBepInfo(kBeppyouForms[i].id);
}

CWQHoujinzei::~CWQHoujinzei() = default;

CWQBepInfo* CWQHoujinzei::GetBepInfo(BEPPYOU_KUBUN form) const {
    // The index is negative for an id that names no form, BK_COMMON and BK_16XXALL included. It
    // has to be tested before the cast, which would turn it into a huge array index.
    const int32_t index = BeppyouFormIndex(form);
    return index < 0 ? nullptr : m_BepInfo[static_cast<size_t>(index)].get();
}

// ----- Loading and storing -----

void CWQHoujinzei::ReadRow() {
    if (m_pDB == nullptr) throw CreateException("LPWQDB NULL POINTER ERROR");
    CWQDB& db = *m_pDB;
    // Block, output cases and captions of an earlier load are cleared first, so a data set without
    // a row doesn't keep values of the one before.
    m_Houjinzei = HOUJINZEI();
    for (const auto& info : m_BepInfo) {
        info->GetDataPtr()->OutputCase = 0;
        info->GetDataPtr()->NendoString.clear();
    }
    DBRows rows;
    OpenTableRows(db, rows, kTable, false);
    // Without a row every column counts as empty; only the first row is the data set's.
    if (rows.AtEnd()) return;
    CheckedColumnReader reader(db, kTable);
    reader.SetRow(rows.get());
    m_Houjinzei.KeisanSiteibi = reader.Date("KeisanSiteibi");
    m_Houjinzei.OutputSisanSyurui = reader.Byte("OutputSisanSyurui");
    for (size_t i = 0; i < m_BepInfo.size(); ++i) {
        BEPINFO& record = *m_BepInfo[i]->GetDataPtr();
        // The suffix 1601H19 gives the columns OutputCase1601H19 and NendoString1601H19; Write
        // must build the same names.
        record.OutputCase = reader.Byte(Format("OutputCase%s", kBeppyouForms[i].suffix));
        // A caption longer than its room is cut where a whole character still fits.
        record.NendoString = Cp932Cut(reader.Text(Format("NendoString%s", kBeppyouForms[i].suffix)),
                                      kNendoStringBytes);
    }
    m_Houjinzei.CalcKessannKubun = reader.Byte("CalcKessannKubun");
    m_Houjinzei.PRShougakuBikouKubun = reader.Byte("PRShougakuBikouKubun");
}

void CWQHoujinzei::Read() {
    WQ_TRY {
        ReadRow();
        for (const auto& info : m_BepInfo) {
            BEPINFO& record = *info->GetDataPtr();
            // A stored case is kept, since only 0 counts as unset. The default has to be in place
            // before CalcJyouken below, which computes the conditions for the case it finds.
            if (record.OutputCase == 0) record.OutputCase = H18DefaultOutputCase(info->GetFormId());
            record.YuukouFlag = 1;
        }
        for (const auto& info : m_BepInfo) {
            BEPINFO& record = *info->GetDataPtr();
            record.NendoString = _GetNendoStringDefault(record.NendoString);
        }
        CalcJyouken();
    }
    WQ_CATCH("Read()");
}

// Stores by adding a new row instead of editing the loaded one, so a column that ReadRow expects
// must be set here too or its value is lost. A failed AddNew throws before any column is set.
void CWQHoujinzei::Write() {
    WQ_TRY {
        if (m_pDB == nullptr) throw CreateException("LPWQDB NULL POINTER ERROR");
        CWQDB& db = *m_pDB;
        DBRows rows;
        OpenTableForWrite(db, rows, kTable);
        CVelkDBARecordset* rs = rows.get();
        if (rs->AddNew() == 0) throw WqWriteRefusal(kTable);
        RowColumns row(db, rs, kTable);
        row.Date("KeisanSiteibi", m_Houjinzei.KeisanSiteibi);
        row.Byte("OutputSisanSyurui", m_Houjinzei.OutputSisanSyurui);
        for (size_t i = 0; i < m_BepInfo.size(); ++i) {
            const BEPINFO& record = *m_BepInfo[i]->GetDataPtr();
            row.Byte(Format("OutputCase%s", kBeppyouForms[i].suffix), record.OutputCase);
            row.Text(Format("NendoString%s", kBeppyouForms[i].suffix), record.NendoString);
        }
        row.Byte("CalcKessannKubun", m_Houjinzei.CalcKessannKubun);
        row.Byte("PRShougakuBikouKubun", m_Houjinzei.PRShougakuBikouKubun);
        row.DataKey();
        StoreRow(rows, kTable);
    }
    WQ_CATCH("Write()");
}

// ----- Defaults and the year change -----

void CWQHoujinzei::SetDefault(BEPPYOU_KUBUN form) {
    WQ_TRY {
        if (CWQBepInfo* info = GetBepInfo(form)) {
            info->SetDefault();
            // Set after the object's own SetDefault, so the caption stands whatever that call does
            // to the record.
            info->GetDataPtr()->NendoString = _GetNendoString(0);
        } else if (form == BK_COMMON) {
            // The common block alone goes back to zeros, while BK_16XXALL below gives it working
            // values.
            m_Houjinzei = HOUJINZEI();
        } else if (form == BK_16XXALL) {
            // Tested before the first change, so without a business the settings stay as they
            // were.
            if (m_pKanyosaki == nullptr) throw CreateException("LPKANYOSAKI NULL POINTER ERROR");
            m_Houjinzei = HOUJINZEI();
            m_Houjinzei.KeisanSiteibi = m_pKanyosaki->GetData()->JigyonendoTo;
            m_Houjinzei.OutputSisanSyurui = 1;
            m_Houjinzei.CalcKessannKubun = 1;
            m_Houjinzei.PRShougakuBikouKubun = 1;
            for (const auto& each : m_BepInfo) each->SetDefault();
            for (const auto& each : m_BepInfo) each->GetDataPtr()->NendoString = _GetNendoString(0);
        }
    }
    WQ_CATCH("SetDefault()");
}

// The date must be set before the captions, because selector 1 reads it back from KeisanSiteibi: a
// year end of 31 March 2025 gives 令六. Output cases, the asset-type switch and PRShougakuBikouKubun
// carry over unchanged.
void CWQHoujinzei::CopyData() {
    WQ_TRY {
        if (m_pKanyosaki == nullptr) throw CreateException("LPKANYOSAKI NULL POINTER ERROR");
        m_Houjinzei.KeisanSiteibi = m_pKanyosaki->GetData()->JigyonendoTo;
        for (const auto& info : m_BepInfo) info->GetDataPtr()->NendoString = _GetNendoString(1);
        m_Houjinzei.CalcKessannKubun = 1;
        Write();
    }
    WQ_CATCH("CopyData()");
}

// Replaces entered captions too, and only in memory: they reach the row with the next Write.
void CWQHoujinzei::ResetYMDString() {
    WQ_TRY {
        for (const auto& info : m_BepInfo) info->GetDataPtr()->NendoString = _GetNendoString(0);
    }
    WQ_CATCH("ResetYMDString()");
}

// ----- Look-up and conditions -----

void* CWQHoujinzei::GetDataPtr(BEPPYOU_KUBUN form) {
    // The caller must cast by the id it passed: HOUJINZEI for BK_COMMON, otherwise the form's own
    // record type. The memory stays with this object.
    WQ_TRY {
        if (form == BK_16XXALL) throw CreateException("BEPPYOU_KUBUN ERROR[ BK_16XXALL ]");
        if (form == BK_COMMON) return &m_Houjinzei;
        CWQBepInfo* info = GetBepInfo(form);
        return info ? info->GetDataPtr() : nullptr;
    }
    WQ_CATCH("GetDataPtr()");
}

void CWQHoujinzei::CalcJyouken() {
    WQ_TRY {
        for (const auto& info : m_BepInfo) {
            // A record that is neither of the two section types is left alone by both casts. The
            // switch reaches all records before the first object recomputes.
            BEPINFO* record = info->GetDataPtr();
            if (auto* one = dynamic_cast<BEPINFO_ONESECTION*>(record)) one->OutputSisanSyurui = m_Houjinzei.OutputSisanSyurui;
            if (auto* two = dynamic_cast<BEPINFO_TWOSECTION*>(record)) two->OutputSisanSyurui = m_Houjinzei.OutputSisanSyurui;
        }
        for (const auto& info : m_BepInfo) info->CalcJyouken();
    }
    WQ_CATCH("CalcJyouken()");
}

// Takes over the whole block, not just the asset-type switch; nothing is stored.
void CWQHoujinzei::CalcJyouken(HOUJINZEI block) {
    WQ_TRY {
        m_Houjinzei = block;
        CalcJyouken();
    }
    WQ_CATCH("CalcJyouken()");
}

int32_t CWQHoujinzei::GetOutPutCaseKubun(const std::string& label) {
    // Short labels don't match: 期中除却資産の明細 gives 5, but 期中除却 gives 0.
    for (size_t i = 0; i < std::size(kOutputCaseLabels); ++i)
        if (label == kOutputCaseLabels[i].longLabel) return static_cast<int32_t>(i + 1);
    return 0;
}

std::string CWQHoujinzei::GetOutPutCaseString(int32_t outputCase, int32_t form) {
    // Guards the index below: case 3 with form 1 reads entry 2 and gives 特別償却, while case 6 ends
    // here.
    if (outputCase < 1 || outputCase > static_cast<int32_t>(std::size(kOutputCaseLabels))) return std::string();
    const OutputCaseLabel& label = kOutputCaseLabels[outputCase - 1];
    if (form == 0) return label.longLabel;
    if (form == 1) return label.shortLabel;
    return std::string();
}

// ----- The fiscal-year caption -----

std::string CWQHoujinzei::_GetNendoString(int32_t selector) {
    // 31 March 2023 is 令和5; month 3 moves it back to year 4, which gives 令四・四・一以後終了事業年度分. For an
    // unset date era and year stay empty and only the fixed ending is left. Selector 1 needs no
    // business.
    WQ_TRY {
        if (selector != 1 && m_pKanyosaki == nullptr) throw CreateException("LPKANYOSAKI NULL POINTER ERROR");
        const YMDDATA& d = selector == 1 ? m_Houjinzei.KeisanSiteibi : m_pKanyosaki->GetData()->JigyonendoTo;
        CFmDate date;
        CheckWarekiDate(date, d.era, d.year, d.month, d.day, 0);
        std::string era, year;
        if (date.HasDate()) {
            // A year that ends before April belongs to the fiscal years that began in the
            // era year before.
            if (d.month < 4) date.DecYear(1);
            // Year and era are read after the step back, as it can cross into another era: 31
            // March 2020 goes back to 平成31, whose digits give 三十 and 一. 31 December 2019 is not
            // moved and comes out as 令一, which the replacement at the end turns into the same
            // 平三十一.
            year = date.GetFormat("YY", 1, 1, 1);
            era = date.GetEraShortName();
        }
        const std::string kanji = year.size() == 1
                                      ? _GetKanjiSuuji(year)
                                      : _GetKanjiJyuu(year.substr(0, 1)) + _GetKanjiSuuji(year.size() > 1 ? year.substr(1, 1) : "");
        // The first year of 令和 is written as the thirty-first of 平成, as the forms of that
        // year were printed.
        return ReplaceAll(Format("%s%s・四・一以後終了事業年度分", era, kanji), "令一", "平三十一");
    }
    WQ_CATCH("_GetNendoString()");
}

std::string CWQHoujinzei::_GetNendoStringDefault(const std::string& caption) {
    // With a caption already stored, no business is needed.
    return caption.empty() ? _GetNendoString(0) : caption;
}

std::string CWQHoujinzei::_GetKanjiSuuji(const std::string& digit) {
    static const char* const kDigits[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    // An empty text or a 0 gives value 0 and so an empty string, which is why year 10 reads 十 with
    // nothing behind it.
    const int value = std::atoi(digit.c_str());
    return value >= 1 && value <= 9 ? kDigits[value - 1] : "";
}

// A leading 1 is written 十 and not 一十: year 12 gives 十二, year 20 gives 二十.
std::string CWQHoujinzei::_GetKanjiJyuu(const std::string& digit) {
    const int value = std::atoi(digit.c_str());
    if (value == 1) return "十";
    if (value >= 2 && value <= 9) return _GetKanjiSuuji(digit) + "十";
    return "";
}

}  // namespace wq
