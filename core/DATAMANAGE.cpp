// The business master's columns in the order they are read from the platform.
#include "core/DATAMANAGE.h"

#include <algorithm>

#include "model/KANYOSAKI.h"

namespace wq {
namespace {

using K = DataManageField::Kind;

// Each of these four makers sets the one member pointer that fits its kind and leaves the other
// two null, so code using a field must look at kind before it follows a pointer.
DataManageField Text(const char* name, int32_t room, std::string DATAMANAGE::*member) {
    return DataManageField{name, K::Text, room, member, nullptr, nullptr};
}
DataManageField Date(const char* name, YMDDATA DATAMANAGE::*member) {
    return DataManageField{name, K::Date, 0, nullptr, member, nullptr};
}
DataManageField Int(const char* name, int32_t DATAMANAGE::*member) {
    return DataManageField{name, K::Int, 0, nullptr, nullptr, member};
}
// Shares the int32_t member pointer with Int; only the kind tells that the column is a byte wide.
DataManageField Flag(const char* name, int32_t DATAMANAGE::*member) {
    return DataManageField{name, K::Flag, 0, nullptr, nullptr, member};
}

// The column name is made from the member's own name, so the two cannot differ: WQ_TEXT(Address,
// 45) would give "Address" with &DATAMANAGE::Address. Renaming a member therefore renames the
// column too.
#define WQ_TEXT(name, room) Text(#name, room, &DATAMANAGE::name)
#define WQ_DATE(name) Date(#name, &DATAMANAGE::name)
#define WQ_FLAG(name) Flag(#name, &DATAMANAGE::name)

// The order here is the read order, not the order of the struct: the furigana comes before the
// business name, which the struct declares first. A new column belongs at its place in the master,
// not beside its member.
std::vector<DataManageField> Build() {
    return {
        WQ_TEXT(KomonsakiCode, 11),
        WQ_TEXT(CmUDRO_KomonsakiNameFurigana, 105),
        WQ_TEXT(CmEN16_KomonsakiName, 56),
        WQ_DATE(JigyonendoFrom),
        WQ_DATE(JigyonendoTo),
        Int("HojinKojinKubun", &DATAMANAGE::HojinKojinKubun),
        WQ_TEXT(CmUDRO_KojinBangou, 13),
        WQ_TEXT(CmUDRO_HoujinBangou, 14),
        WQ_TEXT(CmUDRO_MailAddress, 51),
        WQ_TEXT(CmUDRO_PdfPassword, 21),
        WQ_TEXT(CmUDRO_YagoFurigana, 61),
        WQ_TEXT(CmUDRO_Yago, 31),
        WQ_TEXT(CmUDRO_Yuubin1, 4),
        WQ_TEXT(CmUDRO_Yuubin2, 5),
        WQ_TEXT(CmUDRO_AddressFuri1, 89),
        WQ_TEXT(CmUDRO_Address1, 45),
        WQ_TEXT(CmUDRO_AddressFuri2, 89),
        WQ_TEXT(CmUDRO_Address2, 45),
        WQ_TEXT(CmUDRO_SyoyuuTel1, 7),
        WQ_TEXT(CmUDRO_SyoyuuTel2, 5),
        WQ_TEXT(CmUDRO_SyoyuuTel3, 5),
        WQ_TEXT(CmUDRO_SimeiFuri2, 81),
        WQ_TEXT(CmUDRO_Simei2, 41),
        WQ_TEXT(DaiYakusyoku, 21),
        WQ_TEXT(CmUDRO_UserId, 21),
        WQ_TEXT(JigyouSyumoku, 33),
        WQ_TEXT(SihontouKingaku, 14),
        WQ_DATE(JigyoukaisiYMD),
        WQ_TEXT(CmUDRO_SinkokuKakari1, 21),
        WQ_TEXT(CmUDRO_SinkokuKakari2, 33),
        WQ_TEXT(CmUDRO_KakariTel1, 7),
        WQ_TEXT(CmUDRO_KakariTel2, 5),
        WQ_TEXT(CmUDRO_KakariTel3, 5),
        WQ_TEXT(CmUDRO_ZeirisiName1, 27),
        WQ_TEXT(CmUDRO_ZeirisiName2, 27),
        WQ_TEXT(CmUDRO_ZeirisiTel1, 7),
        WQ_TEXT(CmUDRO_ZeirisiTel2, 5),
        WQ_TEXT(CmUDRO_ZeirisiTel3, 5),
        WQ_TEXT(CmUDRO_UserIdZeirishi, 21),
        WQ_FLAG(TansyukuUmu),
        WQ_FLAG(ZoukaUmu),
        WQ_FLAG(HikazeiUmu),
        WQ_FLAG(KazeihyoujunnUmu),
        WQ_FLAG(TokubetuUmu),
        WQ_FLAG(ZeimuUmu),
        WQ_FLAG(AoiroUmu),
        WQ_TEXT(CmUDRO_DaiFuri, 81),
        WQ_TEXT(CmUDRO_DaiSimei, 61),
        WQ_TEXT(CmUDRO_DaiYuubin1, 4),
        WQ_TEXT(CmUDRO_DaiYuubin2, 5),
        WQ_TEXT(CmUDRO_DaiAddress, 161),
        WQ_TEXT(CmUDRO_DaiTel1, 7),
        WQ_TEXT(CmUDRO_DaiTel2, 5),
        WQ_TEXT(CmUDRO_DaiTel3, 5),
    };
}

#undef WQ_TEXT
#undef WQ_DATE
#undef WQ_FLAG

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference and
// pointers to its entries.
const std::vector<DataManageField>& DataManageFields() {
    static const std::vector<DataManageField> fields = Build();
    return fields;
}

// The settings record's column is looked up by the same name; without one, or with one of no
// positive size, the field keeps its own room. A room of 56 against a size of 53 gives 53, which
// is 52 bytes of text and the terminator. Dates, ints and flags have room 0 and stay at 0.
int32_t KeptRoom(const DataManageField& field) {
    const RecordColumn<KANYOSAKI>* kept = KanyosakiMasterFields().Find(field.name);
    return kept != nullptr && kept->size > 0 ? std::min(field.room, kept->size) : field.room;
}

}  // namespace wq
