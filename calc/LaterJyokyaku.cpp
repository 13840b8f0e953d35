#include "calc/LaterJyokyaku.h"

#include "calc/CSisanCalc.h"
#include "model/SisanGroupsClear.h"

namespace wq {

namespace {

// CheckYMDJyokyaku's answers: no usable date, and a usable one after the period's end.
constexpr int32_t kUnusable = 4;
constexpr int32_t kAfterPeriod = 6;
// CheckYMDYuusiJyokyaku's answer for a usable in-place date after the period's end.
constexpr int32_t kYuushiAfterPeriod = 11;

bool DisposedInOrAfterPeriod(const SISAN& s) { return s.JyokyakuKubun == 1 && s.ZenkiJyokyakuKubun != 1; }

}  // namespace

bool IsJyokyakuNengappiUnusable(CSisanCalc& calc, SISAN& s) {
    return DisposedInOrAfterPeriod(s) && calc.CheckYMDJyokyaku(&s) == kUnusable;
}

LaterJyokyaku LaterJyokyaku::TakeOut(CSisanCalc& calc, SISAN& s) {
    LaterJyokyaku later;
    if (DisposedInOrAfterPeriod(s) && calc.CheckYMDJyokyaku(&s) == kAfterPeriod) {
        later.m_Taken = true;
        later.m_Kubun = s.JyokyakuKubun;
        later.m_Nengappi = s.JyokyakuNengappi;
        later.m_Keisanhouhou = s.JyokyakuKeisanhouhou;
        later.m_Syurui = s.JyokyakuSyurui;
        later.m_Kakaku = s.JyobaikyakuKakaku;
        s.JyokyakuKubun = 0;
        s.JyokyakuNengappi = YMDDATA{};
        s.JyokyakuKeisanhouhou = 0;
        s.JyokyakuSyurui = 0;
        s.JyobaikyakuKakaku = 0;
    }
    // Disposed of in place after the year: the same, and its final disposal, which can
    // come no earlier, goes with it.
    if (s.YuushiUmn == 1 && calc.CheckYMDYuusiJyokyaku(&s) == kYuushiAfterPeriod) {
        if (!later.m_Taken) later.m_Nengappi = s.YuushiJyokyaku;
        later.m_Taken = true;
        later.m_YuushiTaken = true;
        later.m_Yuushi = s.YuushiJyokyaku;
        later.m_YuushiShobunkagaku = s.YuushiShobunkagaku;
        later.m_YuushiShobunUmn = s.YuushiShobunUmn;
        later.m_YuushiShobun = s.YuushiShobun;
        later.m_YuushiKeisanhouhou = s.YuushiKeisanhouhou;
        ClearRetirementInPlace(s);
    }
    return later;
}

void LaterJyokyaku::PutBack(SISAN& s) const {
    if (!m_Taken) return;
    if (m_Kubun != 0) {
        s.JyokyakuKubun = m_Kubun;
        s.JyokyakuNengappi = m_Nengappi;
        s.JyokyakuKeisanhouhou = m_Keisanhouhou;
        s.JyokyakuSyurui = m_Syurui;
        s.JyobaikyakuKakaku = m_Kakaku;
    }
    if (m_YuushiTaken) {
        s.YuushiUmn = 1;
        s.YuushiJyokyaku = m_Yuushi;
        s.YuushiShobunkagaku = m_YuushiShobunkagaku;
        s.YuushiShobunUmn = m_YuushiShobunUmn;
        s.YuushiShobun = m_YuushiShobun;
        s.YuushiKeisanhouhou = m_YuushiKeisanhouhou;
    }
}

}  // namespace wq
