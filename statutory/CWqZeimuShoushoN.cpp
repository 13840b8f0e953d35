// The tax-agency authority certificate: columns, copies and clearing by version.
#include "statutory/CWqZeimuShoushoN.h"

#include "core/CWQDB.h"
#include "text/WqFormat.h"
#include "data/ColumnIO.h"
#include "statutory/CWqDBQuery.h"

namespace wq {

namespace {

// The other-tax fields that versions 1 and later share.
void CopyOtherTaxes(ZEIMUSHOUSHODATA& to, const ZEIMUSHOUSHODATA& from) {
    // operator= calls this with the target's former values as `from`, to put them back after the
    // whole struct has been overwritten. A field missing from this list would therefore take the
    // source's value even when the versions do not match.
    to.KanendoZeimudairi = from.KanendoZeimudairi;
    to.TyousaDoui = from.TyousaDoui;
    to.StSinkokuZeimoku = from.StSinkokuZeimoku;
    to.StNendo = from.StNendo;
    to.HjZeimoku = from.HjZeimoku;
    to.HjJigyoFrom = from.HjJigyoFrom;
    to.HjJigyoTo = from.HjJigyoTo;
    to.SyZeimoku = from.SyZeimoku;
    to.SyJigyoFrom = from.SyJigyoFrom;
    to.SyJigyoTo = from.SyJigyoTo;
    to.StGensenZeimoku = from.StGensenZeimoku;
    to.StJigyoFrom = from.StJigyoFrom;
    to.StJigyoTo = from.StJigyoTo;
    to.Zeimokumei1Flag = from.Zeimokumei1Flag;
    to.Zeimokumei1Disp = from.Zeimokumei1Disp;
    to.Zeimokumei = from.Zeimokumei;
    to.GaitouZeimoku = from.GaitouZeimoku;
    to.NenbunOther = from.NenbunOther;
    to.NenbunOtherNenbunFlag = from.NenbunOtherNenbunFlag;
    to.NenbunOtherFrom = from.NenbunOtherFrom;
    to.NenbunOtherTo = from.NenbunOtherTo;
    to.NenbunOtherNenbun = from.NenbunOtherNenbun;
}

}  // namespace

// Resets one element of ZeiNen, not the whole certificate. ZeimokuDisp and NendoDisp have no
// column, so a pass over the column table does not reach them and they are emptied here by hand.
void CWqZeimuShoushoN_ZeiNen::ClearData() {
    Zeimoku.clear();
    ZeimokuFlag = 0;
    ZeimokuDisp.clear();
    Nendo.clear();
    NendoFlag = 0;
    NendoDisp.clear();
    JigyoFromGengou.clear();
    JigyoFromYY.clear();
    JigyoFromMM.clear();
    JigyoFromDD.clear();
    JigyoToGengou.clear();
    JigyoToYY.clear();
    JigyoToMM.clear();
    JigyoToDD.clear();
    Nenbun.clear();
}

// Copies a certificate, but takes the version-dependent fields only where both sides use the same
// form. If both are version 0, ZeiNen is copied and the other taxes stay; if both are 1 or later,
// the other taxes are copied and ZeiNen stays. With target 0 and source 2 neither test holds, so
// the target keeps both groups and takes the rest.
CWqZeimuShoushoN& CWqZeimuShoushoN::operator=(const CWqZeimuShoushoN& source) {
    if (this == &source) return *this;
    // Both tests are taken before the struct is overwritten, so they compare the versions the two
    // objects had on entry.
    const bool bothVersion0 = YousikiVersion == 0 && source.YousikiVersion == 0;
    const bool bothVersion1 = YousikiVersion >= 1 && source.YousikiVersion >= 1;
    const ZEIMUSHOUSHODATA before = *this;
    // Everything is copied first and the exceptions are put back from `before`. A field added to
    // the struct is thus copied unless a line below restores it.
    static_cast<ZEIMUSHOUSHODATA&>(*this) = source;
    if (!bothVersion0) ZeiNen = before.ZeiNen;
    if (!bothVersion1) CopyOtherTaxes(*this, before);
    // These two shown values stay with the target whatever the versions are.
    NenbunDispFlag = before.NenbunDispFlag;
    NenbunDisp = before.NenbunDisp;
    // The link comes from the source, so the copy then works on the source's data set.
    // CWqZeiHouStatement does the opposite and keeps its own link.
    m_pDB = source.m_pDB;
    return *this;
}

// Resets the fields that do not belong to the certificate's current version, so set YousikiVersion
// before calling. Versions other than 2 and 3 change nothing. Values come from a newly made
// struct, so each field returns to its declared default and the defaults are not repeated here.
void CWqZeimuShoushoN::ClearVersionData() {
    const ZEIMUSHOUSHODATA fresh;
    if (YousikiVersion == 2) {
        TyousaTuuti = fresh.TyousaTuuti;
        TyousaSetumei = fresh.TyousaSetumei;
        Zeimoku_MeishoInput = fresh.Zeimoku_MeishoInput;
        Zeimoku_NenbunKubun = fresh.Zeimoku_NenbunKubun;
        Zeimoku_NenbunFrom = fresh.Zeimoku_NenbunFrom;
        Zeimoku_NenbunTo = fresh.Zeimoku_NenbunTo;
        Zeimoku_NenbunInput = fresh.Zeimoku_NenbunInput;
        JuryouJiko = fresh.JuryouJiko;
        IninYMD = fresh.IninYMD;
        IninDairiKubun = fresh.IninDairiKubun;
        IninNaiyouKubun = fresh.IninNaiyouKubun;
        IninNaiyouInput = fresh.IninNaiyouInput;
        IninIraisya = fresh.IninIraisya;
    } else if (YousikiVersion == 3) {
        CmUDRO_JimusyoRenraku = fresh.CmUDRO_JimusyoRenraku;
        CmUDRO_JimusyoRenTel = fresh.CmUDRO_JimusyoRenTel;
        // Index 3 is column 4: the first three elements stay and the later ones are reset.
        for (size_t i = 3; i < Sonota.size(); ++i) Sonota[i] = fresh.Sonota[i];
        Zeimokumei = fresh.Zeimokumei;
        Zeimokumei1Flag = fresh.Zeimokumei1Flag;
        GaitouZeimoku = fresh.GaitouZeimoku;
        NenbunOther = fresh.NenbunOther;
        NenbunOtherNenbunFlag = fresh.NenbunOtherNenbunFlag;
        NenbunOtherFrom = fresh.NenbunOtherFrom;
        NenbunOtherTo = fresh.NenbunOtherTo;
        NenbunOtherNenbun = fresh.NenbunOtherNenbun;
    }
}

namespace {

using C = CWqZeimuShoushoN;

// Column <name with n> of a numbered series, landing in what field gives for element
// n-1 (n counts from 1).
template <class Field>
void AddNumbered(ColumnListBuilder<C>& b, const char* name, ColumnType type, size_t n, Field field) {
    // The format must hold exactly one %d. For "Zeimoku%d_NenbunFrom" and n = 2 the column is
    // Zeimoku2_NenbunFrom and the accessor asks for element 1. The lambda captures field and n by
    // value because it is kept in the table and runs long after this call and the caller's loop
    // have ended.
    b.Add(Format(name, static_cast<int>(n)), type, 0, Format(name, static_cast<int>(n)),
          [field, n](C& r) -> FieldRef { return field(r, n - 1); });
}

// Lists every stored column with an accessor that finds its field in whichever certificate is
// passed in, so reading, writing and clearing all follow this one list. A field left out, such as
// NenbunDisp or ZeiNen's ZeimokuDisp, is neither stored nor loaded. Unlike the sheet tables of the
// statements, this one carries its own table name.
RecordTable<C> BuildCertificateColumns() {
    RecordTable<C> t;
    t.table = C::kTable;
    t.keyColumns = RegionKeyColumns();
    ColumnListBuilder<C> b(t);
    b.WQ_COLUMN(C, Text, CmUDRO_SeiriBangou).WQ_COLUMN(C, Text, TeisyutuGengou);
    // Only these three date parts are PaddedText; the year, month and day parts inside ZeiNen are
    // plain Text.
    b.WQ_COLUMN(C, PaddedText, TeisyutuYY).WQ_COLUMN(C, PaddedText, TeisyutuMM).WQ_COLUMN(C, PaddedText, TeisyutuDD);
    b.WQ_COLUMN(C, Text, Zeimusyo).WQ_COLUMN(C, Text, CmUDRO_Meishou).WQ_COLUMN(C, Text, CmUDRO_JimusyoMeishou);
    b.WQ_COLUMN(C, Text, CmUDRO_JimusyoAddress).WQ_SERIES(C, Text, CmUDRO_JimusyoTel);
    b.WQ_COLUMN(C, Text, CmUDRO_JimusyoRenraku).WQ_SERIES(C, Text, CmUDRO_JimusyoRenTel);
    b.WQ_COLUMN(C, Text, CmUDRO_Zeirishikai).WQ_COLUMN(C, Text, CmUDRO_Shibumei);
    b.WQ_COLUMN(C, Text, CmUDRO_TourokuBangou).WQ_COLUMN(C, Byte, ZeimuZeirishi);
    b.WQ_COLUMN(C, Byte, ZeimuZeirishihoujin).WQ_COLUMN(C, DateText, ZeimuYMD);
    b.WQ_COLUMN(C, Text, CmUDRO_IraiMeishou).WQ_COLUMN(C, Byte, IraiMeishouFlag);
    b.WQ_COLUMN(C, Text, CmUDRO_IraiAddress).WQ_COLUMN(C, Byte, IraiAddressFlag);
    for (size_t n = 1; n <= 3; ++n) {
        // The entered phones, never the shown ones, are what the certificate stores.
        AddNumbered(b, "CmUDRO_IraiTel%d", ColumnType::Text, n, [](C& r, size_t i) { return &r.CmUDRO_IraiTel[i]; });
        // The number stands inside the name: n = 2 gives IraiTel2Flag, held in IraiTelFlag[1].
        AddNumbered(b, "IraiTel%dFlag", ColumnType::Byte, n, [](C& r, size_t i) { return &r.IraiTelFlag[i]; });
    }
    for (size_t n = 1; n <= 3; ++n) {
        AddNumbered(b, "Zeimoku%d", ColumnType::Text, n, [](C& r, size_t i) { return &r.ZeiNen[i].Zeimoku; });
        // Only the first line has flag columns. ZeimokuFlag and NendoFlag of elements 1 and 2
        // exist in memory but are not stored.
        if (n == 1) b.Add("Zeimoku1Flag", ColumnType::Byte, 0, "ZeiNen[0].ZeimokuFlag",
                          [](C& r) -> FieldRef { return &r.ZeiNen[0].ZeimokuFlag; });
        AddNumbered(b, "Nendo%d", ColumnType::Text, n, [](C& r, size_t i) { return &r.ZeiNen[i].Nendo; });
        if (n == 1) b.Add("Nendo1Flag", ColumnType::Byte, 0, "ZeiNen[0].NendoFlag",
                          [](C& r) -> FieldRef { return &r.ZeiNen[0].NendoFlag; });
        AddNumbered(b, "JigyoFromGengou%d", ColumnType::Text, n,
                    [](C& r, size_t i) { return &r.ZeiNen[i].JigyoFromGengou; });
        AddNumbered(b, "JigyoFromYY%d", ColumnType::Text, n, [](C& r, size_t i) { return &r.ZeiNen[i].JigyoFromYY; });
        AddNumbered(b, "JigyoFromMM%d", ColumnType::Text, n, [](C& r, size_t i) { return &r.ZeiNen[i].JigyoFromMM; });
        AddNumbered(b, "JigyoFromDD%d", ColumnType::Text, n, [](C& r, size_t i) { return &r.ZeiNen[i].JigyoFromDD; });
        AddNumbered(b, "JigyoToGengou%d", ColumnType::Text, n, [](C& r, size_t i) { return &r.ZeiNen[i].JigyoToGengou; });
        AddNumbered(b, "JigyoToYY%d", ColumnType::Text, n, [](C& r, size_t i) { return &r.ZeiNen[i].JigyoToYY; });
        AddNumbered(b, "JigyoToMM%d", ColumnType::Text, n, [](C& r, size_t i) { return &r.ZeiNen[i].JigyoToMM; });
        AddNumbered(b, "JigyoToDD%d", ColumnType::Text, n, [](C& r, size_t i) { return &r.ZeiNen[i].JigyoToDD; });
        AddNumbered(b, "Nenbun%d", ColumnType::Text, n, [](C& r, size_t i) { return &r.ZeiNen[i].Nenbun; });
    }
    b.WQ_SERIES(C, Text, Sonota);
    b.WQ_COLUMN(C, Text, JimuBumon).WQ_COLUMN(C, Text, JimuGyousyu).WQ_COLUMN(C, Text, JimuYobi);
    b.WQ_COLUMN(C, Text, JimuTabumon).WQ_COLUMN(C, Text, JimuKattko);
    b.WQ_COLUMN(C, Byte, KanendoZeimudairi).WQ_COLUMN(C, Byte, TyousaDoui);
    b.WQ_COLUMN(C, Byte, StSinkokuZeimoku).WQ_COLUMN(C, DateText, StNendo);
    b.WQ_COLUMN(C, Byte, HjZeimoku).WQ_COLUMN(C, DateText, HjJigyoFrom).WQ_COLUMN(C, DateText, HjJigyoTo);
    b.WQ_COLUMN(C, Byte, SyZeimoku).WQ_COLUMN(C, DateText, SyJigyoFrom).WQ_COLUMN(C, DateText, SyJigyoTo);
    b.WQ_COLUMN(C, Byte, StGensenZeimoku).WQ_COLUMN(C, DateText, StJigyoFrom).WQ_COLUMN(C, DateText, StJigyoTo);
    for (size_t n = 1; n <= 4; ++n) {
        AddNumbered(b, "Zeimokumei%d", ColumnType::Text, n, [](C& r, size_t i) { return &r.Zeimokumei[i]; });
        // A single flag covers the first of the four names, so it is added on the first turn only.
        if (n == 1) b.WQ_COLUMN(C, Byte, Zeimokumei1Flag);
        AddNumbered(b, "GaitouZeimoku%d", ColumnType::Byte, n, [](C& r, size_t i) { return &r.GaitouZeimoku[i]; });
        AddNumbered(b, "NenbunOther%d", ColumnType::Text, n, [](C& r, size_t i) { return &r.NenbunOther[i]; });
    }
    b.WQ_COLUMN(C, Long, YousikiVersion).WQ_COLUMN(C, Byte, DairininSadame);
    for (size_t n = 1; n <= 4; ++n) {
        AddNumbered(b, "NenbunOther%dNenbunFlag", ColumnType::Byte, n,
                    [](C& r, size_t i) { return &r.NenbunOtherNenbunFlag[i]; });
        AddNumbered(b, "NenbunOther%dFrom", ColumnType::DateText, n, [](C& r, size_t i) { return &r.NenbunOtherFrom[i]; });
        AddNumbered(b, "NenbunOther%dTo", ColumnType::DateText, n, [](C& r, size_t i) { return &r.NenbunOtherTo[i]; });
        AddNumbered(b, "NenbunOther%dNenbun", ColumnType::DateText, n,
                    [](C& r, size_t i) { return &r.NenbunOtherNenbun[i]; });
    }
    b.WQ_COLUMN(C, Byte, TyousaTuuti).WQ_COLUMN(C, Byte, TyousaSetumei);
    // These names begin like the ZeiNen columns but belong to other fields: Zeimoku2 is
    // ZeiNen[1].Zeimoku, whereas Zeimoku2_MeishoInput is Zeimoku_MeishoInput[1].
    for (size_t n = 1; n <= 3; ++n) {
        AddNumbered(b, "Zeimoku%d_MeishoInput", ColumnType::Text, n,
                    [](C& r, size_t i) { return &r.Zeimoku_MeishoInput[i]; });
        AddNumbered(b, "Zeimoku%d_NenbunKubun", ColumnType::Byte, n,
                    [](C& r, size_t i) { return &r.Zeimoku_NenbunKubun[i]; });
        AddNumbered(b, "Zeimoku%d_NenbunFrom", ColumnType::DateText, n,
                    [](C& r, size_t i) { return &r.Zeimoku_NenbunFrom[i]; });
        AddNumbered(b, "Zeimoku%d_NenbunTo", ColumnType::DateText, n,
                    [](C& r, size_t i) { return &r.Zeimoku_NenbunTo[i]; });
        AddNumbered(b, "Zeimoku%d_NenbunInput", ColumnType::Text, n,
                    [](C& r, size_t i) { return &r.Zeimoku_NenbunInput[i]; });
    }
    b.WQ_SERIES(C, Text, JuryouJiko);
    b.WQ_COLUMN(C, DateText, IninYMD).WQ_COLUMN(C, Byte, IninDairiKubun).WQ_COLUMN(C, Byte, IninNaiyouKubun);
    b.WQ_COLUMN(C, Text, IninNaiyouInput).WQ_COLUMN(C, Text, IninIraisya);
    return t;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference may be
// kept. Its accessors hold no certificate, which lets all instances share it.
const RecordTable<CWqZeimuShoushoN>& CWqZeimuShoushoN::Columns() {
    static const RecordTable<CWqZeimuShoushoN> table = BuildCertificateColumns();
    return table;
}

// Loads from the row the recordset stands on, without moving it or testing for its end; the caller
// must have placed it on a row. The link must be set, since it is dereferenced here.
int32_t CWqZeimuShoushoN::Read(CVelkDBARecordset* recordset) {
    WQ_TRY {
        ReadColumns(*m_pDB, recordset, Columns(), *this);
        return 1;
    }
    WQ_CATCH("Read()");
}

// Finds the row by the internal code alone; the first argument is ignored. A result of 1 does not
// tell whether a row was found, because a region without one also gives 1. If several rows match,
// only the one the recordset opens on is loaded.
int32_t CWqZeimuShoushoN::Read(const std::string&, const std::string& naibuCode, CVelkWndProcessingMsg*) {
    WQ_TRY {
        CWqDBQuery query(m_pDB, kTable);
        CVelkDBARecordset* rows = query.OpenRegionRows(naibuCode);
        if (rows->IsEOF() == 1) {
            // Without this, an object used for one region and then read for another would still
            // show the first region's values.
            ClearColumns(Columns(), *this);
            return 1;
        }
        return Read(rows);
    }
    WQ_CATCH("Read()");
}

// Adds a row without looking for an existing one, so remove the region's old row with Delete first
// or it will have two. The keys and columns are set between AddRow and StoreRow, while the new row
// is open. The counter is a fixed 0 because a certificate is one row per region. SetRowKeys takes
// the internal code before the region code, the reverse of this method's own order.
int32_t CWqZeimuShoushoN::Write(const std::string& code, const std::string& naibuCode, CVelkWndProcessingMsg*) {
    WQ_TRY {
        CWqDBQuery query(m_pDB, kTable);
        CVelkDBARecordset* rows = query.OpenAddRows();
        query.AddRow();
        SetRowKeys(*m_pDB, rows, kTable, naibuCode, 0, code);
        WriteColumns(*m_pDB, rows, Columns(), *this);
        query.StoreRow();
        return 1;
    }
    WQ_CATCH("Write()");
}

// Removes the rows of this one region only, unlike CWqZeiHouStatement::Delete, which ignores its
// argument and empties its tables for every region.
int32_t CWqZeimuShoushoN::Delete(const std::string& naibuCode) {
    WQ_TRY {
        CWqDBQuery query(m_pDB, kTable);
        query.DeleteRegionRows(naibuCode);
        return 1;
    }
    WQ_CATCH("Delete()");
}

}  // namespace wq
