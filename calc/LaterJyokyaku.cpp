#include "calc/LaterJyokyaku.h"

#include "calc/CSisanCalc.h"

namespace wq {

namespace {

// CheckYMDJyokyaku's answers: no usable date, and a usable one after the period's end.
constexpr int32_t kUnusable = 4;
constexpr int32_t kAfterPeriod = 6;

bool DisposedInOrAfterPeriod(const SISAN& s) { return s.JyokyakuKubun == 1 && s.ZenkiJyokyakuKubun != 1; }

}  // namespace

bool IsJyokyakuNengappiUnusable(CSisanCalc& calc, SISAN& s) {
    return DisposedInOrAfterPeriod(s) && calc.CheckYMDJyokyaku(&s) == kUnusable;
}

LaterJyokyaku LaterJyokyaku::TakeOut(CSisanCalc& calc, SISAN& s) {
    LaterJyokyaku later;
    if (!DisposedInOrAfterPeriod(s)) return later;
    if (calc.CheckYMDJyokyaku(&s) != kAfterPeriod) return later;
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
    return later;
}

void LaterJyokyaku::PutBack(SISAN& s) const {
    if (!m_Taken) return;
    s.JyokyakuKubun = m_Kubun;
    s.JyokyakuNengappi = m_Nengappi;
    s.JyokyakuKeisanhouhou = m_Keisanhouhou;
    s.JyokyakuSyurui = m_Syurui;
    s.JyobaikyakuKakaku = m_Kakaku;
}

}  // namespace wq
