// The lump-sum totals calculation: a row's totals from its detail lines, its months, the
// year's limit (business-use cost times months over 36), the amount included, the excess
// carried and the balances. Amounts are yen as double, rounded through the decimal class.
#include <algorithm>
#include <cstdlib>

#include "calc/SisanRules.h"
#include "core/CWQYMDCalc.h"
#include "core/FiscalPeriod.h"
#include "data/CWQKanyosaki.h"
#include "platform/TarnNumber/CTarnNumber.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/IRecordContext.h"

namespace wq {

namespace {

// Works out a lump-sum row in one pass over its own fields. CalcData checks the row's year, takes
// the costs from the detail lines through GetSyutokukakakuGoukei and the months from CalcTukisuu,
// then derives limit, amount included, excess, amount recognised and balances in that order, as
// later figures are built on earlier ones. CalcFormData runs it again when an entered cost
// replaces the sums. Shared state is the calculation date, without which this message is thrown,
// and the lines' SonotaFlag, which the catch-all sum rewrites.
const char kNoKeisanSiteibi[] = "計算指定日が設定されていません。";

// The limit is written off in three years of twelve months: 所得税法施行令139条
// (法人税法施行令133条の2).
constexpr double kShoukyakuTukisuu = 36.0;

// A remainder of at most this much is written off with the limit, so no row keeps a few
// yen of rounding for ever.
constexpr double kHasuuGendo = 2.0;

}  // namespace

// Both ends of the year are inclusive: for 20230401..20240331 a line of 20240331 belongs and one
// of 20240401 does not. A line by date never matches a row carried in, nor the reverse. The line's
// ymd must already be filled, as an empty one falls before any real year.
bool CWQIkkatuGoukei::LineBelongs(const IKKATUMEISAI& line, int32_t from, int32_t to, int32_t rowKisyu,
                                  int32_t rowDataCounter) {
    const int32_t kyouyou = line.KyouyouNengappi.ymd;
    if (line.KisyuchoubokakakuInputKubun == 0 && rowKisyu == 0) return kyouyou >= from && kyouyou <= to;
    return line.KisyuchoubokakakuInputKubun == 1 && rowKisyu == 1 && line.IkkatuGoukeiDataCounter == rowDataCounter;
}

// A given from sums the lines of one row; a null from sums what no stored row claims, and for that
// resets SonotaFlag on the lines of both methods. Both costs are added up in the same pass and
// kind only picks the one returned, so CalcData calls this twice per row.
double CWQIkkatuGoukei::GetSyutokukakakuGoukei(int32_t method, const YMDDATA* from, const YMDDATA* to, int32_t kind,
                                               int32_t rowKisyu, int32_t rowDataCounter) {
    WQ_TRY {
        if (m_pIkkatuMeisai == nullptr) throw CreateException("LPIKKATUMEISAI NULL POINTER ERROR");
        CWQIkkatuMeisai& meisai = *m_pIkkatuMeisai;
        const int32_t count = meisai.GetDataCount();
        const int32_t keisanSiteibi = m_KeisanSiteibi.ymd;
        double syutoku = 0;
        double senyou = 0;
        auto add = [&](const IKKATUMEISAI& line) {
            syutoku += line.Syutokukakaku;
            senyou += line.JigyouSenyouSyutokukakaku;
        };
        if (from != nullptr) {
            const int32_t f = from->ymd;
            // A missing end becomes 0, so no dated line can fall inside the year; lines carried in
            // still match by counter.
            const int32_t t = to ? to->ymd : 0;
            for (int32_t i = 0; i < count; ++i) {
                IKKATUMEISAI& line = *meisai.GetDataFromIndex(i);
                if (line.ShoukyakuHousiki != method) continue;
                // KasanJyouken also fills the line's dates, so it has to run before
                // KyouyouNengappi.ymd is read below.
                if (meisai.KasanJyouken(&line) != 1) continue;
                // Tested only once a line of the method counts, so a row without such lines can be
                // summed with no calculation date set.
                if (keisanSiteibi == 0) throw CreateException(kNoKeisanSiteibi);
                if (line.KisyuchoubokakakuInputKubun == 0 && line.KyouyouNengappi.ymd > keisanSiteibi) continue;
                if (LineBelongs(line, f, t, rowKisyu, rowDataCounter)) add(line);
            }
        } else {
            // The lines' dates are filled first, so a line that belongs to a stored row by
            // date is recognised even before that row was ever worked out.
            for (int32_t i = 0; i < count; ++i) {
                IKKATUMEISAI& line = *meisai.GetDataFromIndex(i);
                // Called here only for the dates it fills; its answer is asked for again when the
                // lines are summed.
                meisai.KasanJyouken(&line);
                line.SonotaFlag = 1;
            }
            if (const List* list = ListOf(method)) {
                // Stops before the last row, which is taken to be the catch-all row itself. The
                // list must therefore end with that row, or the last stored row's lines would
                // count as unclaimed.
                for (size_t r = 0; r + 1 < list->size(); ++r) {
                    const IKKATUGOUKEI& row = *(*list)[r];
                    for (int32_t i = 0; i < count; ++i) {
                        IKKATUMEISAI& line = *meisai.GetDataFromIndex(i);
                        if (LineBelongs(line, row.NendoFrom.ymd, row.NendoTo.ymd, row.KisyuchoubokakakuInputKubun,
                                    row.DataCounter)) {
                            line.SonotaFlag = 0;
                        }
                    }
                }
            }
            // Lines put into service after the calculation date wait in the catch-all row.
            for (int32_t i = 0; i < count; ++i) {
                IKKATUMEISAI& line = *meisai.GetDataFromIndex(i);
                // Has to follow the claiming loop, since it overrides it. With a calculation date
                // of 20231231, a line of 20240110 is claimed by the row 20230401..20240331 and
                // then set back to 1, matching the branch above, which leaves the same line out of
                // that row.
                if (line.KisyuchoubokakakuInputKubun == 0 && line.KyouyouNengappi.ymd > keisanSiteibi) {
                    line.SonotaFlag = 1;
                }
            }
            for (int32_t i = 0; i < count; ++i) {
                IKKATUMEISAI& line = *meisai.GetDataFromIndex(i);
                // The flag alone is not enough: the claiming loop does not compare methods, and a
                // line no row claims may still fail KasanJyouken.
                if (line.SonotaFlag == 1 && meisai.KasanJyouken(&line) == 1 && line.ShoukyakuHousiki == method) {
                    add(line);
                }
            }
        }
        return kind == 1 ? senyou : syutoku;
    }
    WQ_CATCH("GetSyutokukakakuGoukei()");
}

// The first rule that applies decides: an entered count, the whole fiscal year for a corporation's
// current row, twelve for an individual, and otherwise the months up to the calculation date, or
// of the given year.
int32_t CWQIkkatuGoukei::CalcTukisuu(const IKKATUGOUKEI& row, bool current, const YMDDATA* from,
                                     const YMDDATA* to) {
    const KANYOSAKI& k = Kanyosaki();
    if (row.ShoukyakuTukisuuInputKubun != 0) return row.ShoukyakuTukisuuInput;
    const bool given = from != nullptr && to != nullptr;
    CWQYMDCalc local;
    if (m_pData != nullptr) m_pData->LinkCalculator(local);
    // A given year is set on a calculator of its own, so the shared m_pYMDCalc keeps the
    // business's current year.
    if (given) local.SetNendoData(*from, *to, k.SeturituYMD, k.CyuukannYMD);
    if (k.HojinKojinKubun == 1 && current) {
        if (given) return local.GetKikanTukisuu(*from, *to, k.TukisuuKeisanKubun);
        if (m_pYMDCalc == nullptr) throw CreateException("LPWQYMDCALC NULL POINTER ERROR");
        return m_pYMDCalc->GetKikanTukisuu(k.JigyonendoFrom, k.JigyonendoTo, k.TukisuuKeisanKubun);
    }
    // An individual's year is always a calendar year of twelve months.
    if (k.HojinKojinKubun == 2) return FiscalPeriod::kIndividualYearMonths;
    if (m_KeisanSiteibi.ymd == 0) throw CreateException(kNoKeisanSiteibi);
    if (given) return local.GetKikanTukisuu(*from, *to, k.TukisuuKeisanKubun);
    if (m_pYMDCalc == nullptr) throw CreateException("LPWQYMDCALC NULL POINTER ERROR");
    // Counts from the start of the business's current year, not of the row's: a row of
    // 20220401..20230331 with a calculation date of 20240331 gets the twelve months from 20230401.
    return m_pYMDCalc->GetKikanTukisuu(k.JigyonendoFrom, m_KeisanSiteibi, k.TukisuuKeisanKubun);
}

// KisyuMisannyugaku and Zenkikurikosi are read but never written here, so a row can be worked out
// repeatedly without its opening amounts drifting. With totals or months other than 1, the sums or
// month count already on the row are used.
void CWQIkkatuGoukei::CalcData(int32_t method, IKKATUGOUKEI* row, int32_t totals, int32_t months,
                               const YMDDATA* from, const YMDDATA* to) {
    WQ_TRY {
        if (row == nullptr) throw CreateException("IKKATUGOUKEI NULL POINTER");
        if (row->NendoFrom.ymd != 0 && NendoCheck(row) != 0) return;
        const KANYOSAKI& k = Kanyosaki();
        const bool given = from != nullptr && to != nullptr;
        const int32_t yearEnd = given ? to->ymd : k.JigyonendoTo.ymd;
        const bool current = row->NendoTo.ymd == yearEnd && row->KisyuchoubokakakuInputKubun == 0;

        if (totals == 1) {
            row->SyutokukakakuGoukei = 0;
            row->JigyouSenyouSyutokukakakuGoukei = 0;
            if (row->SonotaKubun == 1) {
                row->SyutokukakakuGoukei = GetSyutokukakakuGoukei(method, nullptr, nullptr, 0, 0, 0);
                row->JigyouSenyouSyutokukakakuGoukei = GetSyutokukakakuGoukei(method, nullptr, nullptr, 1, 0, 0);
            } else {
                // The row's kind and counter go along with its year because a row carried in finds
                // its lines by counter and ignores the dates.
                row->SyutokukakakuGoukei = GetSyutokukakakuGoukei(method, &row->NendoFrom, &row->NendoTo, 0,
                                                                  row->KisyuchoubokakakuInputKubun, row->DataCounter);
                row->JigyouSenyouSyutokukakakuGoukei = GetSyutokukakakuGoukei(
                    method, &row->NendoFrom, &row->NendoTo, 1, row->KisyuchoubokakakuInputKubun, row->DataCounter);
            }
        }
        if (months == 1) row->ShoukyakuTukisuu = CalcTukisuu(*row, current, from, to);

        const double total = row->JigyouSenyouSyutokukakakuGoukei;
        double gendo = 0;
        if (row->ToukiGendogakuInputKubun == 1) {
            // An entered limit skips the rounding and the remainder rule but not the caps below:
            // 500000 on a business-use total of 300000 becomes 300000.
            gendo = row->ToukiGendogakuInput;
        } else {
            // Twelve months of 100000 give 33333.33, which the business's rounding setting turns
            // into 33333 or 33334.
            const double raw = row->ShoukyakuTukisuu * total / kShoukyakuTukisuu;
            const short flag = static_cast<short>(m_Uty.ChangeBcdMode(k.HasuuSyoukyaku, "HasuuSyoukyaku"));
            gendo = std::atof(CTarnNumber(raw).GetString(flag, -1, -1, 0, 0).c_str());
            if (k.IkkatuAutoCalc == 1) {
                // What is left to write off is the amount not yet included for method 1, and the
                // excess carried in for method 2.
                const double base = method == sisan::kIkkatuKeiri ? row->KisyuMisannyugaku : row->Zenkikurikosi;
                const double rest = base - gendo;
                // With 33334 left and a limit of 33333 the rest is 1, so the limit becomes 33334;
                // with 33336 left the rest is 3 and it stays. A negative rest changes nothing
                // here.
                if (rest > 0 && rest <= kHasuuGendo) gendo = base;
            }
        }
        if (gendo > total) gendo = total;
        if (method == sisan::kIkkatuKeiri && !current && gendo > row->KisyuMisannyugaku) gendo = row->KisyuMisannyugaku;
        row->ToukiGendogaku = gendo;

        if (row->ToukiSannyuugakuInputKubun == 1) {
            // An entered amount is not held to the limit; what exceeds it shows up as
            // GendoChoukagaku.
            row->ToukiSannyuugaku = row->ToukiSannyuugakuInput;
        } else if (method == sisan::kIkkatuKeiri) {
            row->ToukiSannyuugaku = gendo;
        } else {
            // Adjusted in the return: the whole cost is booked in the year of acquisition.
            row->ToukiSannyuugaku = current ? total : 0;
        }
        row->GendoChoukagaku = row->ToukiSannyuugaku - row->ToukiGendogaku;

        if (row->YouninngakuInputKubun == 1) {
            row->Youninngaku = row->YouninngakuInput;
        } else {
            const double shortfall = row->GendoChoukagaku < 0 ? -row->GendoChoukagaku : 0.0;
            // Only a year that stays under its limit can recognise earlier excess, and no more
            // than was carried in, so Yokikurikosi cannot drop below 0 this way. A shortfall of
            // 30000 against 50000 carried in recognises 30000 and leaves 20000.
            row->Youninngaku = std::min(shortfall, row->Zenkikurikosi);
        }
        row->Yokikurikosi = std::max(row->GendoChoukagaku, 0.0) + row->Zenkikurikosi - row->Youninngaku;

        if (current) {
            row->Misyoukyakuzandaka = total - row->ToukiSannyuugaku;
            row->SannyuugakuRuikei = row->ToukiSannyuugaku;
        } else {
            row->Misyoukyakuzandaka = row->KisyuMisannyugaku - row->ToukiSannyuugaku;
            // The cost less the opening balance is what earlier years included: 100000 - 20000 +
            // 20000 gives 100000 once the last 20000 is taken.
            row->SannyuugakuRuikei = total - row->KisyuMisannyugaku + row->ToukiSannyuugaku;
        }
        row->KurikosiSagaku = total - row->Yokikurikosi;
    }
    WQ_CATCH("CalcData()");
}

// The first pass supplies the months and the sums. The second runs with totals and months 0, as
// summing again would overwrite the entered cost with that of the detail lines.
void CWQIkkatuGoukei::CalcFormData(int32_t method, IKKATUGOUKEI* row) {
    WQ_TRY {
        CalcData(method, row, 1, 1, nullptr, nullptr);
        // A batch carried in as its totals row alone has no detail lines to sum: what was
        // entered on the row is its cost.
        if (row->SyutokukakakuInputKubun != 1) return;
        row->SyutokukakakuGoukei = row->SyutokukakakuInput;
        row->JigyouSenyouSyutokukakakuGoukei = row->SyutokukakakuInput;
        CalcData(method, row, 0, 0, nullptr, nullptr);
    }
    WQ_CATCH("CalcFormData()");
}

}  // namespace wq
