// The small-amount asset forms: admission, the printed columns, the order and the blank
// rows.
#include "forms/CWQBeppyouShougaku.h"

#include <algorithm>

#include "core/CWQYMDCalc.h"
#include "forms/BeppyouTexts.h"
#include "model/KANYOSAKI.h"
#include "records/CWQShougakuSisan.h"

namespace wq {

namespace {

// The small-amount rule applies to items acquired from this day.
constexpr int32_t kShougakuFrom = 20060401;
// Bytes of one printed text line, with its terminator.
constexpr int32_t kLineWidth = 17;

}  // namespace

void CWQBeppyouShougaku::DataCopy() {
    WQ_TRY {
        // A failed copy leaves no sum of an earlier build behind.
        SyutokukakakuGoukei = 0;
        if (m_Layout == Layout::Current) RecalcDataSetLeases();
        const int32_t from = Business().JigyonendoFrom.ymd;
        const int32_t keisan = Common().KeisanSiteibi.ymd;
        CWQShougakuSisan* items = Context().GetShougakuSisan();
        if (items == nullptr) return;
        for (int32_t i = 0; i < items->GetDataCount(); ++i) {
            SHOUGAKUSISAN* item = items->GetDataFromIndex(i);
            if (!Admits(*item, from, keisan)) continue;
            SyutokukakakuGoukei += item->Syutokukakaku;
            SHOUGAKULINE& line = Row(*MakeLine(0));
            line.MotoRecord = item;
            line.MotoData = *item;
            Lines(0).push_back(&line);
        }
    }
    WQ_CATCH("DataCopy()");
}

bool CWQBeppyouShougaku::Admits(const SHOUGAKUSISAN& item, int32_t nendoFrom, int32_t keisanSiteibi) const {
    const int32_t syutoku = item.SyutokuNengappi.ymd;
    if (syutoku > keisanSiteibi || syutoku < kShougakuFrom) return false;
    if (m_Layout == Layout::Oldest) return syutoku >= nendoFrom;
    const int32_t kyouyou = item.KyouyouNengappi.ymd;
    return kyouyou >= nendoFrom && kyouyou <= keisanSiteibi && item.ToukiShoukyakugaku > 0;
}

int32_t CWQBeppyouShougaku::MeisaihyouUsedCheck(BEPPYOULINE* line, int32_t) {
    return Row(*line).MotoData.Syutokukakaku == 0.0 ? 0 : 1;
}

void CWQBeppyouShougaku::AddMeisaihyou(BEPPYOULINE* line, int32_t) {
    WQ_TRY {
        SHOUGAKULINE& row = Row(*line);
        const SHOUGAKUSISAN& s = row.MotoData;
        row.LineKubun = 1;
        // A long type name takes two lines, its first 16 bytes on the first; a short one
        // stands on the second line alone.
        const std::string name = s.SisanSyuruiRecord != nullptr ? s.SisanSyuruiRecord->Name : std::string();
        const std::string head = Uty.CutString(name, kLineWidth - 1, 1);
        const std::string rest = Uty.CutString(name, kLineWidth - 1, 0);
        row.SyuruiName = rest.empty() ? std::array<std::string, 3>{"", head, ""}
                                      : std::array<std::string, 3>{head, ColumnText(rest, kLineWidth), ""};
        row.Kouzou = {"", ColumnText(s.Kouzou, kLineWidth), ""};
        row.Saimoku = {"", ColumnText(s.Saimoku, kLineWidth), ""};

        const CWQYMDCalc* ymd = Context().GetYMDCalc();
        if (ymd == nullptr) throw CreateException("LPYMDCALC NULL POINTER ERROR");
        // Each date shows its own era: an item of the oldest form acquired in 令和 is not
        // printed as 平成.
        row.Hiduke = EraDateText(*ymd, m_Layout == Layout::Current ? s.KyouyouNengappi : s.SyutokuNengappi, true);

        row.Syutokukakaku = s.Syutokukakaku;
        row.Koujyogaku = 0;
        row.KoujyogoSyutokukakaku = row.Syutokukakaku - row.Koujyogaku;
    }
    WQ_CATCH("AddMeisaihyou()");
}

std::string CWQBeppyouShougaku::_fnMakeSortKey(const BEPPYOULINE& line) const {
    const SHOUGAKUSISAN& s = Row(line).MotoData;
    const std::string record = s.SisanCode + s.SisanBukatuCode;
    if (s.SisanSyuruiRecord != nullptr) return s.SisanSyuruiRecord->Code + record;
    try {
        const int32_t length = std::clamp(Business().SisanSyuruiLength, 0, 5);
        return std::string(static_cast<size_t>(length), '@') + record;
    } catch (const CWQException&) {
        return {};
    }
}

void CWQBeppyouShougaku::SortMeisaihyou(int32_t section) {
    WQ_TRY {
        SortLines(section, [this](const BEPPYOULINE& line) { return _fnMakeSortKey(line); });
    }
    WQ_CATCH("SortMeisaihyou()");
}

void CWQBeppyouShougaku::AjustMeisaihyou(int32_t section) {
    WQ_TRY {
        // An empty form still prints its one page.
        if (LineCount(section) == 0)
            AddSpace(PageRows(), section);
        else
            PadLastPage(section, false);
    }
    WQ_CATCH("AjustMeisaihyou()");
}

}  // namespace wq
