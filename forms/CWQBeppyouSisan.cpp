// The fixed-asset forms' shared steps: filter, sort, totals and page filling.
#include "forms/CWQBeppyouSisan.h"

#include <cstring>

#include "text/WqFormat.h"
#include "forms/BeppyouTexts.h"
#include "model/KANYOSAKI.h"

namespace wq {

namespace {

// The calculator's queries take the record by pointer and may settle an unset entry on it
// (an unset disposal method becomes 2); the records asked about are the rows' own copies.
SISAN* Query(const SISAN& sisan) { return const_cast<SISAN*>(&sisan); }

// An item without a type yields a reference to a static empty string, so the returned reference
// stays valid after the call and such items share the empty code in sort and total keys.
const std::string& TypeCode(const SISAN& sisan) {
    static const std::string none;
    return sisan.SisanSyuruiRecord != nullptr ? sisan.SisanSyuruiRecord->Code : none;
}

const std::string& TypeName(const SISAN& sisan) {
    static const std::string none;
    return sisan.SisanSyuruiRecord != nullptr ? sisan.SisanSyuruiRecord->Name : none;
}

}  // namespace

// ===== Row filter and categories =====

int32_t CWQBeppyouSisan::MeisaihyouUsedCheck(BEPPYOULINE* line, int32_t) {
    // Returns 1 to keep the row. The general check and the form's depreciation method come first;
    // then m[10] picks the rule: 1 goes by disposal, 2 by the chosen categories, and any other
    // value keeps the row.
    WQ_TRY {
        const SISAN& s = Row(*line).MotoData;
        if (ComUsedCheck(s) != 1 || !IsFormHouhou(s.ShoukyakuHouhou)) return 0;
        const JYOUKEN& m = OneSection().MeisaiJyouken;
        const int32_t keisan = Common().KeisanSiteibi.ymd;
        if (m[10] == 1) {
            switch (JyokyakuKubun(s)) {
                case 0:
                case 3:
                case 4:
                    return 1;
                case 2:
                    // A disposal dated after the calculation date has not happened yet for this
                    // form: with 20240331, a disposal on 20240401 is kept and one on 20240331 is
                    // dropped.
                    return s.JyokyakuNengappi.ymd > keisan ? 1 : 0;
                case 5:
                    // The row is dropped only when both hold, the date is reached and
                    // YuushiKeisanhouhou is 1; either one alone keeps it.
                    return s.YuushiJyokyaku.ymd <= keisan && s.YuushiKeisanhouhou == 1 ? 0 : 1;
                default:
                    DataStatusError();
            }
        }
        if (m[10] == 2) {
            // Every chosen category is asked, so a bad disposal class is always reported.
            int32_t keep = 0;
            if (m[11] == 1 && GetSonotaKubunUmu(s) == 1) keep = 1;
            if (m[12] == 1 && GetTokubetuShoukyakuUmu(s) == 1) keep = 1;
            if (m[13] == 1 && GetCyutoSisanUmu(s) == 1) keep = 1;
            if (m[14] == 1 && GetJyokyakuUmu(s) == 1) keep = 1;
            // m[16] and m[17] are narrower than m[14]: both also need GetJyokyakuUmu() to be 1, so
            // they add no rows when m[14] is set. This test reads the record's own JyokyakuKubun
            // field, not the class that JyokyakuKubun(s) returns.
            if (m[16] == 1 && s.JyokyakuKubun == 1 && s.ZenkiJyokyakuKubun != 1 && GetJyokyakuUmu(s) == 1) keep = 1;
            if (m[17] == 1 && s.YuushiUmn == 1 && GetJyokyakuUmu(s) == 1) keep = 1;
            return keep;
        }
        return 1;
    }
    WQ_CATCH("MeisaihyouUsedCheck()");
}

// An item without the TokubetuJissiKubun mark returns 0 before its disposal class is looked at, so
// a bad class on it is not reported from here.
int32_t CWQBeppyouSisan::GetTokubetuShoukyakuUmu(const SISAN& sisan) {
    if (sisan.TokubetuJissiKubun != 1) return 0;
    const int32_t keisan = Common().KeisanSiteibi.ymd;
    switch (JyokyakuKubun(sisan)) {
        case 0:
        case 3:
            return 1;
        case 2:
            return sisan.JyokyakuNengappi.ymd > keisan ? 1 : 0;
        case 4:
            return 0;
        case 5:
            return sisan.YuushiJyokyaku.ymd <= keisan && sisan.YuushiKeisanhouhou == 1 ? 0 : 1;
        default:
            DataStatusError();
    }
}

int32_t CWQBeppyouSisan::GetCyutoSisanUmu(const SISAN& sisan) {
    // Only items the calculator puts in acquisition class 2 go on to the disposal test, which has
    // the same outcomes as the one in GetTokubetuShoukyakuUmu().
    WQ_TRY {
        if (SisanCalc.GetDataKubunSyutoku(Query(sisan)) != 2) return 0;
        const int32_t keisan = Common().KeisanSiteibi.ymd;
        switch (JyokyakuKubun(sisan)) {
            case 0:
            case 3:
                return 1;
            case 2:
                return sisan.JyokyakuNengappi.ymd > keisan ? 1 : 0;
            case 4:
                return 0;
            case 5:
                return sisan.YuushiJyokyaku.ymd <= keisan && sisan.YuushiKeisanhouhou == 1 ? 0 : 1;
            default:
                DataStatusError();
        }
    }
    WQ_CATCH("GetCyutoSisanUmu()");
}

int32_t CWQBeppyouSisan::GetJyokyakuUmu(const SISAN& sisan) {
    // The class is checked before the date test because _fnIsHjJyokyakubiJyokyaku() answers 0 for
    // a class it does not know, which would make a bad record look like an item still held.
    WQ_TRY {
        const int32_t kubun = JyokyakuKubun(sisan);
        if (kubun == 1 || kubun < 0 || kubun > 5) DataStatusError();
        return _fnIsHjJyokyakubiJyokyaku(sisan);
    }
    WQ_CATCH("GetJyokyakuUmu()");
}

// The remainder category: 1 only when the other three all answer 0. Those three may overlap one
// another, but none overlaps this one. An item of disposal class 4 gets 0 from all three and so
// lands here.
int32_t CWQBeppyouSisan::GetSonotaKubunUmu(const SISAN& sisan) {
    WQ_TRY {
        if (GetTokubetuShoukyakuUmu(sisan) == 1) return 0;
        if (GetCyutoSisanUmu(sisan) == 1) return 0;
        if (GetJyokyakuUmu(sisan) == 1) return 0;
        return 1;
    }
    WQ_CATCH("GetSonotaKubunUmu()");
}

int32_t CWQBeppyouSisan::_fnIsHjJyokyakubiJyokyaku(const SISAN& sisan) {
    WQ_TRY {
        const int32_t keisan = Common().KeisanSiteibi.ymd;
        switch (JyokyakuKubun(sisan)) {
            case 2:
            case 3:
                // Here class 3 depends on its date, while the special-depreciation and acquisition
                // queries accept it whatever the date, so one such item can count in several
                // categories. The calculation date itself counts as disposed.
                return sisan.JyokyakuNengappi.ymd <= keisan ? 1 : 0;
            case 5:
                return sisan.YuushiJyokyaku.ymd <= keisan ? 1 : 0;
            default:
                return 0;
        }
    }
    WQ_CATCH("_fnIsHjJyokyakubiJyokyaku()");
}

// ===== Detail rows, sort and totals =====

void CWQBeppyouSisan::AddMeisaihyou(BEPPYOULINE* line, int32_t) {
    WQ_TRY {
        SISANLINE& row = Row(*line);
        row.LineKubun = 1;
        FillColumns(row);
    }
    WQ_CATCH("AddMeisaihyou()");
}

// With m[7] set the method leads the key, so one type under two methods gets two totals.
// Collecting, inserting and removing type totals all use this key and must keep agreeing on it.
std::string CWQBeppyouSisan::TypeKey(const SISAN& sisan) const {
    const std::string method = OneSection().MeisaiJyouken[7] == 1 ? MethodKey(sisan) : std::string();
    return method + TypeCode(sisan);
}

// The parts run from the widest group to the narrowest: method, type, acquisition date, asset
// code. The total rows are placed where a group changes, so method and type must stay in front of
// the date.
std::string CWQBeppyouSisan::_fnMakeSortKey(const BEPPYOULINE& line) const {
    const SISAN& s = Row(line).MotoData;
    const JYOUKEN& m = OneSection().MeisaiJyouken;
    std::string key;
    if (m[7] == 1) {
        try {
            key = MethodKey(s);
        } catch (const CWQException&) {
            // A method no filter lets through: the row sorts by the key made so far.
            return key;
        }
    }
    if (m[3] == 1) key += TypeCode(s);
    // Subtracting turns the order round, newest first: 20240331 gives 19759669 and 20230401 gives
    // 19769599. The fixed eight digits let text comparison follow the number, and an unset date of
    // 0 gives 40000000, after the real dates.
    if (m[2] == 2) key += Format("%08ld", 40000000 - s.SyutokuNengappi.ymd);
    if (m[2] == 3) key += Format("%08ld", s.SyutokuNengappi.ymd);
    return key + s.SisanCode + s.SisanBukatuCode;
}

void CWQBeppyouSisan::SortMeisaihyou(int32_t section) {
    WQ_TRY {
        SortLines(section, [this](const BEPPYOULINE& line) { return _fnMakeSortKey(line); });
    }
    WQ_CATCH("SortMeisaihyou()");
}

// One row may add to a method total, a type total and the grand total. Its keys are gathered
// before anything is added, so a row whose method key fails adds to none of them.
void CWQBeppyouSisan::AddGoukeihyou(int32_t) {
    const JYOUKEN& m = OneSection().MeisaiJyouken;
    for (BEPPYOULINE* line : Lines(kSection)) {
        const SISAN& s = Row(*line).MotoData;
        std::vector<std::string> keys;
        try {
            if (m[7] == 1 && m[8] == 1) keys.push_back(MethodKey(s));
            if (m[3] == 1 && m[5] == 1) keys.push_back(TypeKey(s));
        } catch (const CWQException&) {
            // A method no filter lets through ends the totals here; what was added stays.
            return;
        }
        if (m[1] == 1) keys.push_back("総計");
        for (const std::string& key : keys) _fnAddGoukei(*Goukei(kSection, key), *line);
    }
}

// Method totals are inserted only when exactly two keys of the method key's length were collected.
// InsertMethodTotals() relies on this, since it demands the second method's total.
int32_t CWQBeppyouSisan::_fnUsedCheckShoukyauHouhou() const {
    WQ_TRY { return CountGoukeiKeys(kSection, std::strlen(FirstMethodKey())) == 2 ? 1 : 0; }
    WQ_CATCH("_fnUsedCheckShoukyauHouhou()");
}

void CWQBeppyouSisan::DressMethodTotal(BEPPYOULINE& total, const std::string& key, const JYOUKEN& meisai) const {
    SISANLINE& row = Row(total);
    row.KaiPageFlag = meisai[9];
    row.HouhouGoukeiFlag = 1;
    // MethodTotalFill() later recognises a method total by this printed label, so both must take
    // it from MethodLabel().
    row.SyuruiName = MethodLabel(key);
}

// Needs rows already sorted by method: the first method's total goes in where the method changes,
// the second's after the last row.
void CWQBeppyouSisan::InsertMethodTotals(const JYOUKEN& m) {
    const auto methodOf = [this](const BEPPYOULINE& line) { return MethodKey(Row(line).MotoData); };
    InsertAtFirstChange(kSection, methodOf, [&](BEPPYOULINE& total, const BEPPYOULINE& first) {
        DressMethodTotal(total, methodOf(first), m);
    });
    BEPPYOULINE* second = MustGoukei(kSection, SecondMethodKey());
    DressMethodTotal(*second, SecondMethodKey(), m);
    InsertLine(kSection, LineCount(kSection), second);
}

// The order of the steps sets the order on paper: the grand total is appended last, so it stands
// below the method and type totals.
void CWQBeppyouSisan::InsertMeisaiGoukei(int32_t) {
    WQ_TRY {
        if (LineCount(kSection) == 0) return;
        const BEPINFO_ONESECTION& info = OneSection();
        const JYOUKEN& m = info.MeisaiJyouken;
        if (m[7] == 1 && m[8] == 1 && _fnUsedCheckShoukyauHouhou() == 1) InsertMethodTotals(m);
        if (m[3] == 1 && m[5] == 1) {
            InsertGroupTotals(
                kSection, [this](const BEPPYOULINE& line) { return TypeKey(Row(line).MotoData); },
                [&](BEPPYOULINE& total, const BEPPYOULINE& last) {
                    SISANLINE& row = Row(total);
                    row.KaiPageFlag = m[6];
                    // The width counts the terminator, so 21 leaves 20 bytes of the type name.
                    row.SyuruiName = ColumnText(TypeName(Row(last).MotoData), 21);
                    if (info.OutputCase != 1) row.Kouzou = "小計";
                });
        }
        if (m[1] == 1) {
            // The total is collected under the key 総計 but printed as 合計; the key must match the
            // one AddGoukeihyou() uses.
            if (BEPPYOULINE* grand = FindGoukei(kSection, "総計"); grand != nullptr) {
                Row(*grand).SyuruiName = "合計";
                InsertLine(kSection, LineCount(kSection), grand);
            }
        }
    }
    WQ_CATCH("InsertMeisaiGoukei()");
}

// ===== Pages =====

void CWQBeppyouSisan::FillAndPad(int32_t grand, int32_t before) {
    // The grouping is read from the detail conditions even for the totals table, whose grand and
    // before values come from GoukeiJyouken.
    const bool byMethod = OneSection().MeisaiJyouken[7] == 1;
    FillPages(kSection, [&](const BEPPYOULINE& total, int32_t rest) {
        if (byMethod) return MethodTotalFill(Row(total).SyuruiName, rest, grand, before);
        return PageFill{rest, false};
    });
    PadLastPage(kSection, grand == 1);
}

CWQBeppyou::PageFill CWQBeppyouSisan::MethodTotalFill(const std::string& label, int32_t rest, int32_t grand,
                                                      int32_t before) const {
    // Only the two method totals honour the before setting. With a grand total to follow, the
    // second one's fill is one row shorter: a rest of 5 becomes 4.
    if (label == MethodLabel(FirstMethodKey())) return PageFill{rest, before == 1};
    // The grand total takes the last row of the second group's page.
    if (label == MethodLabel(SecondMethodKey())) return PageFill{grand == 1 ? rest - 1 : rest, before == 1};
    return PageFill{rest, false};
}

void CWQBeppyouSisan::AjustMeisaihyou(int32_t) {
    WQ_TRY {
        if (LineCount(kSection) == 0) {
            AddSpace(PageRows(), kSection);
            return;
        }
        const JYOUKEN& m = OneSection().MeisaiJyouken;
        if (m[4] == 0) {
            // A type total over a single row would only repeat that row, so m[4] of 0 drops it.
            // This must precede the page filling, which depends on the rows that remain.
            MarkSingleRowTotals(
                kSection, [this](const BEPPYOULINE& line) { return TypeKey(Row(line).MotoData); }, false);
            RemoveMarkedLines(kSection);
        }
        FillAndPad(m[1], m[15]);
    }
    WQ_CATCH("AjustMeisaihyou()");
}

void CWQBeppyouSisan::AjustGoukeihyou(int32_t) {
    WQ_TRY {
        if (LineCount(kSection) == 0) {
            AddSpace(PageRows(), kSection);
            return;
        }
        RemoveDetailLines(kSection);
        const JYOUKEN& g = OneSection().GoukeiJyouken;
        FillAndPad(g[1], g[15]);
    }
    // The detail rows can go only at this step, because the totals were summed from them and
    // placed by their group changes; pages are then filled from the totals alone.
    WQ_CATCH("AjustGoukeihyou()");
}

}  // namespace wq
