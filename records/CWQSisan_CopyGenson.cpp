// The impairment part of a fixed asset carried into the next fiscal year: this year's
// impairment becomes an impairment of an earlier period, and a 2007-rules declining
// balance whose guarantee amount on the impaired basis already binds is given its revised
// cost. Amounts yen; lives years.
#include "calc/CSisanCalc.h"
#include "calc/SisanRules.h"
#include "model/SISAN.h"
#include "records/CWQSisan.h"
#include "records/SisanCarryYear.h"

namespace wq {

namespace {

// Wipes the entries of this year's impairment. A caller that needs any of them afterwards must
// save them first, as _fnCopyGensonTouki does with GensonTTaiyou and GensonTShoukyaku.
void ClearToukiBlock(SISAN& s) {
    s.GensonToukiFlag = 0;
    s.GensonThouhou = 0;
    s.GensonTNengappi = YMDDATA{};
    s.GensonTMaechouboFlag = 0;
    s.GensonTMaechoubo = 0;
    s.GensonTSonsitu = 0;
    s.GensonTTaiyouFlag = 0;
    s.GensonTTaiyou = 0;
    s.GensonTShoukyakuFlag = 0;
    s.GensonTShoukyaku = 0;
    s.GensonTZanzonFlag = 0;
    s.GensonTZanzon = 0;
}

// GensonTAtochoubo and the Keisan values cleared here feed the earlier block, so this may run only
// once they have been copied.
void ClearToukiCalculated(SISAN& s) {
    s.GensonTMaechouboKeisan = 0;
    s.GensonTAtochoubo = 0;
    s.GensonTTaiyouKeisan = 0;
    s.GensonTShoukyakuKeisan = 0;
    s.GensonTZanzonKeisan = 0;
    s.GensonTChouseimaeShoukyakugaku = 0;
    s.GensonTHoshougaku = 0;
}

}  // namespace

// Leaves the asset as one never impaired, both blocks included. GensonGroupRecord is only
// detached; the group it points to is not freed.
void ClearSisanGenson(SISAN& s) {
    ClearToukiBlock(s);
    ClearToukiCalculated(s);
    s.GensonKanendoFlag = 0;
    s.GensonKhouhou = 0;
    s.GensonKNengappi = YMDDATA{};
    s.GensonKAtochoubo = 0;
    s.GensonKSonsituRui = 0;
    s.GensonKTaiyou = 0;
    s.GensonKShoukyakuFlag = 0;
    s.GensonKShoukyaku = 0;
    s.GensonKZanzonFlag = 0;
    s.GensonKZanzon = 0;
    s.GensonKKaitei = 0;
    s.GensonKKisoFlag = 0;
    s.GensonKKiso = 0;
    s.GensonKShoukyakuKeisan = 0;
    s.GensonKZanzonKeisan = 0;
    s.GensonKKisoKeisan = 0;
    s.GensonKeikasotiKubun = 0;
    s.GensonKeikasoti = 0;
    s.GensonTaiyouNennsuuHenkouKubun = 0;
    s.GensonHoshougakuUnderKubun = 0;
    s.GensonKisyubokaKeisan = 0;
    s.GensonTaiyouNennsuuKeisan = 0;
    s.GensonGroupCode.clear();
    s.GensonGroupRecord = nullptr;
}

// An impairment of this year is moved first, so the guarantee test at the end already works on the
// earlier block. That test also runs when there was only an earlier impairment.
void CWQSisan::_fnCopyGenson(SISAN& s, CSisanCalc& calc) {
    WQ_TRY {
        if (s.GensonToukiFlag == 0 && s.GensonKanendoFlag == 0) {
            // Entries can be left over without either flag, such as a group code or a life of 4;
            // they must not reach the new year.
            ClearSisanGenson(s);
            return;
        }
        if (s.GensonToukiFlag == 1) {
            // Read before the move, which sets GensonKanendoFlag to 1 in every case and would make
            // a first impairment look like a second.
            const bool both = s.GensonKanendoFlag == 1;
            const bool rates200 = s.GensonKeikasotiKubun == 1 && s.GensonKeikasoti == 2;
            if (both) s.GensonTaiyouNennsuuHenkouKubun = 0;
            // Under the 200% rates the impaired asset starts again from the value and life
            // after this impairment.
            if (rates200) {
                // Taken before _fnCopyGensonTouki clears the block. An entered life takes
                // precedence over the calculated one.
                s.GensonKisyubokaKeisan = s.GensonTAtochoubo;
                s.GensonTaiyouNennsuuKeisan = s.GensonTTaiyouFlag == 1 ? s.GensonTTaiyou : s.GensonTTaiyouKeisan;
            }
            if (both) {
                // On a second impairment the basis kept from the first no longer holds; under the
                // 200% rates it has just been replaced above.
                if (!rates200) {
                    s.GensonTaiyouNennsuuKeisan = 0;
                    s.GensonKisyubokaKeisan = 0;
                }
                s.GensonHoshougakuUnderKubun = 0;
            }
            _fnCopyGensonTouki(s);
        }
        if (s.GensonKKaitei == 0 && sisan::IsTeiritu2007(s) &&
                calc.CalcGensonHoshougaku(&s) > calc.CalcGensonChouseimaeShoukyakugaku(&s)) {
            // A revised cost once set is kept by later carries. The comparison is strict: with a
            // guarantee of 50,000, depreciation of 50,000 changes nothing, while 49,999 stores the
            // opening value.
            s.GensonKKaitei = s.Kisyuchoubokakaku;
            s.GensonKShoukyakuFlag = 0;
        }
    }
    WQ_CATCH("_fnCopyGenson()");
}

// Zero amounts of this year leave the earlier block's value standing, and losses add up: 50,000
// from before and 200,000 now give 250,000.
void CWQSisan::_fnCopyGensonTouki(SISAN& s) {
    WQ_TRY {
        s.GensonKanendoFlag = 1;
        s.GensonKhouhou = s.GensonThouhou;
        const YMDDATA& t = s.GensonTNengappi;
        if (t.year != 0 || t.month != 0 || t.day != 0) {
            // Only the era fields are taken over, not ymd. Since t refers into s, this has to
            // precede the clearing below.
            s.GensonKNengappi.era = t.era;
            s.GensonKNengappi.year = t.year;
            s.GensonKNengappi.month = t.month;
            s.GensonKNengappi.day = t.day;
        }
        if (s.GensonTAtochoubo != 0) s.GensonKAtochoubo = s.GensonTAtochoubo;
        if (s.GensonTSonsitu != 0) s.GensonKSonsituRui += s.GensonTSonsitu;
        if (s.GensonTTaiyouKeisan != 0) s.GensonKTaiyou = s.GensonTTaiyouKeisan;
        s.GensonKShoukyakuFlag = s.GensonTShoukyakuFlag;
        s.GensonKShoukyaku = s.GensonTShoukyaku;
        s.GensonKShoukyakuKeisan = s.GensonTShoukyakuKeisan;
        if (s.GensonTZanzonFlag == 1) s.GensonKZanzonFlag = 1;
        if (s.GensonKZanzonFlag == 1) {
            // The entered mark persists from an earlier impairment, and while it is set the
            // calculated residual value is not taken over.
            if (s.GensonTZanzon != 0) s.GensonKZanzon = s.GensonTZanzon;
        } else if (s.GensonTZanzonKeisan != 0) {
            s.GensonKZanzonKeisan = s.GensonTZanzonKeisan;
        }

        // The life and rate entered for this impairment stay as the entries of the next.
        const int32_t taiyou = s.GensonTTaiyou;
        const int32_t shoukyaku = s.GensonTShoukyaku;
        ClearToukiBlock(s);
        ClearToukiCalculated(s);
        s.GensonThouhou = 1;
        s.GensonTTaiyou = taiyou;
        s.GensonTShoukyaku = shoukyaku;
    }
    WQ_CATCH("_fnCopyGensonTouki()");
}

}  // namespace wq
