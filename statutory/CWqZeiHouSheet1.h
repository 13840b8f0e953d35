// Sheet 1 of a statement under article 33-2 of the tax accountant law, the same for
// paragraphs 1 and 2: tax item, declaration year, business period, submission, the tax
// accountant's office, the preparer, the client, the books used, office entries and the
// form version. A numbered series of columns (CmUDRO_SyomenTel1 to 3) is an array whose
// element n-1 holds column n. The ...Disp fields have no column: the region table fills
// them from the region's declaration data.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "statutory/CWqZeiHouSheet.h"

namespace wq {

class CWqZeiHouSheet1 : public CWqZeiHouSheet {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWqZeiHouSheet1)

    explicit CWqZeiHouSheet1(const char* table) : CWqZeiHouSheet(table) {}

    static const RecordTable<CWqZeiHouSheet1>& Columns();
    void PassColumns(ColumnPass pass, CVelkDBARecordset* recordset) override;

    std::string Zeimoku;
    int32_t ZeimokuFlag = 0;
    std::string ZeimokuDisp;
    std::string SinkokuKubun;
    WQDATETEXT SinkokuNendo;
    int32_t SinkokuNendoFlag = 0;
    WQDATETEXT SinkokuNendoDisp;
    WQDATETEXT JigyoFrom;
    WQDATETEXT JigyoTo;
    std::string JigyoNendobun;
    std::string TeisyutuGengou;
    std::string TeisyutuYY;
    std::string TeisyutuMM;
    std::string TeisyutuDD;
    std::string Zeimusyo;
    std::string CmUDRO_SeiriBangou;
    std::string CmUDRO_ZeiriMeishou;
    std::string CmUDRO_ZeiriAddress;
    std::string CmUDRO_ZeiriTel1;
    std::string CmUDRO_ZeiriTel2;
    std::string CmUDRO_ZeiriTel3;
    std::string CmUDRO_SyomenSimei;
    std::string CmUDRO_SyomenAddress;
    std::array<std::string, 3> CmUDRO_SyomenTel;
    std::array<int32_t, 3> SyomenTelFlag{};
    std::array<std::string, 3> SyomenTelDisp;
    std::string CmUDRO_Zeirishikai;
    std::string CmUDRO_Shibumei;
    std::string CmUDRO_TourokuBangou;
    int32_t ZeimuTeisyutsuAri = 0;
    std::string ZeimuTeisyutsuAriKome;
    int32_t ZeimuTeisyutsuNashi = 0;
    std::string CmUDRO_IraiMeishou;
    int32_t IraiMeishouFlag = 0;
    std::string IraiMeishouDisp;
    std::string CmUDRO_IraiAddress;
    int32_t IraiAddressFlag = 0;
    std::string IraiAddressDisp;
    std::array<std::string, 3> CmUDRO_IraiTel;
    std::array<int32_t, 3> IraiTelFlag{};
    std::array<std::string, 3> IraiTelDisp;
    std::array<std::string, 9> ChouboSyoruiMei1_;
    std::array<std::string, 9> SakuseiKisoSyorui;
    std::array<std::string, 9> ChouboSyoruiMei2_;
    std::array<std::string, 9> Bikou;
    std::string JimuBumon;
    std::string JimuGyosyu;
    std::string JimuYobi1;
    std::string JimuYobi2;
    WQDATETEXT JimuYMD;
    std::string JimuZeirishimei;
    WQDATETEXT JimuTutiYMD;
    WQDATETEXT JimuYoteiYMD;
    // The layout version of the form.
    int32_t YousikiVersion = 2;
};

class CWqZeiHou3321N_1 : public CWqZeiHouSheet1 {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWqZeiHou3321N_1)
    CWqZeiHou3321N_1() : CWqZeiHouSheet1("WqZeiHou33211N") {}
};

class CWqZeiHou3322N_1 : public CWqZeiHouSheet1 {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWqZeiHou3322N_1)
    CWqZeiHou3322N_1() : CWqZeiHouSheet1("WqZeiHou33221N") {}
};

}  // namespace wq
