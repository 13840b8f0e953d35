// The tax-agency authority certificate: columns, copies and clearing by version.
#include "statutory/CWqZeimuShoushoN.h"

#include "core/CWQDB.h"
#include "core/text/WqFormat.h"
#include "statutory/CWqColumnClearer.h"
#include "statutory/CWqColumnReader.h"
#include "statutory/CWqColumnWriter.h"
#include "statutory/CWqDBQuery.h"

namespace wq {

namespace {

// The other-tax fields that versions 1 and later share.
void CopyOtherTaxes(ZEIMUSHOUSHODATA& to, const ZEIMUSHOUSHODATA& from) {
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

CWqZeimuShoushoN& CWqZeimuShoushoN::operator=(const CWqZeimuShoushoN& source) {
    if (this == &source) return *this;
    const bool bothVersion0 = YousikiVersion == 0 && source.YousikiVersion == 0;
    const bool bothVersion1 = YousikiVersion >= 1 && source.YousikiVersion >= 1;
    const ZEIMUSHOUSHODATA before = *this;
    static_cast<ZEIMUSHOUSHODATA&>(*this) = source;
    if (!bothVersion0) ZeiNen = before.ZeiNen;
    if (!bothVersion1) CopyOtherTaxes(*this, before);
    NenbunDispFlag = before.NenbunDispFlag;
    NenbunDisp = before.NenbunDisp;
    m_pDB = source.m_pDB;
    return *this;
}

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

void CWqZeimuShoushoN::VisitColumns(IWqColumnVisitor& v) {
    v.Text("CmUDRO_SeiriBangou", CmUDRO_SeiriBangou);
    v.Text("TeisyutuGengou", TeisyutuGengou);
    v.PaddedText("TeisyutuYY", TeisyutuYY);
    v.PaddedText("TeisyutuMM", TeisyutuMM);
    v.PaddedText("TeisyutuDD", TeisyutuDD);
    v.Text("Zeimusyo", Zeimusyo);
    v.Text("CmUDRO_Meishou", CmUDRO_Meishou);
    v.Text("CmUDRO_JimusyoMeishou", CmUDRO_JimusyoMeishou);
    v.Text("CmUDRO_JimusyoAddress", CmUDRO_JimusyoAddress);
    for (int n = 1; n <= 3; ++n) v.Text(Format("CmUDRO_JimusyoTel%d", n), CmUDRO_JimusyoTel[n - 1]);
    v.Text("CmUDRO_JimusyoRenraku", CmUDRO_JimusyoRenraku);
    for (int n = 1; n <= 3; ++n) v.Text(Format("CmUDRO_JimusyoRenTel%d", n), CmUDRO_JimusyoRenTel[n - 1]);
    v.Text("CmUDRO_Zeirishikai", CmUDRO_Zeirishikai);
    v.Text("CmUDRO_Shibumei", CmUDRO_Shibumei);
    v.Text("CmUDRO_TourokuBangou", CmUDRO_TourokuBangou);
    v.Byte("ZeimuZeirishi", ZeimuZeirishi);
    v.Byte("ZeimuZeirishihoujin", ZeimuZeirishihoujin);
    v.Date("ZeimuYMD", ZeimuYMD);
    v.Text("CmUDRO_IraiMeishou", CmUDRO_IraiMeishou);
    v.Byte("IraiMeishouFlag", IraiMeishouFlag);
    v.Text("CmUDRO_IraiAddress", CmUDRO_IraiAddress);
    v.Byte("IraiAddressFlag", IraiAddressFlag);
    for (int n = 1; n <= 3; ++n) {
        // The entered phones, never the shown ones, are what the certificate stores.
        v.Text(Format("CmUDRO_IraiTel%d", n), CmUDRO_IraiTel[n - 1]);
        v.Byte(Format("IraiTel%dFlag", n), IraiTelFlag[n - 1]);
    }
    for (int n = 1; n <= 3; ++n) {
        CWqZeimuShoushoN_ZeiNen& line = ZeiNen[n - 1];
        v.Text(Format("Zeimoku%d", n), line.Zeimoku);
        if (n == 1) v.Byte("Zeimoku1Flag", line.ZeimokuFlag);
        v.Text(Format("Nendo%d", n), line.Nendo);
        if (n == 1) v.Byte("Nendo1Flag", line.NendoFlag);
        v.Text(Format("JigyoFromGengou%d", n), line.JigyoFromGengou);
        v.Text(Format("JigyoFromYY%d", n), line.JigyoFromYY);
        v.Text(Format("JigyoFromMM%d", n), line.JigyoFromMM);
        v.Text(Format("JigyoFromDD%d", n), line.JigyoFromDD);
        v.Text(Format("JigyoToGengou%d", n), line.JigyoToGengou);
        v.Text(Format("JigyoToYY%d", n), line.JigyoToYY);
        v.Text(Format("JigyoToMM%d", n), line.JigyoToMM);
        v.Text(Format("JigyoToDD%d", n), line.JigyoToDD);
        v.Text(Format("Nenbun%d", n), line.Nenbun);
    }
    for (int n = 1; n <= 6; ++n) v.Text(Format("Sonota%d", n), Sonota[n - 1]);
    v.Text("JimuBumon", JimuBumon);
    v.Text("JimuGyousyu", JimuGyousyu);
    v.Text("JimuYobi", JimuYobi);
    v.Text("JimuTabumon", JimuTabumon);
    v.Text("JimuKattko", JimuKattko);
    v.Byte("KanendoZeimudairi", KanendoZeimudairi);
    v.Byte("TyousaDoui", TyousaDoui);
    v.Byte("StSinkokuZeimoku", StSinkokuZeimoku);
    v.Date("StNendo", StNendo);
    v.Byte("HjZeimoku", HjZeimoku);
    v.Date("HjJigyoFrom", HjJigyoFrom);
    v.Date("HjJigyoTo", HjJigyoTo);
    v.Byte("SyZeimoku", SyZeimoku);
    v.Date("SyJigyoFrom", SyJigyoFrom);
    v.Date("SyJigyoTo", SyJigyoTo);
    v.Byte("StGensenZeimoku", StGensenZeimoku);
    v.Date("StJigyoFrom", StJigyoFrom);
    v.Date("StJigyoTo", StJigyoTo);
    for (int n = 1; n <= 4; ++n) {
        v.Text(Format("Zeimokumei%d", n), Zeimokumei[n - 1]);
        if (n == 1) v.Byte("Zeimokumei1Flag", Zeimokumei1Flag);
        v.Byte(Format("GaitouZeimoku%d", n), GaitouZeimoku[n - 1]);
        v.Text(Format("NenbunOther%d", n), NenbunOther[n - 1]);
    }
    v.Long("YousikiVersion", YousikiVersion);
    v.Byte("DairininSadame", DairininSadame);
    for (int n = 1; n <= 4; ++n) {
        v.Byte(Format("NenbunOther%dNenbunFlag", n), NenbunOtherNenbunFlag[n - 1]);
        v.Date(Format("NenbunOther%dFrom", n), NenbunOtherFrom[n - 1]);
        v.Date(Format("NenbunOther%dTo", n), NenbunOtherTo[n - 1]);
        v.Date(Format("NenbunOther%dNenbun", n), NenbunOtherNenbun[n - 1]);
    }
    v.Byte("TyousaTuuti", TyousaTuuti);
    v.Byte("TyousaSetumei", TyousaSetumei);
    for (int n = 1; n <= 3; ++n) {
        v.Text(Format("Zeimoku%d_MeishoInput", n), Zeimoku_MeishoInput[n - 1]);
        v.Byte(Format("Zeimoku%d_NenbunKubun", n), Zeimoku_NenbunKubun[n - 1]);
        v.Date(Format("Zeimoku%d_NenbunFrom", n), Zeimoku_NenbunFrom[n - 1]);
        v.Date(Format("Zeimoku%d_NenbunTo", n), Zeimoku_NenbunTo[n - 1]);
        v.Text(Format("Zeimoku%d_NenbunInput", n), Zeimoku_NenbunInput[n - 1]);
    }
    for (int n = 1; n <= 3; ++n) v.Text(Format("%s%d", "JuryouJiko", n), JuryouJiko[n - 1]);
    v.Date("IninYMD", IninYMD);
    v.Byte("IninDairiKubun", IninDairiKubun);
    v.Byte("IninNaiyouKubun", IninNaiyouKubun);
    v.Text("IninNaiyouInput", IninNaiyouInput);
    v.Text("IninIraisya", IninIraisya);
}

int32_t CWqZeimuShoushoN::Read(CVelkDBARecordset* recordset) {
    WQ_TRY {
        CWqColumnReader reader(m_pDB, recordset);
        VisitColumns(reader);
        return 1;
    }
    WQ_CATCH("Read()");
}

int32_t CWqZeimuShoushoN::Read(const std::string&, const std::string& naibuCode, CVelkWndProcessingMsg*) {
    WQ_TRY {
        CWqDBQuery query(m_pDB, kTable);
        query.BindText(1, naibuCode);
        CVelkDBARecordset* rows = query.OpenRead(
            Format("SELECT * FROM %s WHERE VqDataKey=%ld AND TiikiNaibuCode=?", kTable, m_pDB->GetDataKey()));
        if (rows->IsEOF() == 1) {
            CWqColumnClearer clear;
            VisitColumns(clear);
            return 1;
        }
        return Read(rows);
    }
    WQ_CATCH("Read()");
}

int32_t CWqZeimuShoushoN::Write(const std::string& code, const std::string& naibuCode, CVelkWndProcessingMsg*) {
    WQ_TRY {
        CWqDBQuery query(m_pDB, kTable);
        CVelkDBARecordset* rows = query.OpenAdd(Format("SELECT * FROM %s WHERE VqDataKey=%ld", kTable, m_pDB->GetDataKey()));
        query.AddRow();
        CWqColumnWriter writer(m_pDB, rows);
        writer.Keys(m_pDB->GetDataKey(), naibuCode, 0, code);
        VisitColumns(writer);
        query.StoreRow();
        return 1;
    }
    WQ_CATCH("Write()");
}

int32_t CWqZeimuShoushoN::Delete(const std::string& naibuCode) {
    WQ_TRY {
        CWqDBQuery query(m_pDB, kTable);
        query.BindText(1, naibuCode);
        query.Execute(Format("DELETE FROM %s WHERE VqDataKey=%ld and TiikiNaibuCode=?", kTable, m_pDB->GetDataKey()),
                      "DELETE ERROR [WqZeimuShoushoN]");
        return 1;
    }
    WQ_CATCH("Delete()");
}

}  // namespace wq
