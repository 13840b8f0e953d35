// The deferred-asset forms' steps: copy into both sections, the filter of the first
// section's conditions, sort, kind subtotals, grand total and pages of equal length.
#include "forms/CWQBeppyouKurinobe.h"

#include <algorithm>

#include "core/CWQYMDCalc.h"
#include "text/Cp932.h"
#include "text/WqFormat.h"

namespace wq {

namespace {

constexpr int32_t kKurinobeBunrui = 4;
// Both lines of a subtotal's label are cut to this length; what a kind name has beyond the two is
// not printed.
constexpr size_t kLabelBytes = 16;

// The calculator's queries take the record by pointer and may settle an unset entry on
// it; the records asked about are the rows' own copies.
SISAN* Query(const SISAN& sisan) { return const_cast<SISAN*>(&sisan); }

// Grouping and sorting read the data set's record the row was copied from.
const SISAN& Source(const BEPPYOULINE& line) { return *static_cast<const SISAN*>(line.MotoRecord); }

// The code is the group key for adding up, placing and removing subtotals alike, so all three must
// go on using this function. A record without a kind gives an empty key; the static string keeps
// the returned reference valid.
const std::string& KindCode(const BEPPYOULINE& line) {
    static const std::string none;
    const SISANSYURUI* kind = Source(line).SisanSyuruiRecord;
    return kind != nullptr ? kind->Code : none;
}

const std::string& KindName(const BEPPYOULINE& line) {
    static const std::string none;
    const SISANSYURUI* kind = Source(line).SisanSyuruiRecord;
    return kind != nullptr ? kind->Name : none;
}

// Equal instalments in the first section, at once or at will in the second.
int32_t SectionOf(int32_t houhou) {
    // -1 matches neither section, so CopiesAsset turns the asset away and MeisaihyouUsedCheck
    // drops its row.
    if (houhou == 3) return 0;
    if (houhou == 4 || houhou == 6) return 1;
    return -1;
}

// Key of the grand total, held beside the subtotals' kind codes; the printed label is a different
// text, set in InsertMeisaiGoukei.
constexpr const char* kSoukei = "総計";

}  // namespace

// ===== Settings =====

const BEPINFO_TWOSECTION& CWQBeppyouKurinobe::Info() const {
    // The pointer cast gives null for settings of another type, which turns a wrong form number
    // into a reported error.
    const auto* record = dynamic_cast<const BEPINFO_TWOSECTION*>(&FormInfo());
    if (record == nullptr) throw CreateException(Format("BEPPYOU_KUBUN ERROR[ %d ]", GetFormId()));
    return *record;
}

const JYOUKEN& CWQBeppyouKurinobe::Meisai(int32_t section) const {
    return section == 0 ? Info().MeisaiJyouken1 : Info().MeisaiJyouken2;
}

// The date as a yyyymmdd number, so comparing two such integers compares the dates.
int32_t CWQBeppyouKurinobe::KeisanSiteibi() const { return Common().KeisanSiteibi.ymd; }

const CWQYMDCalc& CWQBeppyouKurinobe::YmdCalc() const {
    const CWQYMDCalc* ymd = Context().GetYMDCalc();
    if (ymd == nullptr) throw CreateException("LPYMDCALC NULL POINTER ERROR");
    return *ymd;
}

// ===== Copy and recalculation =====

bool CWQBeppyouKurinobe::CopiesAsset(const SISAN& sisan) const {
    // The null test must stay ahead of the read of BunriuKubun.
    return SectionOf(sisan.ShoukyakuHouhou) >= 0 && sisan.SisanSyuruiRecord != nullptr &&
           sisan.SisanSyuruiRecord->BunriuKubun == kKurinobeBunrui;
}

// ===== Row filter and categories =====

int32_t CWQBeppyouKurinobe::MeisaihyouUsedCheck(BEPPYOULINE* line, int32_t section) {
    WQ_TRY {
        const SISAN& s = Row(*line).MotoData;
        if (ComUsedCheck(s) != 1) return 0;
        if (SectionOf(s.ShoukyakuHouhou) != section) return 0;
        // Which assets are listed is the first section's choice for both.
        const JYOUKEN& m = Info().MeisaiJyouken1;
        if (m[10] == 1) {
            // Lists what is still held after the calculation date. With a date of 20240331, status
            // 2 disposed of on 20240401 stays, on 20240331 it goes. Status 3 stays whatever its
            // date.
            switch (JyokyakuKubun(s)) {
                case 0:
                case 3:
                    return 1;
                case 2:
                    return s.JyokyakuNengappi.ymd > KeisanSiteibi() ? 1 : 0;
                default:
                    // A deferred asset is never disposed of in place.
                    DataStatusError();
            }
        }
        if (m[10] == 2) {
            // The chosen categories are joined by "or", and a row in none of them is dropped. A
            // value of m[10] other than 1 or 2 lists every row that got this far.
            if (m[11] == 1 && GetSonotaKubunUmu(s) == 1) return 1;
            if (m_Variant.newer && m[12] == 1 && GetTokubetuShoukyakuUmu(s) == 1) return 1;
            if (m[13] == 1 && GetCyutoSisanUmu(s) == 1) return 1;
            if (m[14] == 1 && GetJyokyakuUmu(s) == 1) return 1;
            // A narrower form of the m[14] choice, so it only makes a difference when m[14] is
            // off.
            if (m[16] == 1 && s.JyokyakuKubun == 1 && s.ZenkiJyokyakuKubun != 1 && GetJyokyakuUmu(s) == 1) return 1;
            return 0;
        }
        return 1;
    }
    WQ_CATCH("MeisaihyouUsedCheck()");
}

int32_t CWQBeppyouKurinobe::GetTokubetuShoukyakuUmu(const SISAN& sisan) {
    // The older layout takes the stored flag as it is, without looking at the disposal.
    if (!m_Variant.newer) return sisan.TokubetuJissiKubun;
    if (sisan.TokubetuJissiKubun != 1) return 0;
    const int32_t keisan = KeisanSiteibi();
    switch (JyokyakuKubun(sisan)) {
        case 0:
        case 3:
            return 1;
        case 2:
            return sisan.JyokyakuNengappi.ymd > keisan ? 1 : 0;
        case 4:
            return 0;
        case 5:
            // With status 5 a date still to come counts at once; after it, the asset counts unless
            // YuushiKeisanhouhou is 1.
            if (sisan.YuushiJyokyaku.ymd > keisan) return 1;
            return sisan.YuushiKeisanhouhou != 1 ? 1 : 0;
        default:
            DataStatusError();
    }
}

int32_t CWQBeppyouKurinobe::GetCyutoSisanUmu(const SISAN& sisan) {
    WQ_TRY {
        if (SisanCalc.GetDataKubunSyutoku(Query(sisan)) != 2) return 0;
        switch (JyokyakuKubun(sisan)) {
            case 0:
            case 3:
                return 1;
            case 2:
                return sisan.JyokyakuNengappi.ymd > KeisanSiteibi() ? 1 : 0;
            default:
                DataStatusError();
        }
    }
    WQ_CATCH("GetCyutoSisanUmu()");
}

// The test is <= here and > in the other categories, so a status 2 asset disposed of on the
// calculation date itself is disposed of and nothing else. Status 3 can count here and in another
// category at once.
int32_t CWQBeppyouKurinobe::GetJyokyakuUmu(const SISAN& sisan) {
    WQ_TRY {
        switch (JyokyakuKubun(sisan)) {
            case 0:
                return 0;
            case 2:
            case 3:
                return sisan.JyokyakuNengappi.ymd <= KeisanSiteibi() ? 1 : 0;
            default:
                DataStatusError();
        }
    }
    WQ_CATCH("GetJyokyakuUmu()");
}

// The remainder: 1 only when none of the other three categories answers 1, so a change to any of
// them moves assets in or out of this one.
int32_t CWQBeppyouKurinobe::GetSonotaKubunUmu(const SISAN& sisan) {
    WQ_TRY {
        if (GetTokubetuShoukyakuUmu(sisan) == 1) return 0;
        if (GetCyutoSisanUmu(sisan) == 1) return 0;
        if (GetJyokyakuUmu(sisan) == 1) return 0;
        return 1;
    }
    WQ_CATCH("GetSonotaKubunUmu()");
}

// ===== Detail rows, sort and totals =====

void CWQBeppyouKurinobe::AddMeisaihyou(BEPPYOULINE* line, int32_t section) {
    // The inner block exists to name the section's own step in an error; the layout's FillSection
    // does the filling.
    WQ_TRY {
        if (section != 0 && section != 1) return;
        line->LineKubun = 1;
        WQ_TRY { FillSection(Row(*line), section); }
        WQ_CATCH(section == 0 ? "_fnAddMeisaihyouIndex0()" : "_fnAddMeisaihyouIndex1()");
    }
    WQ_CATCH("AddMeisaihyou()");
}

std::string CWQBeppyouKurinobe::_fnMakeSortKey(const BEPPYOULINE& line, int32_t section) const {
    const SISAN& s = Source(line);
    const JYOUKEN& d = Meisai(section);
    std::string key;
    // The kind leads the key so that its rows stand together, as a subtotal after the kind's last
    // row needs.
    if (d[3] == 1) key += KindCode(line);
    // Subtracting turns the order round: 20240401 gives 19759599 and 20230401 gives 19769599, so
    // the later date sorts first. Eight fixed digits make text order equal number order.
    if (d[2] == 2) key += Format("%08ld", 40000000L - s.SyutokuNengappi.ymd);
    if (d[2] == 3) key += Format("%08ld", static_cast<long>(s.SyutokuNengappi.ymd));
    return key + s.SisanCode + s.SisanBukatuCode;
}

void CWQBeppyouKurinobe::SortMeisaihyou(int32_t section) {
    WQ_TRY {
        SortLines(section, [this, section](const BEPPYOULINE& line) { return _fnMakeSortKey(line, section); });
    }
    WQ_CATCH("SortMeisaihyou()");
}

void CWQBeppyouKurinobe::AddGoukeihyou(int32_t section) {
    WQ_TRY {
        const JYOUKEN& d = Meisai(section);
        for (BEPPYOULINE* line : Lines(section)) {
            // Must run before InsertMeisaiGoukei, since totals already among the lines would be
            // added in again.
            if (d[3] == 1 && d[5] == 1) _fnAddGoukei(*Goukei(section, KindCode(*line)), *line);
            if (d[1] == 1) _fnAddGoukei(*Goukei(section, kSoukei), *line);
        }
    }
    WQ_CATCH("AddGoukeihyou()");
}

void CWQBeppyouKurinobe::InsertMeisaiGoukei(int32_t section) {
    // A subtotal that cannot be placed is reported: a form whose totals went missing
    // must not be printed as if complete.
    WQ_TRY {
        if (LineCount(section) == 0) return;
        WQ_TRY {
            const JYOUKEN& d = Meisai(section);
            const bool shoukei = section == 1 && Info().OutputCase != 1;
            if (d[3] == 1 && d[5] == 1) {
                InsertGroupTotals(section, KindCode, [&](BEPPYOULINE& total, const BEPPYOULINE& last) {
                    total.KaiPageFlag = d[6];
                    const std::string line1 = Cp932Cut(KindName(last), kLabelBytes);
                    // Continues exactly where the first cut ended: 20 single-byte characters give
                    // 16 and 4. In the second section this rest gives way to "小計" unless
                    // OutputCase is 1.
                    const std::string line2 = Cp932Cut(KindName(last).substr(line1.size()), kLabelBytes);
                    WriteLabel(total, section, line1, shoukei ? "小計" : line2);
                });
            }
            if (d[1] == 1) {
                // Comes after the subtotals, so LineCount includes them and the grand total
                // becomes the last row.
                if (BEPPYOULINE* grand = FindGoukei(section, kSoukei); grand != nullptr) {
                    WriteLabel(*grand, section, "", "      合計");
                    InsertLine(section, LineCount(section), grand);
                }
            }
        }
        WQ_CATCH(section == 0 ? "_fnInsertMeisaiGoukeiIndex0()" : "_fnInsertMeisaiGoukeiIndex1()");
    }
    WQ_CATCH("InsertMeisaiGoukei()");
}

// ===== Pages =====

void CWQBeppyouKurinobe::FillAndPad(int32_t section, int32_t grand) {
    FillPages(section, [](const BEPPYOULINE&, int32_t rest) { return PageFill{rest, false}; });
    PadLastPage(section, grand == 1);
}

// Section 0 has to be done first: the call for section 1 also evens out both lengths, which must
// be final by then.
void CWQBeppyouKurinobe::AjustMeisaihyou(int32_t section) {
    WQ_TRY {
        WQ_TRY {
            if (LineCount(section) == 0) {
                AddSpace(PageRows(), section);
            } else {
                const JYOUKEN& d = Meisai(section);
                if (d[4] == 0) {
                    // Removal changes the row count, so it has to come before the pages are
                    // filled.
                    MarkSingleRowTotals(section, KindCode, false);
                    RemoveMarkedLines(section);
                }
                FillAndPad(section, d[1]);
            }
        }
        WQ_CATCH(section == 0 ? "_fnAjustMeisaihyouIndex0()" : "_fnAjustMeisaihyouIndex1()");
        if (section == 1) _fnAjustPage();
    }
    WQ_CATCH("AjustMeisaihyou()");
}

void CWQBeppyouKurinobe::AjustGoukeihyou(int32_t section) {
    WQ_TRY {
        WQ_TRY {
            if (LineCount(section) == 0) {
                AddSpace(PageRows(), section);
            } else {
                RemoveDetailLines(section);
                const JYOUKEN& g = section == 0 ? Info().GoukeiJyouken1 : Info().GoukeiJyouken2;
                FillAndPad(section, g[1]);
            }
        }
        WQ_CATCH(section == 0 ? "_fnAjustGoukeihyouIndex0()" : "_fnAjustGoukeihyouIndex1()");
        if (section == 1) _fnAjustPage();
    }
    WQ_CATCH("AjustGoukeihyou()");
}

// With 20 and 40 rows, section 0 gets 20 blank ones and section 1 none.
void CWQBeppyouKurinobe::_fnAjustPage() {
    WQ_TRY {
        const int32_t rows = std::max(LineCount(0), LineCount(1));
        for (int32_t section = 0; section < 2; ++section) AddSpace(rows - LineCount(section), section);
    }
    WQ_CATCH("_fnAjustPage()");
}

// ===== Layouts =====

void CWQBeppyouKurinobeNew::FillSection(SISANLINE& row, int32_t section) {
    // The cast is unchecked: the row must have been created as this layout's own Line.
    // AddMeisaihyou lets only sections 0 and 1 through, so the else branch means section 1.
    if (section == 0)
        beppyou::FillKurinobeNewSection1(static_cast<Line&>(row), YmdCalc());
    else
        beppyou::FillKurinobeNewSection2(static_cast<Line&>(row));
}

void CWQBeppyouKurinobeOld::FillSection(SISANLINE& row, int32_t section) {
    if (section == 0)
        beppyou::FillKurinobeOldSection1(static_cast<Line&>(row), YmdCalc(), m_ZeimuMonths);
    else
        beppyou::FillKurinobeOldSection2(static_cast<Line&>(row));
}

}  // namespace wq
