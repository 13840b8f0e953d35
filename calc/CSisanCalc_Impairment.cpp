// The calculator's steps of the depreciation of impaired assets: each hands the record to
// SisanImpairment, which holds the block.
#include "calc/CSisanCalc.h"
#include "calc/SisanImpairment.h"

namespace wq {

// Gives the calculator's impairment steps a callable member each, while the arithmetic runs in
// SisanImpairment. Every call builds a temporary SisanImpairment on this calculator, passes the
// record pointer on unchecked and drops the temporary when the statement ends. No member of that
// temporary reaches the next step, so whatever a later step needs has to be kept in the record or
// the calculator. The void steps return nothing to their caller; the others pass the result back
// unchanged.
void CSisanCalc::_CalcToukiShoukyakuGaku(SISAN* s) { SisanImpairment(*this).CalcToukiShoukyakuGaku(s); }
void CSisanCalc::_CalcToukiShoukyakuGakuTouki(SISAN* s) { SisanImpairment(*this).CalcToukiShoukyakuGakuTouki(s); }
void CSisanCalc::_CalcToukiShoukyakuGakuKanendo(SISAN* s) { SisanImpairment(*this).CalcToukiShoukyakuGakuKanendo(s); }
void CSisanCalc::_CalcToukiShoukyakuGakuRyouhou(SISAN* s) { SisanImpairment(*this).CalcToukiShoukyakuGakuRyouhou(s); }
// In an April to March year, an impairment on 15 August split at its date gives 5 months before
// and 7 after; counted from the period start, 0 and 12.
void CSisanCalc::_CalcGensonMaeTukisuu(SISAN* s) { SisanImpairment(*this).CalcGensonMaeTukisuu(s); }
void CSisanCalc::_CalcGensonGoTukisuu(SISAN* s) { SisanImpairment(*this).CalcGensonGoTukisuu(s); }
void CSisanCalc::_CalcGensonTMaechoubo(SISAN* s) { SisanImpairment(*this).CalcGensonTMaechoubo(s); }
// The value after is the value before less the loss, stopping at 0: 586,667 - 286,667 = 300,000,
// but 1 less 10,000 gives 0.
void CSisanCalc::_CalcGensonTAtochoubo(SISAN* s) { SisanImpairment(*this).CalcGensonTAtochoubo(s); }
void CSisanCalc::_CalcGensonSonsituGoukei(SISAN* s) { SisanImpairment(*this).CalcGensonSonsituGoukei(s); }
void CSisanCalc::_CalcGensonTTaiyou(SISAN* s) { SisanImpairment(*this).CalcGensonTTaiyou(s); }
void CSisanCalc::_CalcGensonTZanzon(SISAN* s) { SisanImpairment(*this).CalcGensonTZanzon(s); }
void CSisanCalc::_CalcGensonTChouseimaeShoukyakugaku(SISAN* s) {
    SisanImpairment(*this).CalcGensonTChouseimaeShoukyakugaku(s);
}
void CSisanCalc::_CalcGensonTHoshougaku(SISAN* s) { SisanImpairment(*this).CalcGensonTHoshougaku(s); }
void CSisanCalc::_CalcGensonKZanzon(SISAN* s) { SisanImpairment(*this).CalcGensonKZanzon(s); }
void CSisanCalc::_CalcGensonKKiso(SISAN* s) { SisanImpairment(*this).CalcGensonKKiso(s); }
void CSisanCalc::_SetGensonChouseimaeShoukyakugaku(SISAN* s) {
    SisanImpairment(*this).SetGensonChouseimaeShoukyakugaku(s);
}
void CSisanCalc::_SetGensonHoshougaku(SISAN* s) { SisanImpairment(*this).SetGensonHoshougaku(s); }
double CSisanCalc::_GetGensonKisyuBoka(SISAN* s) { return SisanImpairment(*this).GetGensonKisyuBoka(s); }
double CSisanCalc::_GetKisyuShoukyakuFusoku(SISAN* s) { return SisanImpairment(*this).GetKisyuShoukyakuFusoku(s); }
double CSisanCalc::_GetTokubetuShoukyakuKeiri(SISAN* s) { return SisanImpairment(*this).GetTokubetuShoukyakuKeiri(s); }
int32_t CSisanCalc::_IsToukiInputTekiyou(SISAN* s) { return SisanImpairment(*this).IsToukiInputTekiyou(s); }
double CSisanCalc::GensonSaiteiBoka(SISAN* s, double leaseZanzon, bool kanendo) {
    return SisanImpairment(*this).GensonSaiteiBoka(s, leaseZanzon, kanendo);
}

int32_t CSisanCalc::_CalcFutuuuShoukyakugaku_2172(SISAN* s) {
    return SisanImpairment(*this).CalcFutuuuShoukyakugaku_2172(s);
}
int32_t CSisanCalc::_CalcFutuuuShoukyakugaku_2176(SISAN* s) {
    return SisanImpairment(*this).CalcFutuuuShoukyakugaku_2176(s);
}
int32_t CSisanCalc::_CalcFutuuuShoukyakugaku_2174(SISAN* s) {
    return SisanImpairment(*this).CalcFutuuuShoukyakugaku_2174(s);
}
int32_t CSisanCalc::_CalcFutuuuShoukyakugaku_2173(SISAN* s) {
    return SisanImpairment(*this).CalcFutuuuShoukyakugaku_2173(s);
}

// For an individual (HojinKojinKubun 2) GensonMaeShoukyakuritu stays 0.
void CSisanCalc::_CalcShoukyakuritu_2298(SISAN* s) { SisanImpairment(*this).CalcShoukyakuritu_2298(s); }
void CSisanCalc::_CalcGensonKShoukyakuritu(SISAN* s) { SisanImpairment(*this).CalcGensonKShoukyakuritu(s); }
void CSisanCalc::_CalcGensonTShoukyakuritu(SISAN* s) { SisanImpairment(*this).CalcGensonTShoukyakuritu(s); }

}  // namespace wq
