// The column list of sheet 1 of the article 33-2 statements.
#include "statutory/CWqZeiHouSheet1.h"

#include "core/text/WqFormat.h"

namespace wq {

void CWqZeiHouSheet1::VisitColumns(IWqColumnVisitor& v) {
    v.Text("Zeimoku", Zeimoku);
    v.Byte("ZeimokuFlag", ZeimokuFlag);
    v.Text("SinkokuKubun", SinkokuKubun);
    v.Date("SinkokuNendo", SinkokuNendo);
    v.Byte("SinkokuNendoFlag", SinkokuNendoFlag);
    v.Date("JigyoFrom", JigyoFrom);
    v.Date("JigyoTo", JigyoTo);
    v.Text("JigyoNendobun", JigyoNendobun);
    v.Text("TeisyutuGengou", TeisyutuGengou);
    v.PaddedText("TeisyutuYY", TeisyutuYY);
    v.PaddedText("TeisyutuMM", TeisyutuMM);
    v.PaddedText("TeisyutuDD", TeisyutuDD);
    v.Text("Zeimusyo", Zeimusyo);
    v.Text("CmUDRO_SeiriBangou", CmUDRO_SeiriBangou);
    v.Text("CmUDRO_ZeiriMeishou", CmUDRO_ZeiriMeishou);
    v.Text("CmUDRO_ZeiriAddress", CmUDRO_ZeiriAddress);
    v.Text("CmUDRO_ZeiriTel1", CmUDRO_ZeiriTel1);
    v.Text("CmUDRO_ZeiriTel2", CmUDRO_ZeiriTel2);
    v.Text("CmUDRO_ZeiriTel3", CmUDRO_ZeiriTel3);
    v.Text("CmUDRO_SyomenSimei", CmUDRO_SyomenSimei);
    v.Text("CmUDRO_SyomenAddress", CmUDRO_SyomenAddress);
    for (int n = 1; n <= 3; ++n) {
        v.Text(Format("CmUDRO_SyomenTel%d", n), CmUDRO_SyomenTel[n - 1]);
        v.Byte(Format("SyomenTel%dFlag", n), SyomenTelFlag[n - 1]);
    }
    v.Text("CmUDRO_Zeirishikai", CmUDRO_Zeirishikai);
    v.Text("CmUDRO_Shibumei", CmUDRO_Shibumei);
    v.Text("CmUDRO_TourokuBangou", CmUDRO_TourokuBangou);
    v.Byte("ZeimuTeisyutsuAri", ZeimuTeisyutsuAri);
    v.Text("ZeimuTeisyutsuAriKome", ZeimuTeisyutsuAriKome);
    v.Byte("ZeimuTeisyutsuNashi", ZeimuTeisyutsuNashi);
    v.Text("CmUDRO_IraiMeishou", CmUDRO_IraiMeishou);
    v.Byte("IraiMeishouFlag", IraiMeishouFlag);
    v.Text("CmUDRO_IraiAddress", CmUDRO_IraiAddress);
    v.Byte("IraiAddressFlag", IraiAddressFlag);
    for (int n = 1; n <= 3; ++n) {
        v.Text(Format("CmUDRO_IraiTel%d", n), CmUDRO_IraiTel[n - 1]);
        v.Byte(Format("IraiTel%dFlag", n), IraiTelFlag[n - 1]);
    }
    for (int n = 1; n <= 9; ++n) {
        v.Text(Format("ChouboSyoruiMei1_%d", n), ChouboSyoruiMei1_[n - 1]);
        v.Text(Format("SakuseiKisoSyorui%d", n), SakuseiKisoSyorui[n - 1]);
    }
    for (int n = 1; n <= 9; ++n) {
        v.Text(Format("ChouboSyoruiMei2_%d", n), ChouboSyoruiMei2_[n - 1]);
        v.Text(Format("Bikou%d", n), Bikou[n - 1]);
    }
    v.Text("JimuBumon", JimuBumon);
    v.Text("JimuGyosyu", JimuGyosyu);
    v.Text("JimuYobi1", JimuYobi1);
    v.Text("JimuYobi2", JimuYobi2);
    v.Date("JimuYMD", JimuYMD);
    v.Text("JimuZeirishimei", JimuZeirishimei);
    v.Date("JimuTutiYMD", JimuTutiYMD);
    v.Date("JimuYoteiYMD", JimuYoteiYMD);
    v.Long("YousikiVersion", YousikiVersion);
}

}  // namespace wq
