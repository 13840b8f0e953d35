// The tax-agency authority certificate ("SOZ070") of a region: by it the client authorises
// the tax accountant. One row per region in WqZeimuShoushoN. The layout version decides
// which fields apply when a certificate is copied or cleared. A numbered series of columns
// (Sonota1 to 6, Zeimoku1_MeishoInput to Zeimoku3_MeishoInput) is an array whose element
// n-1 holds number n. Fields marked shown have no column: the region table fills them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/CComObject.h"
#include "model/RecordColumn.h"
#include "model/WQDATETEXT.h"

namespace wq {

class CWQDB;
class CVelkDBARecordset;
class CVelkWndProcessingMsg;

// One tax-item line of a version-0 certificate; line n is stored in the columns with n
// appended, and only line 1 stores its two flags.
class CWqZeimuShoushoN_ZeiNen : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWqZeimuShoushoN_ZeiNen)

    // Every text empty, the two era texts included; both flags 0.
    void ClearData();

    std::string Zeimoku;
    int32_t ZeimokuFlag = 0;
    std::string ZeimokuDisp;
    std::string Nendo;
    int32_t NendoFlag = 0;
    std::string NendoDisp;
    // A new line starts in era 4.
    std::string JigyoFromGengou = "4";
    std::string JigyoFromYY;
    std::string JigyoFromMM;
    std::string JigyoFromDD;
    std::string JigyoToGengou = "4";
    std::string JigyoToYY;
    std::string JigyoToMM;
    std::string JigyoToDD;
    std::string Nenbun;
};

// The certificate's fields, apart from the object frame, so that copies by version can
// take them as a whole and then put back what the versions do not share.
struct ZEIMUSHOUSHODATA {
    std::string CmUDRO_SeiriBangou;
    std::string TeisyutuGengou;
    std::string TeisyutuYY;
    std::string TeisyutuMM;
    std::string TeisyutuDD;
    std::string Zeimusyo;
    std::string CmUDRO_Meishou;
    std::string CmUDRO_JimusyoMeishou;
    std::string CmUDRO_JimusyoAddress;
    std::array<std::string, 3> CmUDRO_JimusyoTel;
    std::string CmUDRO_JimusyoRenraku;
    std::array<std::string, 3> CmUDRO_JimusyoRenTel;
    std::string CmUDRO_Zeirishikai;
    std::string CmUDRO_Shibumei;
    std::string CmUDRO_TourokuBangou;
    int32_t ZeimuZeirishi = 0;
    int32_t ZeimuZeirishihoujin = 0;
    WQDATETEXT ZeimuYMD;
    std::string CmUDRO_IraiMeishou;
    int32_t IraiMeishouFlag = 0;
    std::string IraiMeishouDisp;  // shown
    std::string CmUDRO_IraiAddress;
    int32_t IraiAddressFlag = 0;
    std::string IraiAddressDisp;  // shown
    std::array<std::string, 3> CmUDRO_IraiTel;
    std::array<int32_t, 3> IraiTelFlag{};
    std::array<std::string, 3> IraiTelDisp;  // shown
    std::array<CWqZeimuShoushoN_ZeiNen, 3> ZeiNen;
    std::array<std::string, 6> Sonota;
    std::string JimuBumon;
    std::string JimuGyousyu;
    std::string JimuYobi;
    std::string JimuTabumon;
    std::string JimuKattko;
    int32_t KanendoZeimudairi = 0;
    int32_t TyousaDoui = 0;
    int32_t StSinkokuZeimoku = 0;
    WQDATETEXT StNendo;
    int32_t HjZeimoku = 0;
    WQDATETEXT HjJigyoFrom;
    WQDATETEXT HjJigyoTo;
    int32_t SyZeimoku = 0;
    WQDATETEXT SyJigyoFrom;
    WQDATETEXT SyJigyoTo;
    int32_t StGensenZeimoku = 0;
    WQDATETEXT StJigyoFrom;
    WQDATETEXT StJigyoTo;
    int32_t Zeimokumei1Flag = 0;
    std::string Zeimokumei1Disp;  // shown
    std::array<std::string, 4> Zeimokumei;
    std::array<int32_t, 4> GaitouZeimoku{1, 0, 0, 0};
    std::array<std::string, 4> NenbunOther;
    int32_t YousikiVersion = 0;
    int32_t DairininSadame = 0;
    std::array<int32_t, 4> NenbunOtherNenbunFlag{};
    std::array<WQDATETEXT, 4> NenbunOtherFrom;
    std::array<WQDATETEXT, 4> NenbunOtherTo;
    std::array<WQDATETEXT, 4> NenbunOtherNenbun;
    int32_t TyousaTuuti = 0;
    int32_t TyousaSetumei = 0;
    std::array<std::string, 3> Zeimoku_MeishoInput;
    std::array<int32_t, 3> Zeimoku_NenbunKubun{};
    std::array<WQDATETEXT, 3> Zeimoku_NenbunFrom;
    std::array<WQDATETEXT, 3> Zeimoku_NenbunTo;
    std::array<std::string, 3> Zeimoku_NenbunInput;
    // Shown: whether period n of a version-3 certificate is present, and its text.
    std::array<int32_t, 3> NenbunDispFlag{};
    std::array<std::string, 3> NenbunDisp;
    std::array<std::string, 3> JuryouJiko;
    WQDATETEXT IninYMD;
    int32_t IninDairiKubun = 0;
    int32_t IninNaiyouKubun = 0;
    std::string IninNaiyouInput;
    std::string IninIraisya;
};

class CWqZeimuShoushoN : public CComObject, public ZEIMUSHOUSHODATA {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWqZeimuShoushoN)

    static constexpr const char* kFormId = "SOZ070";
    static constexpr const char* kTable = "WqZeimuShoushoN";

    CWqZeimuShoushoN() = default;
    CWqZeimuShoushoN(const CWqZeimuShoushoN&) = default;
    // Copies what both versions share: the tax-item lines only between two version-0
    // certificates, the other-tax fields (KanendoZeimudairi to the NenbunOther dates)
    // only between two of version 1 or more, the shown period texts never. The version
    // itself is always copied.
    CWqZeimuShoushoN& operator=(const CWqZeimuShoushoN& source);

    void SetDB(CWQDB* db) { m_pDB = db; }
    CWQDB* GetDB() const { return m_pDB; }

    // The data columns in the order the reader and the writer take them; the four key
    // columns are not part of the table.
    static const RecordTable<CWqZeimuShoushoN>& Columns();
    // The current row of the recordset. TRUE (1).
    int32_t Read(CVelkDBARecordset* recordset);
    // The region's row; a region without one reads as every column empty or 0. TRUE (1).
    int32_t Read(const std::string& code, const std::string& naibuCode, CVelkWndProcessingMsg* progress);
    // Adds the region's row, the client's phones from the entered values. TRUE (1).
    int32_t Write(const std::string& code, const std::string& naibuCode, CVelkWndProcessingMsg* progress);
    // Removes the certificate rows of that region only. TRUE (1).
    int32_t Delete(const std::string& naibuCode);
    // Puts back to their new values the fields the certificate's version has no room for.
    void ClearVersionData();

private:
    CWQDB* m_pDB = nullptr;
};

}  // namespace wq
