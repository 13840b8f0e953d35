// The lump-sum totals' year-end copy: every stored row is worked out for the year being
// closed and carries what is left of it into the next year, the closing year's row takes
// the next number of its method, a used-up row may go with its detail lines, and each
// method starts the new year with an empty row. The new lists are built aside and only
// put in place when both are complete; a failed write puts the old ones back.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "calc/SisanRules.h"
#include "text/WqFormat.h"
#include "data/CWQKanyosaki.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"

namespace wq {

namespace {

const char kBadYear[] = "一括償却資産合計を翌期へ繰り越せません。締める事業年度[%s～%s]が正しくありません。";
const char kBadNewYear[] =
    "一括償却資産合計を翌期へ繰り越せません。翌期の事業年度[%s～%s]が締める事業年度[%s～%s]の後にありません。";

std::string YmdText(const YMDDATA& date) {
    if (date.ymd == 0) return "未設定";
    return Format("%04d/%02d/%02d", date.ymd / 10000, date.ymd / 100 % 100, date.ymd % 100);
}

// What the year's entries decided is not carried: the next year works its own out.
void ClearEntries(IKKATUGOUKEI& row) {
    row.ShoukyakuTukisuuInputKubun = 0;
    row.ShoukyakuTukisuuInput = 0;
    row.ToukiGendogakuInputKubun = 0;
    row.ToukiGendogakuInput = 0;
    row.ToukiSannyuugakuInputKubun = 0;
    row.ToukiSannyuugakuInput = 0;
    row.YouninngakuInputKubun = 0;
    row.YouninngakuInput = 0;
}

}  // namespace

CWQIkkatuGoukei::List CWQIkkatuGoukei::CarriedList(int32_t method, const YMDDATA& from, const YMDDATA& to,
                                                   const YMDDATA& newFrom, const YMDDATA& newTo, int32_t& counter,
                                                   std::vector<std::string>& gone) {
    const bool keiri = method == sisan::kIkkatuKeiri;
    CWQIkkatuMeisai& meisai = Meisai();
    List carried;
    // From the last row to the first: the closing year's rows are numbered in that order.
    for (auto it = ListOf(method)->rbegin(); it != ListOf(method)->rend(); ++it) {
        if ((*it)->SonotaKubun == 1) continue;
        auto row = std::make_unique<IKKATUGOUKEI>(**it);
        CalcData(method, row.get(), 1, 1, &from, &to);
        double rest = row->KisyuMisannyugaku - row->ToukiSannyuugaku;
        double usedUpTest = rest;
        if (row->NendoTo.ymd == to.ymd && row->KisyuchoubokakakuInputKubun == 0) {
            rest = row->JigyouSenyouSyutokukakakuGoukei - row->ToukiSannyuugaku;
            // Adjusted in the return, the year's row is tested against the whole cost; for
            // a corporation the business-use cost is the same.
            usedUpTest = keiri ? rest : row->SyutokukakakuGoukei - row->ToukiSannyuugaku;
            // The number 0 is the current year's: the row keeps its lines by date under a
            // number of its own.
            row->DataCounter = ++counter;
        }
        // Adjusted in the return, a row is used up only once its excess is recognised too.
        const bool usedUp = usedUpTest <= 0 && (keiri || row->Yokikurikosi <= 0);
        if (m_ShoukyakuZumiSakujyo == 1 && usedUp) {
            for (int32_t i = 0; i < meisai.GetDataCount(); ++i) {
                const IKKATUMEISAI& line = *meisai.GetDataFromIndex(i);
                if (line.ShoukyakuHousiki == method &&
                    LineBelongs(line, row->NendoFrom.ymd, row->NendoTo.ymd, row->KisyuchoubokakakuInputKubun,
                                row->DataCounter)) {
                    gone.push_back(meisai.GetDataPtrFromIndex(i)->Code);
                }
            }
            continue;
        }
        row->KisyuMisannyugaku = rest;
        row->Zenkikurikosi = row->Yokikurikosi;
        ClearEntries(*row);
        carried.push_back(std::move(row));
    }
    std::reverse(carried.begin(), carried.end());
    auto year = std::make_unique<IKKATUGOUKEI>();
    year->ShoukyakuHousiki = method;
    year->NendoFrom = newFrom;
    year->NendoTo = newTo;
    carried.push_back(std::move(year));
    return carried;
}

void CWQIkkatuGoukei::CopyData(YMDDATA from, YMDDATA to, YMDDATA newFrom, YMDDATA newTo) {
    WQ_TRY {
        if (m_pKanyosaki == nullptr) throw CreateException("LPKANYOSAKI NULL POINTER ERROR");
        Meisai();
        if (from.ymd == 0 || to.ymd == 0 || from.ymd > to.ymd) {
            throw CreateException(Format(kBadYear, YmdText(from), YmdText(to)));
        }
        if (newFrom.ymd <= to.ymd || newTo.ymd < newFrom.ymd) {
            throw CreateException(Format(kBadNewYear, YmdText(newFrom), YmdText(newTo), YmdText(from), YmdText(to)));
        }
        KANYOSAKI& k = *m_pKanyosaki->GetData();
        const YMDDATA keisanBefore = m_KeisanSiteibi;
        const YMDDATA siteibiBefore = k.IkkatuKeisanSiteibi;
        const std::array<int32_t, 2> countersBefore = {k.IkkatuGoukeiMaxDataCounter1, k.IkkatuGoukeiMaxDataCounter2};
        std::array<int32_t, 2> counters = countersBefore;
        std::array<List, 2> lists;
        std::vector<std::string> gone;
        bool swapped = false;
        // The rows are worked out to the new year's end, the date the settings take for
        // the lump-sum calculation from now on.
        m_KeisanSiteibi = newTo;
        try {
            lists[0] = CarriedList(sisan::kIkkatuKeiri, from, to, newFrom, newTo, counters[0], gone);
            lists[1] = CarriedList(sisan::kIkkatuChousei, from, to, newFrom, newTo, counters[1], gone);
            std::swap(m_Lists, lists);
            swapped = true;
            k.IkkatuKeisanSiteibi = newTo;
            k.IkkatuGoukeiMaxDataCounter1 = counters[0];
            k.IkkatuGoukeiMaxDataCounter2 = counters[1];
            // Sorted first, the new year's row is the one the next read takes for the
            // current year.
            DataSort(sisan::kIkkatuKeiri);
            DataSort(sisan::kIkkatuChousei);
            Write(sisan::kIkkatuKeiri);
            Write(sisan::kIkkatuChousei);
        } catch (...) {
            // The caller rolls the stored rows back; the table in memory goes back with them.
            if (swapped) std::swap(m_Lists, lists);
            m_KeisanSiteibi = keisanBefore;
            k.IkkatuKeisanSiteibi = siteibiBefore;
            k.IkkatuGoukeiMaxDataCounter1 = countersBefore[0];
            k.IkkatuGoukeiMaxDataCounter2 = countersBefore[1];
            throw;
        }
        // The lists end with their catch-all rows again, as a read of the new year leaves
        // them, so the lines that belong to no row are still counted somewhere.
        for (int32_t method = sisan::kIkkatuKeiri; method <= sisan::kIkkatuChousei; ++method) {
            auto sonota = std::make_unique<IKKATUGOUKEI>();
            sonota->SonotaKubun = 1;
            sonota->ShoukyakuHousiki = method;
            AppendRow(std::move(sonota));
        }
        for (const std::string& code : gone) Meisai().Delete(code);
    }
    WQ_CATCH("CopyData()");
}

void CWQIkkatuGoukei::CopyData(YMDDATA from, YMDDATA to) {
    // Without settings the year is refused by the copy itself, which names what is missing.
    YMDDATA newFrom;
    YMDDATA newTo;
    if (m_pKanyosaki != nullptr) {
        newFrom = m_pKanyosaki->GetData()->JigyonendoFrom;
        newTo = m_pKanyosaki->GetData()->JigyonendoTo;
    }
    CopyData(from, to, newFrom, newTo);
}

}  // namespace wq
