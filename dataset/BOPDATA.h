// The business master record as the difference list compares it: one copy from the
// data-management platform and one built from the data set's business settings. Texts are
// UTF-8; the cuts the list applies to them count characters or CP932 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/VelkCMDatabase/VelkCMDatabase.h"

namespace wq {

struct BOPDATA {
    // General.
    std::string KomonsakiCode;
    std::string KomonsakiNameFurigana;
    std::string KomonsakiName;
    int32_t HojinKojinKubun = 0;  // 0 corporation, 1 individual (not the settings' 1/2)
    std::string Yuubin1;
    std::string Yuubin2;
    std::string AddressFurigana;  // first line
    std::string Address;          // first line
    std::string Tel1;
    std::string Tel2;
    std::string Tel3;
    std::string MailAddress;

    // Corporation.
    std::string HoujinBangou;  // 13 digits
    std::string JigyouNaiyou;
    int32_t KessanTukiFlag = 0;  // 1 when KessanTuki is set
    int32_t KessanTuki = 0;
    std::string HoujinUserId;  // local-tax e-filing user ID
    std::string DaiSimeiFurigana;
    std::string DaiSimei;
    std::string DaiYakusyoku;
    std::string DaiYuubin1;
    std::string DaiYuubin2;
    std::string DaiAddressFurigana;
    std::string DaiAddress;
    std::string DaiTel1;
    std::string DaiTel2;
    std::string DaiTel3;

    // Individual.
    std::string KojinBangou;
    std::string Syokugyou;
    std::string KojinUserId;  // local-tax e-filing user ID
    std::string YagoFurigana;
    std::string Yago;
    std::string JigyousyoYuubin1;
    std::string JigyousyoYuubin2;
    std::string JigyousyoAddressFurigana;
    std::string JigyousyoAddress;
    std::string JigyousyoTel1;
    std::string JigyousyoTel2;
    std::string JigyousyoTel3;
    std::vector<CVelkCMDBopDataUser> Users;
};

}  // namespace wq
