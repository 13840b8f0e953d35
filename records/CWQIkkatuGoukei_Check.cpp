// The lump-sum totals' checks of an edited row (validity codes, 0 valid; the caller
// shows its own texts), the tests of what the lists and lines hold, the row of a date
// and the year captions of the rows carried in with opening balances. Amounts are yen.
#include <algorithm>

#include "calc/SisanRules.h"
#include "core/CWQYMDCalc.h"
#include "data/CWQKanyosaki.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"

namespace wq {

namespace {

// Validates one edited row against the settings, its sibling rows and the detail lines, and
// answers lookups on the same lists. UpdateCheck runs the year check, the overlap check and the
// entry check in that order and returns the first code that is not 0; InsertCheck takes the same
// path with no row to leave out. The lookup by date needs the catch-all row to be the last of its
// list. Tests that read detail lines call KasanJyouken first, because service dates are compared
// as YYYYMMDD numbers. The three caption lookups filter and order the rows alike, so texts,
// numbers and positions agree.
const char kBadYmd[] = "年月日構造体の内容が不正です。";
const char kNoSonota[] = "その他集計データ構造体が存在しません。";
const char kSonotaMisplaced[] = "その他集計データ構造体の位置が不正です。";
const char kCaptionDate[] = "WYY.MM.DD";
const char kCaptionDash[] = "～";

// A line carried in lies after its row when put into service past the row's year end;
// an individual's row ends on 31 December, which already counts as after.
bool AfterRowEnd(int32_t ymd, int32_t rowEnd, bool individual) {
    // For a row ending 20200331 a corporation's line of that day is not after, one of 20200401 is;
    // for an individual's row ending 20191231 a line of that same day is.
    return individual ? rowEnd <= ymd : rowEnd < ymd;
}

// The catch-all row, marked 1, sits in the list without a year or number of its own, so tests of
// years and numbers have to pass it over.
bool IsStored(const IKKATUGOUKEI& row) { return row.SonotaKubun != 1; }

}  // namespace

// Only rows of the same kind can clash. Two rows by date may not share a day (8); two carried in
// may, unless they name the same predecessor (18 or 19). The skipped row is told by its address,
// so it must point into the list, not at the caller's edited copy.
int32_t CWQIkkatuGoukei::OverlapCheck(const IKKATUGOUKEI& row, const IKKATUGOUKEI* skip) {
    // A method other than kIkkatuKeiri falls to the second list, so a list is chosen whatever the
    // row holds.
    const List* list = ListOf(row.ShoukyakuHousiki == sisan::kIkkatuKeiri ? sisan::kIkkatuKeiri
                                                                          : sisan::kIkkatuChousei);
    const bool individual = Kanyosaki().HojinKojinKubun == 2;
    for (const auto& other : *list) {
        if (other.get() == skip || !IsStored(*other)) continue;
        // Two years overlap when each begins before the other ends: a year that encloses
        // another overlaps it too, though neither of its ends lies within it.
        const bool overlaps =
            row.NendoFrom.ymd <= other->NendoTo.ymd && other->NendoFrom.ymd <= row.NendoTo.ymd;
        // Both ends count as part of the year. 20220101 to 20220331 misses 20211001 to 20211231,
        // since 20220101 is past 20211231; a start on 20211231 would overlap.
        if (!overlaps) continue;
        if (row.KisyuchoubokakakuInputKubun == 0 && other->KisyuchoubokakakuInputKubun == 0) return 8;
        if (row.KisyuchoubokakakuInputKubun == 1 && other->KisyuchoubokakakuInputKubun == 1 &&
            row.CmEN16_HisouzokuHiGappeiHojin == other->CmEN16_HisouzokuHiGappeiHojin) {
            return individual ? 18 : 19;
        }
    }
    return 0;
}

int32_t CWQIkkatuGoukei::InsertCheck(const IKKATUGOUKEI* row) {
    WQ_TRY { return UpdateCheck(row, -1); }
    WQ_CATCH("InsertCheck()");
}

// The index counts within the list of the row's own method and names the stored row being
// replaced; without it an unchanged row would clash with itself. A negative index leaves no row
// out.
int32_t CWQIkkatuGoukei::UpdateCheck(const IKKATUGOUKEI* row, int32_t index) {
    WQ_TRY {
        if (row == nullptr) throw CreateException("IKKATUGOUKEI NULL POINTER");
        if (const int32_t code = NendoCheck(row)) return code;
        const IKKATUGOUKEI* self = index >= 0 ? GetDataPtrFromIndex(row->ShoukyakuHousiki, index) : nullptr;
        if (const int32_t code = OverlapCheck(*row, self)) return code;
        return DataCheck(row);
    }
    WQ_CATCH("UpdateCheck()");
}

// The first failing test decides the code, so their order matters: once code 3 is ruled out, the
// cost less the opening balance cannot be negative below. This is not a pure read, as the service
// dates of the lines tied to the row are filled in.
int32_t CWQIkkatuGoukei::DataCheck(const IKKATUGOUKEI* row) {
    WQ_TRY {
        if (row == nullptr) throw CreateException("IKKATUGOUKEI NULL POINTER");
        const KANYOSAKI& k = Kanyosaki();
        const IKKATUGOUKEI& r = *row;
        // Months are entered whenever the kind is not 0, as the calculation takes them.
        if (r.ShoukyakuTukisuuInputKubun != 0) {
            if (r.ShoukyakuTukisuuInput <= 0) return 1;
            // Thirteen months give 2 for a corporation but pass for an individual.
            if (r.ShoukyakuTukisuuInput > 12 && k.HojinKojinKubun == 1) return 2;
        }
        const double total = r.JigyouSenyouSyutokukakakuGoukei;
        if (r.KisyuMisannyugaku > total) return 3;
        if (r.ToukiGendogakuInputKubun == 1 && r.ToukiGendogakuInput > total) return 16;
        if (IsCurrentYearRow(r)) {
            // The current year's row is held to the whole cost, and only when the amount was
            // entered.
            if (r.ToukiSannyuugakuInputKubun == 1 && r.ToukiSannyuugakuInput > total) return 17;
        } else {
            // An earlier row can include no more than its opening balance, entered or worked out:
            // with 60000 left, 60000 passes and 60001 gives 5.
            const double included = r.ToukiSannyuugakuInputKubun == 1 ? r.ToukiSannyuugakuInput : r.ToukiSannyuugaku;
            if (included > r.KisyuMisannyugaku) return 5;
        }
        if (r.Zenkikurikosi > total - r.KisyuMisannyugaku) return 6;
        if (r.YouninngakuInputKubun == 1) {
            // A negative GendoChoukagaku is a shortfall, and the smaller of it and the excess
            // carried is the limit: -40 with 50 carried allows 40, so 41 gives 7.
            const double bound =
                r.GendoChoukagaku < 0 ? std::min(-r.GendoChoukagaku, r.Zenkikurikosi) : r.Zenkikurikosi;
            if (r.YouninngakuInput > bound) return 7;
        }
        if (r.KisyuchoubokakakuInputKubun == 1) {
            const bool individual = k.HojinKojinKubun == 2;
            CWQIkkatuMeisai& meisai = Meisai();
            for (int32_t i = 0; i < meisai.GetDataCount(); ++i) {
                IKKATUMEISAI& line = *meisai.GetDataFromIndex(i);
                if (line.ShoukyakuHousiki != r.ShoukyakuHousiki || line.KisyuchoubokakakuInputKubun != 1 ||
                    line.IkkatuGoukeiDataCounter != r.DataCounter) {
                    continue;
                }
                meisai.KasanJyouken(&line);  // fills the service date's YYYYMMDD
                // The end comes from the edited row, not the stored one, so a year shortened in
                // the edit is tested against its lines before it is kept.
                if (AfterRowEnd(line.KyouyouNengappi.ymd, r.NendoTo.ymd, individual)) return 20;
            }
        }
        return 0;
    }
    WQ_CATCH("DataCheck()");
}

// Unlike DataCheck, this does not fill the date: the caller must have set its ymd, as a 0 there
// never lies after a row. An unknown method or number gives 0.
int32_t CWQIkkatuGoukei::CheckIkkatuDataNendo(int32_t method, const YMDDATA* date, int32_t counter) {
    WQ_TRY {
        if (date == nullptr) throw CreateException(kBadYmd);
        const List* list = ListOf(method);
        if (list == nullptr) return 0;
        const bool individual = Kanyosaki().HojinKojinKubun == 2;
        for (const auto& row : *list) {
            if (IsStored(*row) && row->DataCounter == counter && AfterRowEnd(date->ymd, row->NendoTo.ymd, individual)) {
                return 1;
            }
        }
        return 0;
    }
    WQ_CATCH("CheckIkkatuDataNendo()");
}

// An index outside the list gives 0. A stored row needs one line of its own; the catch-all row
// needs one line that every stored row turns down.
int32_t CWQIkkatuGoukei::IsExistData(int32_t method, int32_t index) {
    WQ_TRY {
        const IKKATUGOUKEI* row = GetDataPtrFromIndex(method, index);
        if (row == nullptr) return 0;
        const List& list = *ListOf(method);
        CWQIkkatuMeisai& meisai = Meisai();
        for (int32_t i = 0; i < meisai.GetDataCount(); ++i) {
            IKKATUMEISAI& line = *meisai.GetDataFromIndex(i);
            if (line.ShoukyakuHousiki != method) continue;
            meisai.KasanJyouken(&line);  // fills the service date's YYYYMMDD
            auto belongs = [&line](const IKKATUGOUKEI& r) {
                return LineBelongs(line, r.NendoFrom.ymd, r.NendoTo.ymd, r.KisyuchoubokakakuInputKubun, r.DataCounter);
            };
            if (IsStored(*row)) {
                if (belongs(*row)) return 1;
            } else if (std::none_of(list.begin(), list.end(),
                                    [&](const auto& r) { return IsStored(*r) && belongs(*r); })) {
                // The catch-all row holds the lines that belong to no stored row.
                return 1;
            }
        }
        return 0;
    }
    WQ_CATCH("IsExistData()");
}

// Kind 0 looks for a row by date and ignores the counter; kind 1 looks by counter and ignores the
// date, which may then be null.
int32_t CWQIkkatuGoukei::IsExistNendo(int32_t method, const YMDDATA* date, int32_t kind, int32_t counter) {
    WQ_TRY {
        const List* list = ListOf(method);
        if (list == nullptr) return 0;
        for (const auto& row : *list) {
            if (!IsStored(*row) || row->KisyuchoubokakakuInputKubun != kind) continue;
            if (kind == 0 && date != nullptr && row->NendoFrom.ymd <= date->ymd && date->ymd <= row->NendoTo.ymd) {
                return 1;
            }
            if (kind == 1 && row->DataCounter == counter) return 1;
        }
        return 0;
    }
    WQ_CATCH("IsExistNendo()");
}

// The row returned stays owned by the list. Stored rows of both kinds are searched in list order,
// so the first whose year holds the date wins; with none, the last row is returned and must be the
// catch-all one.
IKKATUGOUKEI* CWQIkkatuGoukei::GetDataPtrFromIndex(int32_t method, const YMDDATA* date) const {
    WQ_TRY {
        if (date == nullptr || date->ymd == 0) throw CreateException(kBadYmd);
        const List* list = ListOf(method);
        if (list == nullptr || list->empty()) throw CreateException(kNoSonota);
        // Every stored row is searched, the last one too.
        for (const auto& row : *list) {
            if (IsStored(*row) && row->NendoFrom.ymd <= date->ymd && date->ymd <= row->NendoTo.ymd) return row.get();
        }
        if (IsStored(*list->back())) throw CreateException(kSonotaMisplaced);
        return list->back().get();
    }
    WQ_CATCH("GetDataPtrFromIndex()");
}

// This text is also the key GetIkkatuDataCounter compares, so a change of format changes both
// sides together. Example: "H31.04.01～R02.03.31 AB".
std::string CWQIkkatuGoukei::NendoCaption(const IKKATUGOUKEI& row) const {
    const CWQYMDCalc calc;
    return calc.FormatYMD(row.NendoFrom.ymd, kCaptionDate, 0) + kCaptionDash +
           calc.FormatYMD(row.NendoTo.ymd, kCaptionDate, 0) + " " + row.CmEN16_HisouzokuHiGappeiHojin;
}

// The reference is to a member that the next call clears and refills; copy it to keep it.
const std::vector<std::string>& CWQIkkatuGoukei::GetNendoString(int32_t method) {
    WQ_TRY {
        m_NendoStrings.clear();
        if (const List* list = ListOf(method)) {
            for (const auto& row : *list) {
                if (IsStored(*row) && row->KisyuchoubokakakuInputKubun == 1) {
                    m_NendoStrings.push_back(NendoCaption(*row));
                }
            }
        }
        return m_NendoStrings;
    }
    WQ_CATCH("GetNendoString()");
}

// The whole caption must match, predecessor included. -1 means none, since 0 can be a row's
// number.
int32_t CWQIkkatuGoukei::GetIkkatuDataCounter(int32_t method, const std::string& caption) const {
    WQ_TRY {
        if (const List* list = ListOf(method)) {
            for (const auto& row : *list) {
                if (IsStored(*row) && row->KisyuchoubokakakuInputKubun == 1 && NendoCaption(*row) == caption) {
                    return row->DataCounter;
                }
            }
        }
        return -1;
    }
    WQ_CATCH("GetIkkatuDataCounter()");
}

// Positions start at 1 and follow GetNendoString, so position 2 is its element 1; 0 means the row
// is not listed.
int32_t CWQIkkatuGoukei::GetNendoComboPosition(int32_t method, int32_t counter) const {
    WQ_TRY {
        int32_t position = 0;
        if (const List* list = ListOf(method)) {
            for (const auto& row : *list) {
                if (!IsStored(*row) || row->KisyuchoubokakakuInputKubun != 1) continue;
                ++position;
                if (row->DataCounter == counter) return position;
            }
        }
        return 0;
    }
    WQ_CATCH("GetNendoComboPosition()");
}

}  // namespace wq
