// The column table of WqIkkatuGoukei.
#include "model/IKKATUGOUKEI.h"

namespace wq {

namespace {

// Builds, on first use, the list that ties each stored column of one table to the record member
// that holds it; amounts the totals calculation works out, such as Youninngaku, are left out,
// while entered ones, such as YouninngakuInput, are listed.
#define COL(Type, name) WQ_COLUMN(IKKATUGOUKEI, Type, name)

RecordTable<IKKATUGOUKEI> BuildIkkatuGoukeiColumns() {
    RecordTable<IKKATUGOUKEI> t;
    t.table = "WqIkkatuGoukei";
    // VqDataKey stays out of the column list and has no member in the record, whereas DataCounter
    // is an ordinary column.
    t.keyColumns = {{"VqDataKey", ColumnType::Long}};
    ColumnListBuilder<IKKATUGOUKEI> b(t);
    b.COL(Byte, ShoukyakuHousiki).COL(Long, DataCounter).COL(Date, NendoFrom);
    b.COL(Byte, KisyuchoubokakakuInputKubun);
    b.WQ_TEXT_COLUMN(IKKATUGOUKEI, Text, CmEN16_HisouzokuHiGappeiHojin, 56);
    b.COL(Date, NendoTo).COL(Byte, SyutokukakakuInputKubun).COL(Double, SyutokukakakuInput);
    b.COL(Byte, ShoukyakuTukisuuInputKubun).COL(Long, ShoukyakuTukisuuInput).COL(Double, KisyuMisannyugaku);
    b.COL(Byte, ToukiGendogakuInputKubun).COL(Double, ToukiGendogakuInput);
    b.COL(Byte, ToukiSannyuugakuInputKubun).COL(Double, ToukiSannyuugakuInput).COL(Double, Zenkikurikosi);
    b.COL(Byte, YouninngakuInputKubun).COL(Double, YouninngakuInput).COL(Byte, KessansyoRendousaki);
    return t;
}

#undef COL

}  // namespace

const RecordTable<IKKATUGOUKEI>& IkkatuGoukeiColumns() {
    static const RecordTable<IKKATUGOUKEI> table = BuildIkkatuGoukeiColumns();
    return table;
}

}  // namespace wq
