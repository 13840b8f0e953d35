// The column table of sheet 1 of the article 33-2 statements.
#include "statutory/CWqZeiHouSheet1.h"

#include "text/WqFormat.h"
#include "data/ColumnIO.h"
#include "statutory/CWqDBQuery.h"

namespace wq {

namespace {

using S = CWqZeiHouSheet1;

// Column n of a numbered pair series (a text and its flag) goes in element n-1.
void AddTextAndFlag(ColumnListBuilder<S>& b, const char* text, const char* flag,
                    std::array<std::string, 3> S::*texts, std::array<int32_t, 3> S::*flags) {
    // The flag follows its own text, so the order is text 1, flag 1, text 2, flag 2, text 3, flag
    // 3. Both formats must contain one "%d", which receives the column number.
    for (size_t i = 0; i < 3; ++i) {
        const int n = static_cast<int>(i) + 1;
        // The member pointer and the index are captured by value, since both the parameters and
        // the loop are gone when the accessor runs. It returns the address of an element in the
        // record it is handed, so the list itself holds no sheet's data.
        b.Add(Format(text, n), ColumnType::Text, 0, Format(text, n), [texts, i](S& r) -> FieldRef { return &(r.*texts)[i]; });
        b.Add(Format(flag, n), ColumnType::Byte, 0, Format(flag, n), [flags, i](S& r) -> FieldRef { return &(r.*flags)[i]; });
    }
}

// Two numbered series of nine taken in turn, column n of each before column n+1.
void AddTextPairs(ColumnListBuilder<S>& b, const char* first, const char* second,
                  std::array<std::string, 9> S::*firsts, std::array<std::string, 9> S::*seconds) {
    // Adds 18 columns per call. The bound has to equal the array size in the parameter types, as
    // the accessors index without a check.
    for (size_t i = 0; i < 9; ++i) {
        const int n = static_cast<int>(i) + 1;
        b.Add(Format(first, n), ColumnType::Text, 0, Format(first, n), [firsts, i](S& r) -> FieldRef { return &(r.*firsts)[i]; });
        b.Add(Format(second, n), ColumnType::Text, 0, Format(second, n),
              [seconds, i](S& r) -> FieldRef { return &(r.*seconds)[i]; });
    }
}

// The order of the calls below is the order of the columns in the list, and reading, writing and
// clearing all work from this one list.
RecordTable<S> BuildSheet1Columns() {
    RecordTable<S> t;
    // Keys are kept apart from the data columns: CWqZeiHouSheet::Write sets them through
    // SetRowKeys before it passes the columns.
    t.keyColumns = RegionKeyColumns();
    ColumnListBuilder<S> b(t);
    b.WQ_COLUMN(S, Text, Zeimoku).WQ_COLUMN(S, Byte, ZeimokuFlag).WQ_COLUMN(S, Text, SinkokuKubun);
    b.WQ_COLUMN(S, DateText, SinkokuNendo).WQ_COLUMN(S, Byte, SinkokuNendoFlag);
    b.WQ_COLUMN(S, DateText, JigyoFrom).WQ_COLUMN(S, DateText, JigyoTo).WQ_COLUMN(S, Text, JigyoNendobun);
    // This date is four columns of its own, not one DateText column, so its era, year, month and
    // day are each listed separately.
    b.WQ_COLUMN(S, Text, TeisyutuGengou).WQ_COLUMN(S, PaddedText, TeisyutuYY);
    b.WQ_COLUMN(S, PaddedText, TeisyutuMM).WQ_COLUMN(S, PaddedText, TeisyutuDD);
    b.WQ_COLUMN(S, Text, Zeimusyo).WQ_COLUMN(S, Text, CmUDRO_SeiriBangou).WQ_COLUMN(S, Text, CmUDRO_ZeiriMeishou);
    b.WQ_COLUMN(S, Text, CmUDRO_ZeiriAddress).WQ_COLUMN(S, Text, CmUDRO_ZeiriTel1);
    b.WQ_COLUMN(S, Text, CmUDRO_ZeiriTel2).WQ_COLUMN(S, Text, CmUDRO_ZeiriTel3);
    b.WQ_COLUMN(S, Text, CmUDRO_SyomenSimei).WQ_COLUMN(S, Text, CmUDRO_SyomenAddress);
    // The number sits inside the flag's name: n = 1 gives CmUDRO_SyomenTel1 and SyomenTel1Flag,
    // both held in element 0.
    AddTextAndFlag(b, "CmUDRO_SyomenTel%d", "SyomenTel%dFlag", &S::CmUDRO_SyomenTel, &S::SyomenTelFlag);
    b.WQ_COLUMN(S, Text, CmUDRO_Zeirishikai).WQ_COLUMN(S, Text, CmUDRO_Shibumei);
    b.WQ_COLUMN(S, Text, CmUDRO_TourokuBangou).WQ_COLUMN(S, Byte, ZeimuTeisyutsuAri);
    b.WQ_COLUMN(S, Text, ZeimuTeisyutsuAriKome).WQ_COLUMN(S, Byte, ZeimuTeisyutsuNashi);
    b.WQ_COLUMN(S, Text, CmUDRO_IraiMeishou).WQ_COLUMN(S, Byte, IraiMeishouFlag);
    b.WQ_COLUMN(S, Text, CmUDRO_IraiAddress).WQ_COLUMN(S, Byte, IraiAddressFlag);
    AddTextAndFlag(b, "CmUDRO_IraiTel%d", "IraiTel%dFlag", &S::CmUDRO_IraiTel, &S::IraiTelFlag);
    // The 1 before the underscore belongs to the fixed name and only the last number runs, from
    // ChouboSyoruiMei1_1 to ChouboSyoruiMei1_9.
    AddTextPairs(b, "ChouboSyoruiMei1_%d", "SakuseiKisoSyorui%d", &S::ChouboSyoruiMei1_, &S::SakuseiKisoSyorui);
    AddTextPairs(b, "ChouboSyoruiMei2_%d", "Bikou%d", &S::ChouboSyoruiMei2_, &S::Bikou);
    b.WQ_COLUMN(S, Text, JimuBumon).WQ_COLUMN(S, Text, JimuGyosyu).WQ_COLUMN(S, Text, JimuYobi1);
    b.WQ_COLUMN(S, Text, JimuYobi2).WQ_COLUMN(S, DateText, JimuYMD).WQ_COLUMN(S, Text, JimuZeirishimei);
    b.WQ_COLUMN(S, DateText, JimuTutiYMD).WQ_COLUMN(S, DateText, JimuYoteiYMD);
    b.WQ_COLUMN(S, Long, YousikiVersion);
    return t;
}

}  // namespace

// Built on the first call and shared by all sheets of this class afterwards.
const RecordTable<CWqZeiHouSheet1>& CWqZeiHouSheet1::Columns() {
    static const RecordTable<CWqZeiHouSheet1> table = BuildSheet1Columns();
    return table;
}

void CWqZeiHouSheet1::PassColumns(ColumnPass pass, CVelkDBARecordset* recordset) {
    // The wq:: prefix is required: inside the class the plain name finds this two-parameter
    // member, which hides the namespace function.
    wq::PassColumns(pass, GetDB(), recordset, Columns(), *this, GetTableName());
}

}  // namespace wq
