// The business-use share of a fixed asset's depreciation and its split over the three
// expense groups. An individual's private use is not a necessary expense; every business
// may spread the year's depreciation over selling and administrative expenses,
// manufacturing cost and non-operating expenses. Yen as double; ratios as entered texts.
#include <cstdlib>

#include "calc/CSisanCalc.h"
#include "calc/DeclarationRules.h"
#include "calc/YenRounding.h"
#include "core/CommonNumber.h"
#include "data/CWQKanyosaki.h"
#include "platform/TarnNumber/CTarnNumber.h"
#include "model/SISAN.h"

namespace wq {

namespace {

const char kNullSisan[] = "SISANDATA POINTER NULL";

}  // namespace

void CSisanCalc::CalcJigyouSenyouWariai(SISAN* s) {
    WQ_TRY {
        if (Kanyosaki().HojinKojinKubun == 1) {
            s->JigyouSenyouWariaiBunsi.clear();
            s->JigyouSenyouWariaiBunbo.clear();
            s->JigyouSenyouWariai.clear();
            s->JigyouSenyouWariaiRitu = 0;
            return;
        }
        const CTarnNumber bunsi(s->JigyouSenyouWariaiBunsi);
        const CTarnNumber bunbo(s->JigyouSenyouWariaiBunbo);
        if (CTarnNumber(0) > bunbo) {
            s->JigyouSenyouWariaiRitu = 0;
            s->JigyouSenyouWariai.clear();
            return;
        }
        // A zero or empty denominator divides to 0 in the decimal class: no business use.
        const CTarnNumber percent = bunsi / bunbo * CTarnNumber(100);
        // A share outside 0..100 % is not taken; the fields keep what they held.
        if (percent >= CTarnNumber(0) && percent <= CTarnNumber(100)) {
            s->JigyouSenyouWariai = percent.GetString(BCDMODE_FLOOR, -1, -1, 0, 0);
            s->JigyouSenyouWariaiRitu = std::atof(s->JigyouSenyouWariai.c_str());
        }
    }
    WQ_CATCH("CalcJigyouSenyouWariai()");
}

void CSisanCalc::CalcKeihiSannyuugaku(SISAN* s) {
    WQ_TRY {
        if (Kanyosaki().HojinKojinKubun == 1) {
            s->HituyouKeihiSannyuugaku = 0;
            return;
        }
        // The share of what the year books, never of a limit: a limit may pass the floor
        // that the booked depreciation stops at.
        const short flags = static_cast<short>(SyoukyakuBcdMode());
        const CTarnNumber share =
            CalcWariai(s->ToukiShoukyakugaku, s->JigyouSenyouWariaiBunsi, s->JigyouSenyouWariaiBunbo);
        s->HituyouKeihiSannyuugaku = RoundYen(share, flags);
    }
    WQ_CATCH("CalcKeihiSannyuugaku()");
}

void CSisanCalc::CalcKeihiAnbun(SISAN* s) {
    WQ_TRY {
        if (s == nullptr) throw CreateException(kNullSisan);
        // A corporation splits what it books; an individual the necessary expenses.
        const double total = Kanyosaki().HojinKojinKubun == 1 ? s->ToukiShoukyakugaku : s->HituyouKeihiSannyuugaku;
        const declaration::ExpenseShares shares = declaration::SplitExpenses(
            {s->HanbaikanrihiBunsi, s->HanbaikanrihiBunbo, s->SeizougenkaBunsi, s->SeizougenkaBunbo,
             s->EigyougaihiyouBunsi, s->EigyougaihiyouBunbo},
            total);
        s->Hanbaikanrihi = shares.hanbai;
        s->Seizougenka = shares.seizou;
        s->Eigyougaihiyou = shares.eigyou;
    }
    WQ_CATCH("CalcKeihiAnbun()");
}

}  // namespace wq
