// The column table of WqShougakuSisan.
#include "model/SHOUGAKUSISAN.h"

#include "model/AssetColumns.h"

namespace wq {

namespace {

// COL and TXT go after "b." and expand to an Add call plus Direct, so one name supplies the column
// name, the member label, the accessor and the pointer to member. A misspelt member fails to
// compile; a fetch type its member can't hold compiles and is only reported by AuditColumns.
#define COL(Type, name) WQ_COLUMN(SHOUGAKUSISAN, Type, name)
#define TXT(Type, name, size) WQ_TEXT_COLUMN(SHOUGAKUSISAN, Type, name, size)

// Fills one RecordTable through a builder that appends to it by reference. The call order is the
// reader's fetch order, which differs from the member order in the struct, so rows must not be
// sorted to match the header.
RecordTable<SHOUGAKUSISAN> BuildShougakuSisanColumns() {
    RecordTable<SHOUGAKUSISAN> t;
    t.table = "WqShougakuSisan";
    // The keys stay out of columns because no member keeps them. AuditColumns still counts their
    // names, so adding either as a column would be reported as named twice.
    t.keyColumns = {{"VqDataKey", ColumnType::Long}, {"DataCounter", ColumnType::Long}};
    ColumnListBuilder<SHOUGAKUSISAN> b(t);

    AddBlockNaibuCode(b);
    b.TXT(Text, SisanCode, 13).TXT(Text, SisanBukatuCode, 5);
    WQ_LINK_COLUMN(b, SHOUGAKUSISAN, "HonsitenNaibuCode", Honsiten, HonsitenCode, "HonsitenRecord");
    WQ_LINK_COLUMN(b, SHOUGAKUSISAN, "BumonNaibuCode", Bumon, BumonCode, "BumonRecord");
    AddSisanSyuruiLink(b);
    WQ_LINK_COLUMN(b, SHOUGAKUSISAN, "TiikiNaibuCode", Tiiki, TiikiCode, "TiikiRecord");
    // Column and member names differ here, so COL can't serve. This second Tiiki link needs a code
    // text of its own, or two columns would fill one member.
    WQ_LINK_COLUMN(b, SHOUGAKUSISAN, "TiikiNaibuCodeZenkai", Tiiki, TiikiZenkaiCode, "TiikiZenkaiRecord");
    b.COL(Byte, IdouUmu);
    b.TXT(Text256, SisanMeishou, 51).TXT(Text, Kouzou, 17).TXT(Text, Saimoku, 20);
    b.EraDate("SyutokuNengappi", "SyutokuNengappi", &SHOUGAKUSISAN::SyutokuNengappi);
    b.EraDate("KyouyouNengappi", "KyouyouNengappi", &SHOUGAKUSISAN::KyouyouNengappi);
    b.COL(Byte, KisyuchoubokakakuInputKubun).TXT(Text, Suuryou, 10).TXT(Text, Tanni, 6);
    b.COL(Double, Syutokukakaku);
    b.TXT(Text, JigyouSenyouWariaiBunsi, 10).TXT(Text, JigyouSenyouWariaiBunbo, 10);
    b.COL(Long, TaiyouNennsuu).COL(Byte, GenshouSisanKubun);
    b.EraDate("GenshouNengappi", "GenshouNengappi", &SHOUGAKUSISAN::GenshouNengappi);
    b.COL(Byte, KessansyoRendousaki);
    b.TXT(Text, HanbaikanrihiBunsi, 10).TXT(Text, HanbaikanrihiBunbo, 10);
    b.TXT(Text, SeizougenkaBunsi, 10).TXT(Text, SeizougenkaBunbo, 10);
    b.TXT(Text, EigyougaihiyouBunsi, 10).TXT(Text, EigyougaihiyouBunbo, 10);
    b.COL(Byte, ShoukyakuSisanSyurui);
    b.TXT(Text, SinkokushoTekiyou1, 21).TXT(Text, SinkokushoTekiyou2, 21);
    b.TXT(Text, SinkokushoTekiyou3, 21).TXT(Text, SinkokushoTekiyou4, 21);
    b.COL(Byte, ZenChouboInputKubun).COL(Double, ZenChouboInputKingaku);
    b.COL(Byte, ZenHyoukaInputKubun).COL(Double, ZenHyoukaInputKingaku);
    b.COL(Byte, ZenShinkokuMijissiInputKubun);
    b.COL(Byte, ToukiChouboInputKubun).COL(Double, ToukiChouboInputKingaku);
    b.COL(Byte, ToukiHyoukaInputKubun).COL(Double, ToukiHyoukaInputKingaku);
    b.COL(Long, KazeiHyoujyunBunsi).COL(Long, KazeiHyoujyunBunbo).COL(Byte, KazeiZeroKubun);
    b.COL(Date, TokureiTekiyouSyuryouNen);
    b.COL(Byte, ZoukajiyuuInputKubun).COL(Byte, GenshoujiyuuInputKubun).COL(Byte, GenshoukubunInputKubun);
    b.COL(Byte, Zoukajiyuu).COL(Byte, Genshoujiyuu).COL(Byte, Genshoukubun);
    b.COL(Byte, ShoukyakuSisanCodeInput).TXT(Text, ShoukyakuSisanCode, 24);
    b.COL(Byte, ShoukyakuSyutokugakuInput).COL(Double, ShoukyakuSyutokugaku);
    b.COL(Byte, SyutokuNengappiInputKubun);
    b.EraDate("SyuruibetuMeisaiSyutokuNengappi", "SyuruibetuMeisaiSyutokuNengappi",
              &SHOUGAKUSISAN::SyuruibetuMeisaiSyutokuNengappi);
    b.COL(Byte, SyutokuNengetuInputKubun);
    // EraDate would also add a DD column, so these three are plain byte columns and carry no
    // eraDate for a writer to test.
    b.COL(Byte, SyutokuNengetuGengou).COL(Byte, SyutokuNengetuYY).COL(Byte, SyutokuNengetuMM);
    b.TXT(Text, Memo1, 41).TXT(Text, Memo2, 41).TXT(Text, Memo3, 41);

    AddTransferColumns<true>(b);
    return t;
}

#undef COL
#undef TXT

}  // namespace

const RecordTable<SHOUGAKUSISAN>& ShougakuSisanColumns() {
    // Built on the first call; the language makes that initialisation thread-safe, and later calls
    // return the same table.
    static const RecordTable<SHOUGAKUSISAN> table = BuildShougakuSisanColumns();
    return table;
}

}  // namespace wq
