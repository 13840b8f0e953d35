// Steps of the fixed-asset recalculation that this calculator does not compute yet: the
// idle-month flags, impairment, the retirement obligation and the monthly blocks. Each is
// called in its place in the order and leaves the record's fields as they are.
#include "calc/CSisanCalc.h"
#include "records/SISAN.h"

namespace wq {

void CSisanCalc::CalcYuukyuuKadou(SISAN*, int32_t) {}
void CSisanCalc::CalcYuukyuuKadouYokukisyu(SISAN*) {}
void CSisanCalc::_CalcToukiShoukyakuGaku(SISAN*) {}
void CSisanCalc::CalcGetugaku(SISAN*) {}
void CSisanCalc::CalcJyosaiGetugaku(SISAN*) {}
void CSisanCalc::CalcJyosaiKingakuGenzaikati(SISAN*) {}
void CSisanCalc::CalcJyosaiRisokuHiyou(SISAN*) {}
void CSisanCalc::CalcJyosaiKimatuSaimugaku(SISAN*) {}
void CSisanCalc::CalcJyosaiRikousagaku(SISAN*) {}
void CSisanCalc::CalcJyosaiSyutokukakaku(SISAN*, int32_t) {}
void CSisanCalc::CalcJyosaiChouseimaeShoukyakugaku(SISAN*, int32_t) {}
void CSisanCalc::CalcJyosaiShoukyakuHosyougaku(SISAN*, int32_t) {}
void CSisanCalc::CalcJyosaiKaiteiSyutokuKagaku(SISAN*, int32_t) {}
void CSisanCalc::CalcJyosaiSashihikikagaku5Per(SISAN*, int32_t) {}
void CSisanCalc::CalcJyosaiKanouGendogaku(SISAN*, int32_t) {}
void CSisanCalc::CalcJyosaiZanzon(SISAN*, int32_t) {}
void CSisanCalc::CalcJyosaiShoukyakuritu(SISAN*) {}
void CSisanCalc::CalcJyosaiShoukyakuTukisuu(SISAN*) {}
void CSisanCalc::CalcJyosaiKeisanKisogaku(SISAN*) {}
void CSisanCalc::CalcJyosaiSansyutuShoukyakugaku(SISAN*) {}
void CSisanCalc::CalcJyosaiFutuuShoukyakugaku(SISAN*) {}
void CSisanCalc::CalcJyosaiShoukyakuGendogaku(SISAN*) {}
void CSisanCalc::CalcJyosaiToukiShoukyakugaku(SISAN*) {}
void CSisanCalc::CalcJyosaiKimatuChouboKagaku(SISAN*) {}
void CSisanCalc::CalcJyosaiToukiZoukaGaku(SISAN*) {}
void CSisanCalc::CalcJyosaiToukiGenshouGaku(SISAN*) {}
void CSisanCalc::CalcJyosaiShoukyakuRuikeiGaku(SISAN*) {}
void CSisanCalc::CalcJyosaiKeihiAnbun(SISAN*) {}

}  // namespace wq
