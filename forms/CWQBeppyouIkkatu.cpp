// The lump-sum forms' steps: the batches of both accounting methods copied and worked out
// at the forms' calculation date, their columns filled, sorted by year, and the blank
// columns placed so that the current year's batches close the last page.
#include "forms/CWQBeppyouIkkatu.h"

#include "text/WqFormat.h"
#include "forms/BeppyouTexts.h"
#include "model/KANYOSAKI.h"
#include "records/CWQIkkatuGoukei.h"

namespace wq {

namespace {

const char kToukiLabel[] = "（当期分）";
// Bytes of the printed date columns and of the label, each with its terminator.
constexpr int32_t kDateWidth = 13;
constexpr int32_t kLabelWidth = 18;
constexpr int32_t kMethods[] = {1, 2};

}  // namespace

CWQIkkatuGoukei& CWQBeppyouIkkatu::IkkatuGoukei() const {
    CWQIkkatuGoukei* goukei = Context().GetIkkatuGoukei();
    if (goukei == nullptr) throw CreateException("LPIKKATUGOUKEI NULL POINTER ERROR");
    return *goukei;
}

IKKATULINE& CWQBeppyouIkkatu::Column(BEPPYOULINE& line) { return static_cast<IKKATULINE&>(line); }

std::unique_ptr<BEPPYOULINE> CWQBeppyouIkkatu::NewLine(int32_t) const { return std::make_unique<IKKATULINE>(); }

bool CWQBeppyouIkkatu::IsTouki(const IKKATUGOUKEI& row) const {
    if (row.NendoTo.ymd != Business().JigyonendoTo.ymd) return false;
    return !m_Current || row.KisyuchoubokakakuInputKubun == 0;
}

void CWQBeppyouIkkatu::SetKeisanSiteibi() {
    WQ_TRY {
        PrepareCalc(SisanCalc);
        // The totals' months and their choice of lines follow the forms' date.
        IkkatuGoukei().SetKeisanSiteibi(&Common().KeisanSiteibi);
    }
    WQ_CATCH("SetKeisanSiteibi()");
}

void CWQBeppyouIkkatu::DataCopy() {
    WQ_TRY {
        if (m_Current) RecalcDataSetLeases();
        CWQIkkatuGoukei& goukei = IkkatuGoukei();
        goukei.SetKeisanSiteibi(&Common().KeisanSiteibi);
        for (int32_t method : kMethods) {
            // The list's last row is its catch-all row, which no column shows.
            for (int32_t i = 0; i < goukei.GetDataMaxIndex(method); ++i) {
                IKKATUGOUKEI* row = goukei.GetDataPtrFromIndex(method, i);
                if (m_Current && DataCopyCheck(*row) == 0) continue;
                IKKATULINE& line = Column(*MakeLine(0));
                line.MotoRecord = row;
                line.MotoData = *row;
                goukei.CalcFormData(method, &line.MotoData);
                Lines(0).push_back(&line);
            }
        }
    }
    WQ_CATCH("DataCopy()");
}

int32_t CWQBeppyouIkkatu::DataCopyCheck(const IKKATUGOUKEI& row) {
    WQ_TRY {
        if (!m_Current) return 1;
        CWQIkkatuGoukei& goukei = IkkatuGoukei();
        IKKATUGOUKEI copy = row;
        goukei.CalcFormData(copy.ShoukyakuHousiki, &copy);
        goukei.CalcMeisaiData(copy.ShoukyakuHousiki, &copy);
        return ComUsedCheckIkkatu(copy);
    }
    WQ_CATCH("DataCopyCheck()");
}

int32_t CWQBeppyouIkkatu::MeisaihyouUsedCheck(BEPPYOULINE* line, int32_t) {
    const IKKATUGOUKEI& row = Column(*line).MotoData;
    return row.SonotaKubun == 1 || row.SyutokukakakuGoukei == 0.0 ? 0 : 1;
}

void CWQBeppyouIkkatu::AddMeisaihyou(BEPPYOULINE* line, int32_t) {
    WQ_TRY {
        IKKATULINE& column = Column(*line);
        const IKKATUGOUKEI& row = column.MotoData;
        column.LineKubun = 1;
        if (IsTouki(row)) {
            column.Kaisi = column.Syuuryou = " ";
            column.Touki = ColumnText(kToukiLabel, kLabelWidth);
        } else {
            // Each date with its own era, so a year across an era change reads right.
            const CWQYMDCalc* ymd = Context().GetYMDCalc();
            if (ymd == nullptr) throw CreateException("LPWQYMDCALC NULL POINTER ERROR");
            column.Kaisi = ColumnText(EraDateText(*ymd, row.NendoFrom, true), kDateWidth);
            column.Syuuryou = ColumnText(EraDateText(*ymd, row.NendoTo, true), kDateWidth);
            column.Touki.clear();
        }
        column.SyutokukakakuGoukei = row.SyutokukakakuGoukei;
        column.ShoukyakuTukisuu = row.ShoukyakuTukisuu;
        column.ToukiGendogaku = row.ToukiGendogaku;
        column.ToukiSannyuugaku = row.ToukiSannyuugaku;
        column.Fusokugaku = row.GendoChoukagaku < 0 ? -row.GendoChoukagaku : 0;
        column.Choukagaku = row.GendoChoukagaku > 0 ? row.GendoChoukagaku : 0;
        column.Zenkikurikosi = row.Zenkikurikosi;
        column.Youninngaku = row.Youninngaku;
        column.Yokikurikosi = row.Yokikurikosi;
    }
    WQ_CATCH("AddMeisaihyou()");
}

std::string CWQBeppyouIkkatu::_fnMakeSortKey(const BEPPYOULINE& line) const {
    try {
        const IKKATUGOUKEI& row = static_cast<const IKKATULINE&>(line).MotoData;
        if (m_Current && IsTouki(row)) return Format("99999999%d", row.ShoukyakuHousiki);
        return Format("%08d%d", row.NendoFrom.ymd, row.ShoukyakuHousiki);
    } catch (const CWQException&) {
        return {};
    }
}

void CWQBeppyouIkkatu::SortMeisaihyou(int32_t section) {
    WQ_TRY {
        SortLines(section, [this](const BEPPYOULINE& line) { return _fnMakeSortKey(line); });
    }
    WQ_CATCH("SortMeisaihyou()");
}

int32_t CWQBeppyouIkkatu::_fnToukiDataCount() const {
    WQ_TRY {
        int32_t count = 0;
        for (const BEPPYOULINE* line : Lines(0))
            if (IsTouki(static_cast<const IKKATULINE&>(*line).MotoData)) ++count;
        return count;
    }
    WQ_CATCH("_fnToukiDataCount()");
}

void CWQBeppyouIkkatu::AjustMeisaihyou(int32_t section) {
    WQ_TRY {
        const int32_t n = LineCount(section);
        if (n == 0) {
            AddSpace(kPageColumns, section);
            return;
        }
        const int32_t pad = kPageColumns - n % kPageColumns;
        if (pad == kPageColumns) return;
        const int32_t t = _fnToukiDataCount();
        // The current year's batches keep the last places of the last page; three or
        // more of them leave the page as it is.
        if (t == 0)
            AddSpace(pad, section);
        else if (t <= 2)
            InsertSpace(pad, n - t, section);
    }
    WQ_CATCH("AjustMeisaihyou()");
}

}  // namespace wq
