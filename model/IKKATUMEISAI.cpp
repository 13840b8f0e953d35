// The column table of WqIkkatuMeisai.
#include "model/IKKATUMEISAI.h"

#include "model/AssetColumns.h"

namespace wq {

namespace {

// Builds once the column list of one table: first the line's own 30 columns, then the 52 of the
// transfer area, which comes from a helper shared with other asset records.
#define COL(Type, name) WQ_COLUMN(IKKATUMEISAI, Type, name)
#define TXT(Type, name, size) WQ_TEXT_COLUMN(IKKATUMEISAI, Type, name, size)

RecordTable<IKKATUMEISAI> BuildIkkatuMeisaiColumns() {
    RecordTable<IKKATUMEISAI> t;
    t.table = "WqIkkatuMeisai";
    t.keyColumns = {{"VqDataKey", ColumnType::Long}, {"DataCounter", ColumnType::Long}};
    ColumnListBuilder<IKKATUMEISAI> b(t);

    b.COL(Long, IkkatuGoukeiDataCounter).TXT(Text, SisanCode, 13);
    AddBlockNaibuCode(b);
    b.COL(Byte, ShoukyakuHousiki);
    WQ_LINK_COLUMN(b, IKKATUMEISAI, "HonsitenNaibuCode", Honsiten, HonsitenCode, "HonsitenRecord");
    WQ_LINK_COLUMN(b, IKKATUMEISAI, "BumonNaibuCode", Bumon, BumonCode, "BumonRecord");
    b.TXT(Text256, SisanMeishou, 51);
    // EraDate covers four columns for one date, so these two calls give eight of the 82.
    b.EraDate("SyutokuNengappi", "SyutokuNengappi", &IKKATUMEISAI::SyutokuNengappi);
    b.EraDate("KyouyouNengappi", "KyouyouNengappi", &IKKATUMEISAI::KyouyouNengappi);
    b.TXT(Text, Suuryou, 10).TXT(Text, Tanni, 7).COL(Double, Syutokukakaku);
    b.TXT(Text, JigyouSenyouWariaiBunsi, 10).TXT(Text, JigyouSenyouWariaiBunbo, 10);
    b.TXT(Text, Memo1, 41).TXT(Text, Memo2, 41).TXT(Text, Memo3, 41);
    b.COL(Byte, KisyuchoubokakakuInputKubun);
    b.TXT(Text, HanbaikanrihiBunsi, 10).TXT(Text, HanbaikanrihiBunbo, 10);
    b.TXT(Text, SeizougenkaBunsi, 10).TXT(Text, SeizougenkaBunbo, 10);
    b.TXT(Text, EigyougaihiyouBunsi, 10).TXT(Text, EigyougaihiyouBunbo, 10);
    // False leaves out the region columns, as neither this record nor IKKATUIDOUDATA has members
    // for them. That makes 1 flag, 2 links, 12 entries of 4 columns and 1 booking rule, 52 in all.
    AddTransferColumns<false>(b);
    return t;
}

#undef COL
#undef TXT

}  // namespace

const RecordTable<IKKATUMEISAI>& IkkatuMeisaiColumns() {
    static const RecordTable<IKKATUMEISAI> table = BuildIkkatuMeisaiColumns();
    return table;
}

}  // namespace wq
