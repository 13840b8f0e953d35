// The shared steps of the annex-16 forms of fixed assets by depreciation method.
#include "forms/CWQBeppyouAssetList.h"

#include "calc/CLeaseSisanCalc.h"
#include "core/CWQYMDCalc.h"
#include "core/text/WqFormat.h"
#include "model/KANYOSAKI.h"
#include "model/LEASESISAN.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQSisan.h"

namespace wq {

namespace {

// This is the key of the grand total's row, which AddGoukeihyou sums into and InsertMeisaiGoukei
// looks up. It differs from the label printed on the row, so the key and the wording can change
// independently.
constexpr const char* kSoukeiKey = "総計";
constexpr const char* kGoukeiLabel = "合計";
constexpr const char* kSyoukeiLabel = "小計";
constexpr const char* kDataStatusError = "DATA STATUS ERROR [DEFAULT]";

// The pointer is into the type record's own string, so callers append it to a key at once rather
// than keep it. An asset without a type record adds nothing to the key.
const char* SyuruiCode(const SISAN& s) { return s.SisanSyuruiRecord ? s.SisanSyuruiRecord->Code.c_str() : ""; }

}  // namespace

// ===== Admission, copies and the calculator =====

int32_t CWQBeppyouAssetList::DataCopyCheck(const SISAN& sisan) {
    // This runs on the data set's record before any recalculation, so it may rely only on entered
    // fields. The method comparison comes first and spares assets of other methods the common
    // check.
    WQ_TRY { return sisan.ShoukyakuHouhou == Houhou() && ComUsedCheck(sisan) == 1 ? 1 : 0; }
    WQ_CATCH("DataCopyCheck()");
}

void CWQBeppyouAssetList::SetKeisanSiteibi() {
    // DataCopy, ReCalcItem and the category queries all use this one calculator, so it has to be
    // prepared before any of them runs.
    WQ_TRY { PrepareCalc(SisanCalc); }
    WQ_CATCH("SetKeisanSiteibi()");
}

void CWQBeppyouAssetList::DataCopy() {
    WQ_TRY {
        if (RecalculatesLeases()) RecalculateLeases();
        CWQSisan* table = Context().GetSisan();
        if (table == nullptr) throw CreateException("LPSISAN NULL POINTER ERROR");
        for (int32_t i = 0; i < table->GetDataCount(); ++i) {
            SISAN* record = table->GetDataFromIndex(i);
            if (DataCopyCheck(*record) != 1) continue;
            std::unique_ptr<beppyou::SISANLINE> line = NewAssetLine();
            // MotoRecord points back at the data set's record, while MotoData is the row's own
            // copy. Only the copy is calculated, so the build leaves the asset records as they
            // were.
            line->MotoRecord = record;
            line->MotoData = *record;
            // The raw pointer is taken before the move below empties line; the calculation
            // afterwards still needs the row.
            beppyou::SISANLINE* row = line.get();
            Lines(0).push_back(AdoptLine(std::move(line)));
            SisanCalc.CalcAll(&row->MotoData);
        }
    }
    WQ_CATCH("DataCopy()");
}

// The forms of the lease-period era show leases as the data set last recalculated them,
// so the build brings them to the business's fiscal year first, in place.
void CWQBeppyouAssetList::RecalculateLeases() {
    CWQLeaseSisan* leases = Context().GetLeaseSisan();
    // A data set without leases is accepted here, whereas DataCopy treats a missing asset table as
    // an error.
    if (leases == nullptr) return;
    const KANYOSAKI& business = Business();
    CLeaseSisanCalc calc;
    calc.SetData(Context().GetCalcContext());
    calc.SetJigyounendoData(business.JigyonendoFrom, business.JigyonendoTo, business.SeturituYMD,
                            business.CyuukannYMD);
    for (int32_t i = 0; i < leases->GetDataCount(); ++i) calc.CalcAll(leases->GetDataFromIndex(i));
}

void CWQBeppyouAssetList::ReCalcItem() {
    WQ_TRY {
        for (BEPPYOULINE* line : Lines(0)) SisanCalc.CalcAll(&Row(line).MotoData);
    }
    WQ_CATCH("ReCalcItem()");
}

std::unique_ptr<BEPPYOULINE> CWQBeppyouAssetList::NewLine(int32_t) const { return NewAssetLine(); }

// ===== The row filter and its categories =====

beppyou::DisposalTable CWQBeppyouAssetList::Disposal() {
    // The table is built anew for each query, so it takes the calculation date as it stands at
    // that moment.
    return beppyou::DisposalTable(SisanCalc, Common().KeisanSiteibi.ymd);
}

int32_t CWQBeppyouAssetList::Checked(int32_t answer) const {
    // Callers test the answer for 1, so an unchecked error code would pass for a plain "not in
    // this category".
    if (answer == beppyou::kStatusError) throw CreateException(kDataStatusError);
    return answer;
}

// m[10] chooses the filter: 1 keeps what is not gone, 2 keeps the categories selected in m[11] to
// m[17], and anything else keeps every admitted asset. With 2 and no category selected, nothing is
// kept. In the category lines the query stands left of "|| keep"; swapping the two would skip it
// once keep is true and hide a broken record.
int32_t CWQBeppyouAssetList::MeisaihyouUsedCheck(BEPPYOULINE* line, int32_t) {
    WQ_TRY {
        const SISAN& s = Row(line).MotoData;
        if (ComUsedCheck(s) != 1 || s.ShoukyakuHouhou != Houhou()) return 0;
        const JYOUKEN& m = OneSection().MeisaiJyouken;
        if (m[10] == 1) return Checked(Disposal().KeepUndisposed(s));
        if (m[10] != 2) return 1;
        // Every selected category is asked, so that a broken record is reported whichever
        // category would have kept it.
        bool keep = false;
        if (m[11] == 1) keep = GetSonotaKubunUmu(s) == 1 || keep;
        if (m[12] == 1) keep = GetTokubetuShoukyakuUmu(s) == 1 || keep;
        if (m[13] == 1) keep = GetCyutoSisanUmu(s) == 1 || keep;
        if (m[14] == 1) keep = GetJyokyakuUmu(s) == 1 || keep;
        if (m[16] == 1 && s.JyokyakuKubun == 1 && s.ZenkiJyokyakuKubun != 1) keep = GetJyokyakuUmu(s) == 1 || keep;
        if (m[17] == 1 && s.YuushiUmn == 1) keep = GetJyokyakuUmu(s) == 1 || keep;
        return keep ? 1 : 0;
    }
    WQ_CATCH("MeisaihyouUsedCheck()");
}

int32_t CWQBeppyouAssetList::GetTokubetuShoukyakuUmu(const SISAN& sisan) {
    // An asset without the special-depreciation flag is answered here, before the disposal table
    // is asked, so its disposal data cannot raise an error in this query.
    if (sisan.TokubetuJissiKubun != 1) return 0;
    return Checked(Disposal().InCategory(sisan));
}

int32_t CWQBeppyouAssetList::GetCyutoSisanUmu(const SISAN& sisan) {
    // GetDataKubunSyutoku takes a non-const pointer, so it is given a copy and the caller's asset
    // stays untouched. The disposal table is then asked about the original.
    WQ_TRY {
        SISAN copy = sisan;
        if (SisanCalc.GetDataKubunSyutoku(&copy) != 2) return 0;
        return Checked(Disposal().InCategory(sisan));
    }
    WQ_CATCH("GetCyutoSisanUmu()");
}

int32_t CWQBeppyouAssetList::GetJyokyakuUmu(const SISAN& sisan) {
    // A category query that fails throws instead of answering 0, and WQ_CATCH adds this function's
    // name to the exception's trace.
    WQ_TRY { return Checked(Disposal().Disposed(sisan)); }
    WQ_CATCH("GetJyokyakuUmu()");
}

// "Other" is defined by exclusion, so a new category has to be ruled out here too, or its assets
// would be listed under both.
int32_t CWQBeppyouAssetList::GetSonotaKubunUmu(const SISAN& sisan) {
    WQ_TRY {
        if (GetTokubetuShoukyakuUmu(sisan) == 1) return 0;
        if (GetCyutoSisanUmu(sisan) == 1) return 0;
        if (GetJyokyakuUmu(sisan) == 1) return 0;
        return 1;
    }
    WQ_CATCH("GetSonotaKubunUmu()");
}

// ===== Detail rows, keys and sorting =====

beppyou::AssetRowInputs CWQBeppyouAssetList::Inputs() {
    // The pointer is dereferenced twice below, for the inputs and for the month count, so a
    // missing date calculator has to stop the row here.
    CWQYMDCalc* ymdCalc = Context().GetYMDCalc();
    if (ymdCalc == nullptr) throw CreateException("LPYMDCALC NULL POINTER ERROR");
    const HOUJINZEI& common = Common();
    return beppyou::AssetRowInputs{SisanCalc, *ymdCalc, common.KeisanSiteibi.ymd,
                                   beppyou::GetPeriodMonths(Business(), common, *ymdCalc)};
}

void CWQBeppyouAssetList::AddMeisaihyou(BEPPYOULINE* line, int32_t) {
    WQ_TRY {
        line->LineKubun = 1;
        FillRow(Row(line), Inputs());
    }
    WQ_CATCH("AddMeisaihyou()");
}

std::string CWQBeppyouAssetList::MethodKey(const SISAN& sisan) const {
    // The key is two digits, method then group: method 5 in group 2 gives "52".
    if (sisan.ShoukyakuHouhou != Houhou()) return "";
    return Format("%d%d", Houhou(), MethodGroup(sisan));
}

std::string CWQBeppyouAssetList::TypeKey(const SISAN& sisan, const JYOUKEN& meisai) const {
    // With method groups on, type "01" in group "10" has the key "1001", so buildings of the new
    // and the old method get separate subtotals. Summing, inserting and single-row marking all use
    // this key and must keep agreeing on it.
    const std::string method = HasMethodGroups() && meisai[7] == 1 ? MethodKey(sisan) : "";
    return method + SyuruiCode(sisan);
}

std::string CWQBeppyouAssetList::SortKey(const SISAN& s, const JYOUKEN& m) const {
    std::string key;
    if (HasMethodGroups() && m[7] == 1) {
        key = MethodKey(s);
        // A row of another method has no key at all.
        if (key.empty()) return key;
    }
    // With types on, the key so far equals TypeKey, which keeps the rows of a type together for
    // its subtotal.
    if (m[3] == 1) key += SyuruiCode(s);
    // Subtracting puts newer acquisitions first in an ascending sort: 20200401 becomes 19799599
    // and 20050401 becomes 19949599. Both date forms are eight digits wide, so comparing them as
    // text matches comparing them as numbers.
    if (m[2] == 2) key += Format("%08ld", 40000000 - s.SyutokuNengappi.ymd);
    if (m[2] == 3) key += Format("%08ld", s.SyutokuNengappi.ymd);
    return key + s.SisanCode + s.SisanBukatuCode;
}

void CWQBeppyouAssetList::SortMeisaihyou(int32_t section) {
    WQ_TRY {
        const JYOUKEN m = OneSection().MeisaiJyouken;
        SortLines(section, [this, &m](const BEPPYOULINE& line) { return SortKey(Row(line).MotoData, m); });
    }
    WQ_CATCH("SortMeisaihyou()");
}

// ===== Totals =====

void CWQBeppyouAssetList::AddGoukeihyou(int32_t) {
    if (LineCount(0) == 0) return;
    const JYOUKEN m = OneSection().MeisaiJyouken;
    const bool methods = HasMethodGroups() && m[7] == 1 && m[8] == 1;
    const bool types = m[3] == 1 && m[5] == 1;
    const bool methodInTypes = types && HasMethodGroups() && m[7] == 1;
    for (BEPPYOULINE* line : Lines(0)) {
        const beppyou::SISANLINE& row = Row(line);
        const std::string method = MethodKey(row.MotoData);
        // A row of another method ends the totalling: the filters let none through, so
        // the list itself is broken, and the totals stop where it breaks.
        if ((methods || methodInTypes) && method.empty()) return;
        // One row can feed three totals. In the test's list A1 adds its 1,000,000 to "10", "1001"
        // and the grand total; after A1, A2 and B1 these methods stand at 2,000,000 for "10" and
        // 1,000,000 for "11", and the grand total at 3,000,000.
        std::vector<std::string> keys;
        if (methods) keys.push_back(method);
        if (types) keys.push_back(TypeKey(row.MotoData, m));
        if (m[1] == 1) keys.emplace_back(kSoukeiKey);
        for (const std::string& key : keys) beppyou::AddSummedColumns(Row(Goukei(0, key)), row, Layout());
    }
}

void CWQBeppyouAssetList::PlaceMethodTotal(BEPPYOULINE* total, int32_t index, const std::string& key,
                                           const JYOUKEN& meisai) {
    beppyou::SISANLINE& row = Row(total);
    row.KaiPageFlag = meisai[9];
    // MethodTotalKind later recognises the row by this text, so a form's method label must fit the
    // column uncut.
    row.Moji.at(1) = beppyou::FitColumn(MethodLabel(key), Layout()[1].width);
    row.HouhouGoukeiFlag = 1;
    InsertLine(0, index, total);
}

void CWQBeppyouAssetList::InsertMethodTotals(const JYOUKEN& meisai) {
    const LineKey method = [this](const BEPPYOULINE& line) { return MethodKey(Row(line).MotoData); };
    // For keys 10, 10, 11 the change is found at i = 1 and the first total goes in at index 2. The
    // loop must then stop, as the next comparison would read the inserted total as if it were an
    // asset.
    for (int32_t i = 0; i + 1 < LineCount(0); ++i) {
        const std::string a = method(*LineAt(0, i));
        if (a == method(*LineAt(0, i + 1))) continue;
        PlaceMethodTotal(MustGoukei(0, a), i + 1, a, meisai);
        break;
    }
    // The closing total is taken to be group 1, so a form with other or more groups has to
    // override this method.
    const std::string last = Format("%d%d", Houhou(), 1);
    PlaceMethodTotal(MustGoukei(0, last), LineCount(0), last, meisai);
}

void CWQBeppyouAssetList::InsertMeisaiGoukei(int32_t) {
    // Method totals go in first, while the list holds only detail rows whose keys can be compared.
    // Type subtotals follow and the grand total goes last: A1 A2 M B1 M becomes A1 S A2 S M B1 S
    // M, then G.
    WQ_TRY {
        if (LineCount(0) == 0) return;
        const JYOUKEN m = OneSection().MeisaiJyouken;
        if (HasMethodGroups() && m[7] == 1 && m[8] == 1 && EnoughMethodGroups()) InsertMethodTotals(m);
        if (m[3] == 1 && m[5] == 1) {
            const bool syoukei = GetOutPutCase() != 1;
            InsertGroupTotals(
                0, [this, &m](const BEPPYOULINE& line) { return TypeKey(Row(line).MotoData, m); },
                [this, &m, syoukei](BEPPYOULINE& total, const BEPPYOULINE& last) {
                    // The total holds only sums, so the type's name comes from the last detail row
                    // of its group.
                    beppyou::SISANLINE& row = Row(&total);
                    row.KaiPageFlag = m[6];
                    row.Moji.at(1) = beppyou::FitColumn(beppyou::SyuruiName(Row(last).MotoData), Layout()[1].width);
                    if (syoukei) row.Moji.at(2) = kSyoukeiLabel;
                });
        }
        if (m[1] == 1) {
            if (BEPPYOULINE* total = FindGoukei(0, kSoukeiKey)) {
                Row(total).Moji.at(1) = kGoukeiLabel;
                InsertLine(0, LineCount(0), total);
            }
        }
    }
    WQ_CATCH("InsertMeisaiGoukei()");
}

// ===== Pages =====

CWQBeppyouAssetList::MethodTotal CWQBeppyouAssetList::MethodTotalKind(const std::string& label) const {
    if (label == MethodLabel(Format("%d%d", Houhou(), 0))) return MethodTotal::Inner;
    if (label == MethodLabel(Format("%d%d", Houhou(), 1))) return MethodTotal::Closing;
    return MethodTotal::None;
}

void CWQBeppyouAssetList::FillAllPages(const JYOUKEN& meisai, int32_t grandTotal, int32_t beforeMethodTotal) {
    const bool labels = HasMethodGroups() && meisai[7] == 1;
    FillPages(0, [&](const BEPPYOULINE& total, int32_t rest) {
        const MethodTotal kind = labels ? MethodTotalKind(Row(total).Moji.at(1)) : MethodTotal::None;
        if (kind == MethodTotal::None) return PageFill{rest, false};
        // With pages of 5, a closing total at index 7 leaves 2 rows; one stays free for the grand
        // total, so a single blank is added.
        const int32_t count = kind == MethodTotal::Closing && grandTotal == 1 ? rest - 1 : rest;
        return PageFill{count, beforeMethodTotal == 1};
    });
    // With a grand total the blanks go before it, so it stays on the last line of the last page:
    // six rows become five, four blanks and the total.
    PadLastPage(0, grandTotal == 1);
}

void CWQBeppyouAssetList::AjustMeisaihyou(int32_t) {
    WQ_TRY {
        if (LineCount(0) == 0) {
            AddSpace(PageRows(), 0);
            return;
        }
        const JYOUKEN m = OneSection().MeisaiJyouken;
        if (m[4] == 0) {
            // Single-row subtotals must go before the pages are filled, since blank rows are
            // counted from each total's position.
            MarkSingleRowTotals(
                0, [this, &m](const BEPPYOULINE& line) { return TypeKey(Row(line).MotoData, m); }, true);
            RemoveMarkedLines(0);
        }
        FillAllPages(m, m[1], m[15]);
    }
    WQ_CATCH("AjustMeisaihyou()");
}

void CWQBeppyouAssetList::AjustGoukeihyou(int32_t) {
    WQ_TRY {
        if (LineCount(0) == 0) {
            // An empty list still prints one page of blank rows.
            AddSpace(PageRows(), 0);
            return;
        }
        RemoveDetailLines(0);
        const BEPINFO_ONESECTION& info = OneSection();
        FillAllPages(info.MeisaiJyouken, info.GoukeiJyouken[1], info.GoukeiJyouken[15]);
    }
    // The empty check above comes before the detail rows are removed, so a list that had assets
    // but no totals ends with no rows and no pages. Otherwise D S D S M D S M G shrinks to S S M S
    // M G and is then filled by GoukeiJyouken's settings.
    WQ_CATCH("AjustGoukeihyou()");
}

}  // namespace wq
