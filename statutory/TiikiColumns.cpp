// The WqTiiki column lists of the head flags, the declaration header and the print options.
#include "statutory/TiikiColumns.h"

#include "data/KanyosakiRules.h"

namespace wq {

namespace {

using K = TiikiEntryKind;
using S = SINKOKUSHO;
using P = TIIKI_PRINFO;
using T = TIIKI;

}  // namespace

// Ties each header column of WqTiiki to its kind and to the SINKOKUSHO member holding its text.
// JigyoukaisiYMD has no entry, because it is a WQDATETEXT and not a single text; the 81 entries
// here plus its four texts make the 85 the schema test expects. That test takes Text entries as
// text columns and every other kind as byte columns. All the members listed are strings, so an
// entry pointing at the wrong one still compiles: check name and member together when adding a
// line.
const std::vector<TiikiSinkokushoColumn>& TiikiSinkokushoColumns() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const std::vector<TiikiSinkokushoColumn> columns = {
        {"SyoyuusyaCode", K::Text, &S::SyoyuusyaCode},
        {"TeisyutuInput", K::Flag, &S::TeisyutuInput},
        {"TeisyutuGengou", K::SubmissionEra, &S::TeisyutuGengou},
        {"TeisyutuYY", K::SubmissionPart, &S::TeisyutuYY},
        {"TeisyutuMM", K::SubmissionPart, &S::TeisyutuMM},
        {"TeisyutuDD", K::SubmissionPart, &S::TeisyutuDD},
        {"CmUDRO_Atesaki", K::Text, &S::CmUDRO_Atesaki},
        {"CmUDRO_Yuubin1", K::Text, &S::CmUDRO_Yuubin1},
        {"CmUDRO_Yuubin2", K::Text, &S::CmUDRO_Yuubin2},
        {"AddressInput", K::Flag, &S::AddressInput},
        {"CmUDRO_AddressFuri1", K::Text, &S::CmUDRO_AddressFuri1},
        {"CmUDRO_Address1", K::Text, &S::CmUDRO_Address1},
        {"CmUDRO_AddressFuri2", K::Text, &S::CmUDRO_AddressFuri2},
        {"CmUDRO_Address2", K::Text, &S::CmUDRO_Address2},
        {"CmUDRO_SyoyuuTel1", K::Text, &S::CmUDRO_SyoyuuTel1},
        {"CmUDRO_SyoyuuTel2", K::Text, &S::CmUDRO_SyoyuuTel2},
        {"CmUDRO_SyoyuuTel3", K::Text, &S::CmUDRO_SyoyuuTel3},
        {"SimeInput", K::Flag, &S::SimeInput},
        {"CmUDRO_SimeiFuri1", K::Text, &S::CmUDRO_SimeiFuri1},
        {"CmUDRO_Simei1", K::Text, &S::CmUDRO_Simei1},
        {"CmUDRO_SimeiFuri2", K::Text, &S::CmUDRO_SimeiFuri2},
        {"CmUDRO_Simei2", K::Text, &S::CmUDRO_Simei2},
        {"CmUDRO_YagouFuri", K::Text, &S::CmUDRO_YagouFuri},
        {"CmUDRO_Yagou", K::Text, &S::CmUDRO_Yagou},
        {"JigyouSyumokuInput", K::Flag, &S::JigyouSyumokuInput},
        {"JigyouSyumoku", K::Text, &S::JigyouSyumoku},
        {"SihontouKingaku", K::Text, &S::SihontouKingaku},
        {"JigyoukaisiYMDInput", K::Flag, &S::JigyoukaisiYMDInput},
        {"SinkokuKakariInput", K::Flag, &S::SinkokuKakariInput},
        {"CmUDRO_SinkokuKakari1", K::Text, &S::CmUDRO_SinkokuKakari1},
        {"CmUDRO_SinkokuKakari2", K::Text, &S::CmUDRO_SinkokuKakari2},
        {"CmUDRO_KakariTel1", K::Text, &S::CmUDRO_KakariTel1},
        {"CmUDRO_KakariTel2", K::Text, &S::CmUDRO_KakariTel2},
        {"CmUDRO_KakariTel3", K::Text, &S::CmUDRO_KakariTel3},
        {"ZeirisiNameInput", K::Flag, &S::ZeirisiNameInput},
        {"CmUDRO_ZeirisiName1", K::Text, &S::CmUDRO_ZeirisiName1},
        {"CmUDRO_ZeirisiName2", K::Text, &S::CmUDRO_ZeirisiName2},
        {"CmUDRO_ZeirisiTel1", K::Text, &S::CmUDRO_ZeirisiTel1},
        {"CmUDRO_ZeirisiTel2", K::Text, &S::CmUDRO_ZeirisiTel2},
        {"CmUDRO_ZeirisiTel3", K::Text, &S::CmUDRO_ZeirisiTel3},
        {"UmuInput", K::Flag, &S::UmuInput},
        {"TansyukuUmu", K::Flag, &S::TansyukuUmu},
        {"ZoukaUmu", K::Flag, &S::ZoukaUmu},
        {"HikazeiUmu", K::Flag, &S::HikazeiUmu},
        {"KazeihyoujunnUmu", K::Flag, &S::KazeihyoujunnUmu},
        {"TokubetuUmu", K::Flag, &S::TokubetuUmu},
        {"ZeimuUmu", K::Flag, &S::ZeimuUmu},
        {"AoiroUmu", K::Flag, &S::AoiroUmu},
        {"CmUDRO_JigyousyoAdd1", K::Text, &S::CmUDRO_JigyousyoAdd1},
        {"CmUDRO_JigyousyoAdd2", K::Text, &S::CmUDRO_JigyousyoAdd2},
        {"CmUDRO_JigyousyoAdd3", K::Text, &S::CmUDRO_JigyousyoAdd3},
        {"SyakuyouUmu", K::Flag, &S::SyakuyouUmu},
        {"CmUDRO_KasinusiMei1", K::Text, &S::CmUDRO_KasinusiMei1},
        {"CmUDRO_KasinusiMei2", K::Text, &S::CmUDRO_KasinusiMei2},
        {"SyoyuuKubun", K::Flag, &S::SyoyuuKubun},
        {"Bikou1", K::Text, &S::Bikou1},
        {"Bikou2", K::Text, &S::Bikou2},
        {"Bikou3", K::Text, &S::Bikou3},
        {"Bikou4", K::Text, &S::Bikou4},
        {"Bikou5", K::Text, &S::Bikou5},
        {"Bikou6", K::Text, &S::Bikou6},
        {"CmUDRO_UserId", K::Text, &S::CmUDRO_UserId},
        {"CmUDRO_UserIdZeirishi", K::Text, &S::CmUDRO_UserIdZeirishi},
        {"HonKubun", K::Flag, &S::HonKubun},
        {"CmUDRO_HonYuubin1", K::Text, &S::CmUDRO_HonYuubin1},
        {"CmUDRO_HonYuubin2", K::Text, &S::CmUDRO_HonYuubin2},
        {"CmUDRO_HonAddress", K::Text, &S::CmUDRO_HonAddress},
        {"CmUDRO_HonTel1", K::Text, &S::CmUDRO_HonTel1},
        {"CmUDRO_HonTel2", K::Text, &S::CmUDRO_HonTel2},
        {"CmUDRO_HonTel3", K::Text, &S::CmUDRO_HonTel3},
        {"DaiInfoInput", K::Flag, &S::DaiInfoInput},
        {"CmUDRO_DaiFuri", K::Text, &S::CmUDRO_DaiFuri},
        {"CmUDRO_DaiSimei", K::Text, &S::CmUDRO_DaiSimei},
        {"CmUDRO_DaiYuubin1", K::Text, &S::CmUDRO_DaiYuubin1},
        {"CmUDRO_DaiYuubin2", K::Text, &S::CmUDRO_DaiYuubin2},
        {"CmUDRO_DaiAddress", K::Text, &S::CmUDRO_DaiAddress},
        {"CmUDRO_DaiTel1", K::Text, &S::CmUDRO_DaiTel1},
        {"CmUDRO_DaiTel2", K::Text, &S::CmUDRO_DaiTel2},
        {"CmUDRO_DaiTel3", K::Text, &S::CmUDRO_DaiTel3},
        {"ShichousonCode", K::Text, &S::ShichousonCode},
        {"DaiYakusyoku", K::Text, &S::DaiYakusyoku},
    };
    return columns;
}

// The entries follow the member order of TIIKI_PRINFO. The last number of an entry is 1 except for
// KazeiGoukeiZero and KazeiZeroKubun, with 0, and MeisaiZanzonrituHyouji, with 2. It is
// independent of the struct's own initialisers, which are all 0, so changing one does not change
// the other.
const std::array<TiikiPrInfoColumn, 19>& TiikiPrInfoColumns() {
    // The size must change together with the list. One entry too many does not compile, but one
    // too few does, and leaves an empty entry at the end that names no column.
    static const std::array<TiikiPrInfoColumn, 19> columns = {{
        {"KazeiSinkokuNendo", &P::KazeiSinkokuNendo, 1},
        {"KazeiChouboHyouka", &P::KazeiChouboHyouka, 1},
        {"KazeiKetteikagaku", &P::KazeiKetteikagaku, 1},
        {"KazeiKazeihyoujyungaku", &P::KazeiKazeihyoujyungaku, 1},
        {"KazeiGoukeiKirisute", &P::KazeiGoukeiKirisute, 1},
        {"KazeiGoukeiZero", &P::KazeiGoukeiZero, 0},
        {"MeisaiGengouHyouji", &P::MeisaiGengouHyouji, 1},
        {"MeisaiZanzonrituHyouji", &P::MeisaiZanzonrituHyouji, 2},
        {"MeisaiSinkokuNendo", &P::MeisaiSinkokuNendo, 1},
        {"MeisaiSisanCode", &P::MeisaiSisanCode, 1},
        {"MeisaiSisanName", &P::MeisaiSisanName, 1},
        {"MeisaiMeishouKubun", &P::MeisaiMeishouKubun, 1},
        {"MeisaiSuuryou", &P::MeisaiSuuryou, 1},
        {"MeisaiSuuryouKubun", &P::MeisaiSuuryouKubun, 1},
        {"MeisaiKagaku", &P::MeisaiKagaku, 1},
        {"MeisaiKazeiRitu", &P::MeisaiKazeiRitu, 1},
        {"KazeiZeroKubun", &P::KazeiZeroKubun, 0},
        {"MeisaiKazeiGaku", &P::MeisaiKazeiGaku, 1},
        {"MeisaiTekiyou", &P::MeisaiTekiyou, 1},
    }};
    return columns;
}

// Gives the number at the start of a text. Reading stops at the first character that is not a
// digit, so "12a3" gives 12, while "", "-5" and " 7" give 0. The caller cannot tell such a 0 from
// an entered "0".
int32_t TiikiLeadingDigits(const std::string& text) {
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        // Digits are taken only while the value is below 100000000, so the largest result is
        // 99999999 * 10 + 9 = 999999999, which fits int32_t. Further digits are read but dropped:
        // "1234567890" gives 123456789. Leading zeros do not use up the limit.
        if (value < 100000000) value = value * 10 + (c - '0');
    }
    // The cast loses nothing, because the limit in the loop keeps the value within nine digits.
    return static_cast<int32_t>(value);
}

// Turns the four submission texts into numbers and returns the answer of TeisyutuDateFault
// unchanged. The header itself is not altered. A blank part is checked as 0 and a part such as
// "4x" as 4; an overlong one stays a large number and does not wrap round to a small one that
// could pass for a date part.
std::string TiikiTeisyutuFault(const SINKOKUSHO& s) {
    // The values go in by position: 0, then era, year, month and day. Texts "5", "06", "4" and ""
    // give {0, 5, 6, 4, 0}. All four come from the same function as int32_t, so month and day in
    // the wrong order would go unnoticed by the compiler.
    const YMDDATA date{0, TiikiLeadingDigits(s.TeisyutuGengou), TiikiLeadingDigits(s.TeisyutuYY),
                       TiikiLeadingDigits(s.TeisyutuMM), TiikiLeadingDigits(s.TeisyutuDD)};
    return TeisyutuDateFault(date);
}

// One list covers flags from two classes: PRFlag12 to PRFlag16Zenkai are declared in TIIKI itself,
// the first eleven are inherited. A pointer to a base-class member converts implicitly to one of
// the derived class, so a caller can apply every entry to a TIIKI in the same way.
const std::array<TiikiFlagColumn, 17>& TiikiHeadFlagColumns() {
    // The schema test expects a byte column for each entry and rejects a column name that the
    // header or print option list also uses.
    static const std::array<TiikiFlagColumn, 17> columns = {{
        {"PRFlag1", &T::PRFlag1},   {"PRFlag2", &T::PRFlag2},   {"PRFlag3", &T::PRFlag3},
        {"PRFlag4", &T::PRFlag4},   {"PRFlag5", &T::PRFlag5},   {"PRFlag6", &T::PRFlag6},
        {"PRFlag7", &T::PRFlag7},   {"PRFlag8", &T::PRFlag8},   {"PRFlag9", &T::PRFlag9},
        {"PRFlag10", &T::PRFlag10}, {"PRFlag11", &T::PRFlag11}, {"PRFlag12", &T::PRFlag12},
        {"PRFlag13", &T::PRFlag13}, {"PRFlag14", &T::PRFlag14}, {"PRFlag15", &T::PRFlag15},
        {"PRFlag16", &T::PRFlag16}, {"PRFlag16Zenkai", &T::PRFlag16Zenkai},
    }};
    return columns;
}

}  // namespace wq
