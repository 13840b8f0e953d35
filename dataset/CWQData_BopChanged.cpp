// Whether the business master of the data-management platform and the data set's own
// settings differ: the settings as a business record, compared by the difference list.
// The list brings the platform's readings to one kana (katakana towards the platform,
// hiragana towards this program); the settings' readings are brought to the same kana, so
// a reading kept in the other kana is no difference.
#include <string>

#include "data/CWQKanyosaki.h"
#include "dataset/BOPDATA.h"
#include "dataset/CWQData.h"
#include "dataset/CWqListItemControl.h"
#include "platform/TarnBase/TarnBpLCMapString.h"

namespace wq {

namespace {

constexpr int32_t kHojin = 1;
constexpr int32_t kKojin = 2;

// The settings as a business record, readings in the kana given; fields the settings do
// not hold stay empty.
BOPDATA OwnRecord(const KANYOSAKI& k, uint32_t kana) {
    auto reading = [kana](const std::string& text) { return CWqListItemControl::ConvertKana(text, kana); };
    BOPDATA own;
    own.KomonsakiCode = k.KomonsakiCode;
    own.KomonsakiNameFurigana = reading(k.CmUDRO_KomonsakiNameFurigana);
    own.KomonsakiName = k.CmEN16_KomonsakiName;
    own.HojinKojinKubun = k.HojinKojinKubun == kKojin ? 1 : 0;
    own.Yuubin1 = k.CmUDRO_Yuubin1;
    own.Yuubin2 = k.CmUDRO_Yuubin2;
    own.AddressFurigana = reading(k.CmUDRO_AddressFuri1 + k.CmUDRO_AddressFuri2);
    own.Address = k.CmUDRO_Address1 + k.CmUDRO_Address2;
    own.Tel1 = k.CmUDRO_SyoyuuTel1;
    own.Tel2 = k.CmUDRO_SyoyuuTel2;
    own.Tel3 = k.CmUDRO_SyoyuuTel3;
    if (k.HojinKojinKubun == kHojin)
        own.HoujinBangou = k.CmUDRO_HoujinBangou;
    else
        own.KojinBangou = k.CmUDRO_KojinBangou;
    own.HoujinUserId = k.CmUDRO_UserId;
    own.KojinUserId = k.CmUDRO_UserId;
    own.DaiSimeiFurigana = reading(k.CmUDRO_SimeiFuri2);
    own.DaiSimei = k.CmUDRO_Simei2;
    own.DaiYakusyoku = k.DaiYakusyoku;
    own.DaiYuubin1 = k.CmUDRO_DaiYuubin1;
    own.DaiYuubin2 = k.CmUDRO_DaiYuubin2;
    own.DaiAddress = k.CmUDRO_DaiAddress;
    own.DaiTel1 = k.CmUDRO_DaiTel1;
    own.DaiTel2 = k.CmUDRO_DaiTel2;
    own.DaiTel3 = k.CmUDRO_DaiTel3;
    own.YagoFurigana = reading(k.CmUDRO_YagoFurigana);
    own.Yago = k.CmUDRO_Yago;
    return own;
}

}  // namespace

int32_t CWQData::IsBopDataChanged(BOPDATA& platform, int32_t direction) {
    WQ_TRY {
        BOPDATA own = OwnRecord(*m_pKanyosaki->GetData(), direction == 1 ? LCMAP_KATAKANA : LCMAP_HIRAGANA);
        CWqListItemControl list;
        list.SetOwnData(&own);
        list.SetDataSet(this);
        list.SetPlatformData(&platform);
        if (direction == 1)
            list.SetListItemArrayER4();
        else
            list.SetListItemArrayI7_R4();
        // The heading is always listed; anything after it is a difference.
        return list.GetListItemCount() > 1 ? 1 : 0;
    }
    WQ_CATCH("IsBopDataChanged()");
}

}  // namespace wq
