// The business master of one data set as the data-management platform keeps it: code,
// names, fiscal period, kind, numbers, addresses, telephones, representative, tax
// accountant and the yes/no flags. Texts are UTF-8 held to their room in CP932 bytes
// (terminator included, so room - 1 bytes at most); dates are YMDDATA (unset = all zero);
// flags are byte columns held in 32-bit integers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/YMDDATA.h"

namespace wq {

struct DATAMANAGE {
    std::string KomonsakiCode;                 // 11
    std::string CmEN16_KomonsakiName;          // 56
    std::string CmUDRO_KomonsakiNameFurigana;  // 105
    YMDDATA JigyonendoFrom;
    YMDDATA JigyonendoTo;
    // 1 corporation, 2 individual.
    int32_t HojinKojinKubun = 0;
    std::string CmUDRO_KojinBangou;   // 13
    std::string CmUDRO_HoujinBangou;  // 14
    std::string CmUDRO_MailAddress;   // 51
    // Kept by the platform for the business's documents: copied, never shown or logged.
    std::string CmUDRO_PdfPassword;   // 21
    std::string CmUDRO_Yago;          // 31
    std::string CmUDRO_YagoFurigana;  // 61
    std::string CmUDRO_Yuubin1;       // 4
    std::string CmUDRO_Yuubin2;       // 5
    std::string CmUDRO_AddressFuri1;  // 89
    std::string CmUDRO_Address1;      // 45
    std::string CmUDRO_AddressFuri2;  // 89
    std::string CmUDRO_Address2;      // 45
    std::string CmUDRO_SyoyuuTel1;    // 7
    std::string CmUDRO_SyoyuuTel2;    // 5
    std::string CmUDRO_SyoyuuTel3;    // 5
    std::string CmUDRO_UserId;        // 21
    std::string CmUDRO_SimeiFuri2;    // 81
    std::string CmUDRO_Simei2;        // 41
    std::string DaiYakusyoku;         // 21
    std::string JigyouSyumoku;        // 33
    std::string SihontouKingaku;      // 14
    YMDDATA JigyoukaisiYMD;
    std::string CmUDRO_SinkokuKakari1;  // 21
    std::string CmUDRO_SinkokuKakari2;  // 33
    std::string CmUDRO_KakariTel1;      // 7
    std::string CmUDRO_KakariTel2;      // 5
    std::string CmUDRO_KakariTel3;      // 5
    std::string CmUDRO_UserIdZeirishi;  // 21
    std::string CmUDRO_ZeirisiName1;    // 27
    std::string CmUDRO_ZeirisiName2;    // 27
    std::string CmUDRO_ZeirisiTel1;     // 7
    std::string CmUDRO_ZeirisiTel2;     // 5
    std::string CmUDRO_ZeirisiTel3;     // 5
    int32_t TansyukuUmu = 0;
    int32_t ZoukaUmu = 0;
    int32_t HikazeiUmu = 0;
    int32_t KazeihyoujunnUmu = 0;
    int32_t TokubetuUmu = 0;
    int32_t ZeimuUmu = 0;
    int32_t AoiroUmu = 0;
    std::string CmUDRO_DaiFuri;     // 81
    std::string CmUDRO_DaiSimei;    // 61
    std::string CmUDRO_DaiYuubin1;  // 4
    std::string CmUDRO_DaiYuubin2;  // 5
    std::string CmUDRO_DaiAddress;  // 161
    std::string CmUDRO_DaiTel1;     // 7
    std::string CmUDRO_DaiTel2;     // 5
    std::string CmUDRO_DaiTel3;     // 5
};

// Where a data set lives: server, database and data key.
struct DBKEYINFO {
    std::string ServerName;
    std::string DatabaseName;
    int32_t DataKey = 0;
};

// One column of the platform's master as the record keeps it, in the order the master is
// read: a text with its room, a date, an int, or a flag (a byte column).
struct DataManageField {
    enum class Kind { Text, Date, Int, Flag };
    const char* name;
    Kind kind;
    int32_t room;  // texts only
    std::string DATAMANAGE::*text = nullptr;
    YMDDATA DATAMANAGE::*date = nullptr;
    int32_t DATAMANAGE::*number = nullptr;
};

const std::vector<DataManageField>& DataManageFields();
// The room a master text is held to when read and when saved: its own, or that of the
// settings record's field it is copied into when that is smaller (the business name keeps
// 52 bytes there, 55 in the master). A text longer than this is refused both ways, never
// cut.
int32_t KeptRoom(const DataManageField& field);

}  // namespace wq
