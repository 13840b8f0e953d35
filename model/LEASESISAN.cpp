// The column table of WqLeaseSisan.
#include "model/LEASESISAN.h"

#include <string>

#include "model/AssetColumns.h"

namespace wq {

namespace {

// Maps the columns of a lease row to the fields of LEASESISAN. The builder appends columns in the
// order of the calls below, and the reader fetches them in that order, so a column added, dropped
// or moved shifts those after it. The finished table is built once and then shared read-only.
#define COL(Type, name) WQ_COLUMN(LEASESISAN, Type, name)
#define TXT(Type, name, size) WQ_TEXT_COLUMN(LEASESISAN, Type, name, size)

RecordTable<LEASESISAN> BuildLeaseSisanColumns() {
    RecordTable<LEASESISAN> t;
    t.table = "WqLeaseSisan";
    t.keyColumns = {{"VqDataKey", ColumnType::Long}, {"DataCounter", ColumnType::Long}};
    ColumnListBuilder<LEASESISAN> b(t);

    AddBlockNaibuCode(b);
    b.TXT(Text, SisanCode, 13).TXT(Text, SisanBukatuCode, 5).COL(Byte, LeaseSisanKubun);
    WQ_LINK_COLUMN(b, LEASESISAN, "HonsitenNaibuCode", Honsiten, HonsitenCode, "HonsitenRecord");
    WQ_LINK_COLUMN(b, LEASESISAN, "BumonNaibuCode", Bumon, BumonCode, "BumonRecord");
    AddSisanSyuruiLink(b);
    b.TXT(Text256, SisanMeishou, 51).TXT(Text, KeiyakuBangou, 21).TXT(Text, Suuryou, 10).TXT(Text, Tanni, 5);
    b.COL(Byte, ShiharaiKankaku).COL(Long, ShiharaiKaisuu).COL(Byte, ShiharaiKubun);
    b.EraDate("KeiyakuKaisibi", "KeiyakuKaisibi", &LEASESISAN::KeiyakuKaisibi);
    b.EraDate("KeiyakuSyuuryoubi", "KeiyakuSyuuryoubi", &LEASESISAN::KeiyakuSyuuryoubi);
    b.EraDate("ShiharaiKaisibi", "ShiharaiKaisibi", &LEASESISAN::ShiharaiKaisibi);
    b.COL(Byte, ShouhizeiKoujyo).COL(Byte, RisokuKubun).COL(Byte, MikeikaLeaseSyuukeiKubun);
    b.COL(Double, ShiharaiLease).COL(Double, ShouhizeiShiharaiLease);
    b.COL(Byte, ShiharaiLeaseSougakuInputFlag).COL(Double, ShiharaiLeaseSougaku);
    b.COL(Byte, ShouhizeiShiharaiLeaseSougakuInputFlag).COL(Double, ShouhizeiShiharaiLeaseSougaku);
    b.COL(Double, ZankaHoshougaku).COL(Long, Waribikiritu);
    b.COL(Byte, LeaseHasuu1Genzaikati).COL(Byte, LeaseHasuu2Genzaikati).COL(Byte, KeijyoukagakuInputFlag);
    b.COL(Double, Keijyoukagaku).COL(Long, KisyuShiharaiKaisuu);
    b.COL(Double, KisyuShiharaiLeaseZandaka).COL(Double, ShouhizeiKisyuShiharaiLeaseZandaka);
    b.COL(Double, KisyuGanponSoutougaku).COL(Double, KisyuShouhizeiSaimu);
    b.COL(Byte, NenrisirituInputFlag).COL(Long, Nenrisiritu);
    b.EraDate("KaiyakuNengappi", "KaiyakuNengappi", &LEASESISAN::KaiyakuNengappi);
    b.TXT(Text, Bikou1, 41).TXT(Text, Bikou2, 41).TXT(Text, Bikou3, 41);

    // The twelve months, one column family at a time.
    auto months = [&b](const char* stem, ColumnType type, const char* member, auto pick) {
        // Column names count months from 1 and the array from 0: i = 0 gives column ShiharaiLease1
        // and member Getuji[0].ShiharaiLease. The number also keeps the name apart from the
        // contract's own ShiharaiLease column.
        for (int i = 0; i < 12; ++i) {
            // The accessor lives on in the table after this loop, so it holds i and pick by value;
            // references would dangle. Its declared return type turns the pickers' int32_t and
            // double pointers into one FieldRef.
            b.Add(stem + std::to_string(i + 1), type, 0, "Getuji[" + std::to_string(i) + "]." + member,
                  [i, pick](LEASESISAN& r) -> FieldRef { return pick(r.Getuji[i]); });
        }
    };
    // Each call appends twelve columns, so InputKubun1 to InputKubun12 all precede ShiharaiLease1,
    // and the five calls make 60. The pickers bind the entered amounts, not the Keisan ones beside
    // them.
    months("InputKubun", ColumnType::Byte, "InputKubun", [](LEASEGETUJI& m) { return &m.InputKubun; });
    months("ShiharaiLease", ColumnType::Double, "ShiharaiLease", [](LEASEGETUJI& m) { return &m.ShiharaiLease; });
    months("ShouhizeiShiharaiLease", ColumnType::Double, "ShouhizeiShiharaiLease",
           [](LEASEGETUJI& m) { return &m.ShouhizeiShiharaiLease; });
    months("GanponSoutougaku", ColumnType::Double, "GanponSoutougaku",
           [](LEASEGETUJI& m) { return &m.GanponSoutougaku; });
    months("ShouhizeiSaimu", ColumnType::Double, "ShouhizeiSaimu", [](LEASEGETUJI& m) { return &m.ShouhizeiSaimu; });

    AddTransferColumns<true>(b);
    return t;
}

#undef COL
#undef TXT

}  // namespace

const RecordTable<LEASESISAN>& LeaseSisanColumns() {
    // The first call builds the table and callers arriving meanwhile wait for it; later calls
    // return the same object.
    static const RecordTable<LEASESISAN> table = BuildLeaseSisanColumns();
    return table;
}

}  // namespace wq
