// A region's declaration header as the business settings fill it: the owner's address,
// names, telephones, contacts and yes/no entries, ready for a region to take over.
#include <string>

#include "data/CWQKanyosaki.h"
#include "dataset/CWQData.h"
#include "statutory/TIIKI.h"

namespace wq {

// Builds a declaration header by copying the current business settings record, field by field,
// into a new local owner object that is returned by value. The reference s points into that
// object, so each assignment through it lands in the result, and the settings are only read. Most
// fields keep their names across the copy, while the owner's name and trade name are taken from
// differently named fields. The parts of the business start date and the yes/no entries are turned
// into text on the way.
SINKOKUSHO_OWNER CWQData::GetSinkokuData() const {
    // Both m_pKanyosaki and the record from GetData() must be non-null, because they are
    // dereferenced before anything is copied. std::to_string adds no padding and never yields an
    // empty string: month 4 becomes "4", not "04", and an unset 0 becomes "0".
    WQ_TRY {
        const KANYOSAKI& k = *m_pKanyosaki->GetData();
        SINKOKUSHO_OWNER owner;
        SINKOKUSHO& s = owner.Sinkokusho;
        s.CmUDRO_Yuubin1 = k.CmUDRO_Yuubin1;
        s.CmUDRO_Yuubin2 = k.CmUDRO_Yuubin2;
        s.CmUDRO_AddressFuri1 = k.CmUDRO_AddressFuri1;
        s.CmUDRO_Address1 = k.CmUDRO_Address1;
        s.CmUDRO_AddressFuri2 = k.CmUDRO_AddressFuri2;
        s.CmUDRO_Address2 = k.CmUDRO_Address2;
        s.CmUDRO_SyoyuuTel1 = k.CmUDRO_SyoyuuTel1;
        s.CmUDRO_SyoyuuTel2 = k.CmUDRO_SyoyuuTel2;
        s.CmUDRO_SyoyuuTel3 = k.CmUDRO_SyoyuuTel3;
        s.CmUDRO_UserId = k.CmUDRO_UserId;
        s.CmUDRO_SimeiFuri2 = k.CmUDRO_SimeiFuri2;
        s.CmUDRO_Simei2 = k.CmUDRO_Simei2;
        s.DaiYakusyoku = k.DaiYakusyoku;
        s.JigyouSyumoku = k.JigyouSyumoku;
        s.SihontouKingaku = k.SihontouKingaku;
        s.CmUDRO_SinkokuKakari1 = k.CmUDRO_SinkokuKakari1;
        s.CmUDRO_SinkokuKakari2 = k.CmUDRO_SinkokuKakari2;
        s.CmUDRO_KakariTel1 = k.CmUDRO_KakariTel1;
        s.CmUDRO_KakariTel2 = k.CmUDRO_KakariTel2;
        s.CmUDRO_KakariTel3 = k.CmUDRO_KakariTel3;
        s.CmUDRO_UserIdZeirishi = k.CmUDRO_UserIdZeirishi;
        s.CmUDRO_ZeirisiName1 = k.CmUDRO_ZeirisiName1;
        s.CmUDRO_ZeirisiName2 = k.CmUDRO_ZeirisiName2;
        s.CmUDRO_ZeirisiTel1 = k.CmUDRO_ZeirisiTel1;
        s.CmUDRO_ZeirisiTel2 = k.CmUDRO_ZeirisiTel2;
        s.CmUDRO_ZeirisiTel3 = k.CmUDRO_ZeirisiTel3;
        s.CmUDRO_DaiFuri = k.CmUDRO_DaiFuri;
        s.CmUDRO_DaiSimei = k.CmUDRO_DaiSimei;
        s.CmUDRO_DaiYuubin1 = k.CmUDRO_DaiYuubin1;
        s.CmUDRO_DaiYuubin2 = k.CmUDRO_DaiYuubin2;
        s.CmUDRO_DaiAddress = k.CmUDRO_DaiAddress;
        s.CmUDRO_DaiTel1 = k.CmUDRO_DaiTel1;
        s.CmUDRO_DaiTel2 = k.CmUDRO_DaiTel2;
        s.CmUDRO_DaiTel3 = k.CmUDRO_DaiTel3;
        // The owner's name and trade name come from the business master's own fields.
        s.CmUDRO_SimeiFuri1 = k.CmUDRO_KomonsakiNameFurigana;
        s.CmUDRO_Simei1 = k.CmEN16_KomonsakiName;
        s.CmUDRO_YagouFuri = k.CmUDRO_YagoFurigana;
        s.CmUDRO_Yagou = k.CmUDRO_Yago;
        s.JigyoukaisiYMD.Gengou = std::to_string(k.JigyoukaisiYMD.era);
        s.JigyoukaisiYMD.YY = std::to_string(k.JigyoukaisiYMD.year);
        s.JigyoukaisiYMD.MM = std::to_string(k.JigyoukaisiYMD.month);
        s.JigyoukaisiYMD.DD = std::to_string(k.JigyoukaisiYMD.day);
        s.TansyukuUmu = std::to_string(k.TansyukuUmu);
        s.ZoukaUmu = std::to_string(k.ZoukaUmu);
        s.HikazeiUmu = std::to_string(k.HikazeiUmu);
        s.KazeihyoujunnUmu = std::to_string(k.KazeihyoujunnUmu);
        s.TokubetuUmu = std::to_string(k.TokubetuUmu);
        s.ZeimuUmu = std::to_string(k.ZeimuUmu);
        s.AoiroUmu = std::to_string(k.AoiroUmu);
        return owner;
    }
    // The only return is inside the block above, so the handler must leave by throwing or
    // returning; falling through would run off the end of a non-void function.
    WQ_CATCH("GetSinkokuData()");
}

}  // namespace wq
