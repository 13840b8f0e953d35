// The first-run choices of a plain business, written once for every place that makes one.
#include "model/PlainBusiness.h"

namespace wq {

void FillPlainBusiness(KANYOSAKI& k, int32_t hojinKojinKubun, const YMDDATA& from, const YMDDATA& to) {
    k.HojinKojinKubun = hojinKojinKubun;
    k.JigyonendoFrom = from;
    k.JigyonendoTo = to;
    k.HasuuSyoukyaku = 1;
    k.HasuuZanzon = 1;
    k.SisanSyuruiLength = 2;
    k.SyotokuSyurui = kRendouAll;
    k.KessansyoRendousaki = 1;
    k.BepMeishouJyoudan = 1;
    k.BepSyuukeiKubun1 = 1;
    k.BepSyuukeiUmu1 = 1;
    k.BepSyuturyokujyun = 1;
    k.BepSyukeiJyokyakuKubun = 1;
    k.BepPRChoiceSisansyurui = 1;
    k.BepPRIkkatuShoukyaku = 1;
    k.BepPRShougakuKubun = 1;
    k.ShoukyakuHousiki = 1;
}

}  // namespace wq
