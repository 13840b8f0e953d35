// Column tables of the business settings: the 145 columns of WqKanyosaki, the thirteen
// info tables and the fields the business master fills.
#include "model/KANYOSAKI.h"

#include <string>

namespace wq {

namespace {

// ----- Blocks shared by the info tables -----

template <class Info>
void AddTotals(ColumnListBuilder<Info>& b) {
    // Nine Byte columns, with the three of each number side by side. WQ_COLUMN gets a single name,
    // so the column and the member of Info share it, and a struct that lacks one of the nine
    // members does not compile with this helper.
    b.WQ_COLUMN(Info, Byte, SyuukeiKubun1).WQ_COLUMN(Info, Byte, SyuukeiUmu1).WQ_COLUMN(Info, Byte, Kaipage1);
    b.WQ_COLUMN(Info, Byte, SyuukeiKubun2).WQ_COLUMN(Info, Byte, SyuukeiUmu2).WQ_COLUMN(Info, Byte, Kaipage2);
    b.WQ_COLUMN(Info, Byte, SyuukeiKubun3).WQ_COLUMN(Info, Byte, SyuukeiUmu3).WQ_COLUMN(Info, Byte, Kaipage3);
}

// Stays separate from AddTotals and AddOrder because the tables place the blocks differently:
// WqShougakuInfo has the order columns before these three, WqGensonInfo after them and behind two
// columns of its own. One joint helper would change the column order of some table.
template <class Info>
void AddPRChoice(ColumnListBuilder<Info>& b) {
    b.WQ_COLUMN(Info, Byte, PRChoiceSisansyurui).WQ_COLUMN(Info, Byte, PRChoiceHonsiten);
    b.WQ_COLUMN(Info, Byte, PRChoiceBumon);
}

// Of the tables that call AddTotals, WqGetugakuInfo and WqShoukyakuyoteiInfo do without these two
// columns; WqLeaseSaimuHensaiyoteiInfo has them without AddTotals.
template <class Info>
void AddOrder(ColumnListBuilder<Info>& b) {
    b.WQ_COLUMN(Info, Byte, Syuturyokujyun).WQ_COLUMN(Info, Byte, SyutuYmdSort);
}

template <class Info>
void AddLeaseKubun(ColumnListBuilder<Info>& b) {
    b.WQ_COLUMN(Info, Byte, ShoyuukenitenKubun).WQ_COLUMN(Info, Byte, ShoyuukennitengaiBaibaiKubun);
    b.WQ_COLUMN(Info, Byte, ShoyuukennitengaiChintaishakuKubun).WQ_COLUMN(Info, Byte, OperatingKubun);
}

// Each kind column stands right before its texts: one with four texts, then two with a single
// text, nine columns in all. The sizes 13 and 51 equal those of SisanCode and SisanMeishou in
// WqIkkatuMeisai, so a condition has the same room as the value it is named after.
template <class Info>
void AddShiborikomi(ColumnListBuilder<Info>& b) {
    b.WQ_COLUMN(Info, Byte, ShiborikomiSisanCodeKubun);
    b.WQ_TEXT_COLUMN(Info, Text, ShiborikomiSisanCode1, 13).WQ_TEXT_COLUMN(Info, Text, ShiborikomiSisanBukatuCode1, 5);
    b.WQ_TEXT_COLUMN(Info, Text, ShiborikomiSisanCode2, 13).WQ_TEXT_COLUMN(Info, Text, ShiborikomiSisanBukatuCode2, 5);
    b.WQ_COLUMN(Info, Byte, ShiborikomiSisanMeishouKubun).WQ_TEXT_COLUMN(Info, Text, ShiborikomiSisanMeishou, 51);
    b.WQ_COLUMN(Info, Byte, ShiborikomiKeiyakubangouKubun).WQ_TEXT_COLUMN(Info, Text, ShiborikomiKeiyakubangou, 21);
}

// A date condition: the kind column, then two dates of four byte columns each
// (<stem>Gengou1 .. <stem>DD1, <stem>Gengou2 .. <stem>DD2).
#define WQ_DATE_CONDITION(b, Info, stem)                                                                        \
    do {                                                                                                         \
        (b).WQ_COLUMN(Info, Byte, stem##Kubun);                                                                  \
        (b).EraDate(#stem "Gengou1", #stem "YY1", #stem "MM1", #stem "DD1", #stem "1",                           \
                    [](Info& r) { return &r.stem##1; });                                                         \
        (b).EraDate(#stem "Gengou2", #stem "YY2", #stem "MM2", #stem "DD2", #stem "2",                           \
                    [](Info& r) { return &r.stem##2; });                                                         \
    } while (0)

// The search conditions name their from and to dates <stem>GengouFrom .. <stem>DDTo.
#define WQ_FROM_TO_DATE(b, stem)                                                                               \
    do {                                                                                                         \
        (b).WQ_COLUMN(WQKENSAKUJOUKEN, Byte, stem##Jyouken);                                                      \
        (b).EraDate(#stem "GengouFrom", #stem "YYFrom", #stem "MMFrom", #stem "DDFrom", #stem "From",             \
                    [](WQKENSAKUJOUKEN& r) { return &r.stem##From; });                                           \
        (b).EraDate(#stem "GengouTo", #stem "YYTo", #stem "MMTo", #stem "DDTo", #stem "To",                       \
                    [](WQKENSAKUJOUKEN& r) { return &r.stem##To; });                                             \
    } while (0)

// Each table that uses this key takes its own copy, so a builder may extend it without touching
// the others, as BuildTepraPrint does. The vector is filled while the program's globals are set
// up, so the first call of a getter that needs it has to come after that, as a call made from main
// does.
const std::vector<std::pair<std::string, ColumnType>> kInfoKey = {{"VqDataKey", ColumnType::Long}};

// ----- WqKanyosaki -----

#define COL(Type, name) WQ_COLUMN(KANYOSAKI, Type, name)
// COL and TXT fix the record type to KANYOSAKI and serve the two builders that follow. The info
// tables each have a struct of their own and pass it to WQ_COLUMN themselves.
#define TXT(Type, name, size) WQ_TEXT_COLUMN(KANYOSAKI, Type, name, size)

// The order of the calls is the order of the columns: 25 before the twelve fiscal months, 36 for
// the months and 84 after them, 145 in all. The builder is bound to t and needs no closing call,
// so t is returned as soon as the last column is in.
RecordTable<KANYOSAKI> BuildKanyosaki() {
    RecordTable<KANYOSAKI> t;
    t.table = "WqKanyosaki";
    t.keyColumns = kInfoKey;
    ColumnListBuilder<KANYOSAKI> b(t);
    b.COL(Date, SeturituYMD).COL(Date, CyuukannYMD).COL(Byte, CyukanCalcKubun);
    // No member takes this column: the member name is empty, the accessor returns an empty
    // FieldRef and the link is Unkept. It still holds its place as the fourth of the 145, and
    // without it the list would be one column short of the table.
    b.Add("IsConvertData", ColumnType::Byte, 0, "", [](KANYOSAKI&) { return FieldRef{}; }, ColumnLink::Unkept);
    b.COL(Byte, SisanSyuruiLength).COL(Byte, SisanLength).COL(Byte, IkkatuSisanLength);
    b.COL(Byte, HonsitenLength).COL(Byte, BumonLength).COL(Byte, GensonGroupLength).COL(Byte, TiikiLength);
    b.COL(Byte, BukatsuLength).COL(Byte, IdouTukiKeijyou).COL(Byte, HasuuSyoukyaku).COL(Byte, HasuuZanzon);
    b.COL(Byte, TukisuuKeisanKubun).COL(Byte, TukisuuKeisanKubun_Chouhyou);
    b.COL(Byte, ShokyakuSisanCalcH19).COL(Byte, SyokitiTeiritu250).COL(Byte, KessansyoRendousaki);
    b.COL(Byte, TokubetuShoukyakuKeijyouMonth).COL(Byte, HasuuGetujiSyori).COL(Byte, HasuuGetujiCalc);
    b.COL(Byte, HasuuYuukyuuMonth).COL(Byte, YuukyuuSisanHaifu);
    // Column names count from 1 and NendoMonth from 0: i = 0 gives HyoudaiMonth1, NendoFrom1 and
    // NendoTo1 on NendoMonth[0], and i = 11 gives the three ending in 12 on NendoMonth[11]. The
    // three columns of a month stay together; a loop for each kind would change the order.
    for (int i = 0; i < 12; ++i) {
        const std::string n = std::to_string(i + 1);
        const std::string m = "NendoMonth[" + std::to_string(i) + "].";
        // The accessor is used after the loop has ended, so it captures i by value; a reference
        // would point to a variable that is gone. The written return type turns the member's
        // address, whatever its type, into a FieldRef.
        b.Add("HyoudaiMonth" + n, ColumnType::Byte, 0, m + "HyoudaiMonth",
              [i](KANYOSAKI& r) -> FieldRef { return &r.NendoMonth[i].HyoudaiMonth; });
        b.Add("NendoFrom" + n, ColumnType::Date, 0, m + "NendoFrom",
              [i](KANYOSAKI& r) -> FieldRef { return &r.NendoMonth[i].NendoFrom; });
        b.Add("NendoTo" + n, ColumnType::Date, 0, m + "NendoTo",
              [i](KANYOSAKI& r) -> FieldRef { return &r.NendoMonth[i].NendoTo; });
    }
    // These four parts keep a member each, unlike the dates of the info tables, where EraDate
    // joins four such columns into one member.
    b.COL(Byte, TeisyutuGengou).COL(Byte, TeisyutuYY).COL(Byte, TeisyutuMM).COL(Byte, TeisyutuDD);
    b.COL(Byte, SisanListNarabijyun).COL(Byte, SisanListCodeBunrui).COL(Byte, HasuuLease);
    b.COL(Byte, LeaseSisanListNarabijyun).COL(Byte, LeaseSisanListCodeBunrui);
    b.COL(Byte, SisanCodeAutoInput).COL(Byte, UseBunkatuCode).COL(Byte, UseKouzou).COL(Byte, UseSaimoku);
    b.COL(Byte, UseTanni).COL(Byte, IkkatuAutoCalc).COL(Byte, DaiChouhyouSyurui).COL(Date, DaiKeisanSiteibiYMD);
    // These nine have the layout of AddTotals, but the prefix Dai belongs to the column and member
    // names, so the helper does not fit. The groups with the prefixes Bep and Ikkatu repeat the
    // layout further down for the same reason.
    b.COL(Byte, DaiSyuukeiKubun1).COL(Byte, DaiSyuukeiUmu1).COL(Byte, DaiKaipage1);
    b.COL(Byte, DaiSyuukeiKubun2).COL(Byte, DaiSyuukeiUmu2).COL(Byte, DaiKaipage2);
    b.COL(Byte, DaiSyuukeiKubun3).COL(Byte, DaiSyuukeiUmu3).COL(Byte, DaiKaipage3);
    b.COL(Byte, DaiSyuturyokujyun).COL(Byte, DaiSisanBunruiSyukei).COL(Byte, DaiHishoukyakuKubun);
    b.COL(Byte, DaiPRChoiceSisansyurui).COL(Byte, DaiPRChoiceHonsiten).COL(Byte, DaiPRChoiceBumon);
    b.TXT(Text, DaiChouhyoumei1, 61).TXT(Text, DaiChouhyoumei2, 61).TXT(Text, DaiChouhyoumei3, 61);
    b.TXT(Text, DaiChouhyoumei4, 61).TXT(Text, DaiChouhyoumei5, 61).TXT(Text, DaiChouhyoumei6, 61);
    b.TXT(Text, DaiChouhyoumei7, 61).TXT(Text, DaiChouhyoumei8, 61);
    b.COL(Byte, DaiCalcKessannKubun).COL(Byte, DaiPRKafusokuKubun).COL(Byte, DaiSyukeiJyokyakuKubun);
    b.COL(Byte, DaiSyutuYmdSort).COL(Byte, DaiPRKubun1).COL(Byte, DaiSouzokuGappeiKubun);
    b.COL(Byte, DaiJyokyosaimuKubun);
    b.COL(Date, BepKeisanSiteibi).COL(Byte, BepMeishouJyoudan).COL(Byte, BepMeishouGedan);
    b.COL(Byte, BepSyuukeiKubun1).COL(Byte, BepSyuukeiUmu1).COL(Byte, BepKaipage1);
    b.COL(Byte, BepSyuukeiKubun2).COL(Byte, BepSyuukeiUmu2).COL(Byte, BepKaipage2);
    b.COL(Byte, BepSyuukeiKubun3).COL(Byte, BepSyuukeiUmu3).COL(Byte, BepKaipage3);
    // Bep has only the first of the three PRChoice columns, and Ikkatu only the other two; the
    // full set appears under Dai alone.
    b.COL(Byte, BepPRChoiceSisansyurui).COL(Byte, BepPRIkkatuShoukyaku).COL(Byte, BepSyuturyokujyun);
    b.COL(Byte, BepSyukeiJyokyakuKubun).COL(Byte, BepSyutuYmdSort).COL(Byte, BepPRShougakuKubun);
    b.COL(Byte, ShoukyakuHousiki).COL(Date, IkkatuKeisanSiteibi);
    b.COL(Byte, IkkatuSyuukeiKubun1).COL(Byte, IkkatuSyuukeiUmu1).COL(Byte, IkkatuKaipage1);
    b.COL(Byte, IkkatuSyuukeiKubun2).COL(Byte, IkkatuSyuukeiUmu2).COL(Byte, IkkatuKaipage2);
    b.COL(Byte, IkkatuSyuukeiKubun3).COL(Byte, IkkatuSyuukeiUmu3).COL(Byte, IkkatuKaipage3);
    b.COL(Byte, IkkatuSyuturyokujyun).COL(Byte, IkkatuSyutuYmdSort).COL(Byte, IkkatuSonkinPRUmu);
    b.COL(Byte, IkkatuShoukyakuzumiPRUmu).COL(Byte, IkkatuSougouPRUmu).COL(Byte, IkkatuPRChoiceHonsiten);
    b.COL(Byte, IkkatuPRChoiceBumon).COL(Byte, IkkatuIdouDispKubun);
    return t;
}

// Describes further fields of the same KANYOSAKI record. The 54 names here do not occur among the
// 145 columns above, so filling a record from one list leaves what the other brought. The table
// name and key columns are not set, so this list cannot address a database table by itself; it
// only says which member takes which field, with its type and size.
RecordTable<KANYOSAKI> BuildMasterFields() {
    RecordTable<KANYOSAKI> t;
    ColumnListBuilder<KANYOSAKI> b(t);
    b.TXT(Text, KomonsakiCode, 11).TXT(Text, CmEN16_KomonsakiName, 53);
    b.TXT(Text, CmUDRO_KomonsakiNameFurigana, 105).COL(Date, JigyonendoFrom).COL(Date, JigyonendoTo);
    b.COL(Long, HojinKojinKubun);
    b.TXT(Text, CmUDRO_KojinBangou, 13).TXT(Text, CmUDRO_HoujinBangou, 14).TXT(Text, CmUDRO_MailAddress, 51);
    b.TXT(Text, CmUDRO_PdfPassword, 21).TXT(Text, CmUDRO_Yago, 31).TXT(Text, CmUDRO_YagoFurigana, 61);
    b.TXT(Text, CmUDRO_Yuubin1, 4).TXT(Text, CmUDRO_Yuubin2, 5);
    b.TXT(Text, CmUDRO_AddressFuri1, 89).TXT(Text, CmUDRO_Address1, 45);
    b.TXT(Text, CmUDRO_AddressFuri2, 89).TXT(Text, CmUDRO_Address2, 45);
    b.TXT(Text, CmUDRO_SyoyuuTel1, 7).TXT(Text, CmUDRO_SyoyuuTel2, 5).TXT(Text, CmUDRO_SyoyuuTel3, 5);
    b.TXT(Text, CmUDRO_UserId, 21).TXT(Text, CmUDRO_SimeiFuri2, 81).TXT(Text, CmUDRO_Simei2, 41);
    b.TXT(Text, DaiYakusyoku, 21).TXT(Text, JigyouSyumoku, 33).TXT(Text, SihontouKingaku, 14);
    b.COL(Date, JigyoukaisiYMD);
    b.TXT(Text, CmUDRO_SinkokuKakari1, 21).TXT(Text, CmUDRO_SinkokuKakari2, 33);
    b.TXT(Text, CmUDRO_KakariTel1, 7).TXT(Text, CmUDRO_KakariTel2, 5).TXT(Text, CmUDRO_KakariTel3, 5);
    b.TXT(Text, CmUDRO_UserIdZeirishi, 21).TXT(Text, CmUDRO_ZeirisiName1, 27).TXT(Text, CmUDRO_ZeirisiName2, 27);
    b.TXT(Text, CmUDRO_ZeirisiTel1, 7).TXT(Text, CmUDRO_ZeirisiTel2, 5).TXT(Text, CmUDRO_ZeirisiTel3, 5);
    // These seven flags are Long, as is HojinKojinKubun, whereas WqKanyosaki has no Long column
    // and keeps its choices as Byte. A field moved between the two lists needs its type checked.
    b.COL(Long, TansyukuUmu).COL(Long, ZoukaUmu).COL(Long, HikazeiUmu).COL(Long, KazeihyoujunnUmu);
    b.COL(Long, TokubetuUmu).COL(Long, ZeimuUmu).COL(Long, AoiroUmu);
    b.TXT(Text, CmUDRO_DaiFuri, 81).TXT(Text, CmUDRO_DaiSimei, 61);
    b.TXT(Text, CmUDRO_DaiYuubin1, 4).TXT(Text, CmUDRO_DaiYuubin2, 5).TXT(Text, CmUDRO_DaiAddress, 161);
    b.TXT(Text, CmUDRO_DaiTel1, 7).TXT(Text, CmUDRO_DaiTel2, 5).TXT(Text, CmUDRO_DaiTel3, 5);
    return t;
}

#undef COL
#undef TXT

// ----- The info tables -----

template <class Info>
RecordTable<Info> InfoTable(const char* name) {
    // Gives an info table its name and the one-column key and leaves the columns to the caller's
    // builder. Info cannot be deduced from the argument, so each caller names its struct, through
    // the alias I.
    RecordTable<Info> t;
    t.table = name;
    t.keyColumns = kInfoKey;
    return t;
}

RecordTable<WQSHIWAKEDATA> BuildShiwakeData() {
    using I = WQSHIWAKEDATA;
    auto t = InfoTable<I>("WqShiwakeData");
    ColumnListBuilder<I> b(t);
    b.WQ_COLUMN(I, Byte, OutputKikan).WQ_COLUMN(I, Date, OutputKikanFrom).WQ_COLUMN(I, Date, OutputKikanTo);
    b.WQ_COLUMN(I, Byte, TyouseigakuKubun).WQ_COLUMN(I, Long, DenpyouNumber).WQ_COLUMN(I, Byte, HozyoKamoku);
    b.WQ_COLUMN(I, Byte, Tekiyou).WQ_COLUMN(I, Byte, KingakuZero).WQ_COLUMN(I, Byte, Jyokyosaimu);
    b.WQ_COLUMN(I, Byte, OutputFile);
    return t;
}

// One date, 9 totals, 2 order, 3 choice and 3 own columns make 18. The next table has 18 as well,
// but with TaisyouKikan in front and no IdouDispKubun, so equal length does not make the two lists
// interchangeable.
RecordTable<WQSHOUGAKUINFO> BuildShougakuInfo() {
    using I = WQSHOUGAKUINFO;
    auto t = InfoTable<I>("WqShougakuInfo");
    ColumnListBuilder<I> b(t);
    b.WQ_COLUMN(I, Date, KeisanSiteibi);
    AddTotals(b);
    AddOrder(b);
    AddPRChoice(b);
    b.WQ_COLUMN(I, Byte, ToukiSyuturyokuKubun).WQ_COLUMN(I, Byte, ZenkiJyokyakuDispKubun);
    b.WQ_COLUMN(I, Byte, IdouDispKubun);
    return t;
}

RecordTable<WQJYOKYOSAIMUINFO> BuildJyokyosaimuInfo() {
    using I = WQJYOKYOSAIMUINFO;
    auto t = InfoTable<I>("WqJyokyosaimuInfo");
    ColumnListBuilder<I> b(t);
    b.WQ_COLUMN(I, Byte, TaisyouKikan).WQ_COLUMN(I, Date, KeisanSiteibi);
    AddTotals(b);
    AddOrder(b);
    AddPRChoice(b);
    b.WQ_COLUMN(I, Byte, ToukiSyuturyokuKubun).WQ_COLUMN(I, Byte, ZenkiJyokyakuDispKubun);
    return t;
}

RecordTable<WQLEASEBUKKENDAICHOINFO> BuildLeaseBukkenDaichoInfo() {
    using I = WQLEASEBUKKENDAICHOINFO;
    auto t = InfoTable<I>("WqLeaseBukkenDaichoInfo");
    ColumnListBuilder<I> b(t);
    b.WQ_COLUMN(I, Byte, TaisyouKikan).WQ_COLUMN(I, Date, KeisanSiteibi);
    AddTotals(b);
    AddOrder(b);
    AddPRChoice(b);
    AddLeaseKubun(b);
    b.WQ_COLUMN(I, Byte, MikeikaTaishougaiDispKubun);
    AddShiborikomi(b);
    // Each use adds nine columns. Here they are ShiborikomiKeiyakuKaishibiKubun, the four parts
    // ending in 1, which fill the member ShiborikomiKeiyakuKaishibi1, and the four ending in 2,
    // which fill ShiborikomiKeiyakuKaishibi2. The four uses make 36 of the table's 73 columns.
    WQ_DATE_CONDITION(b, I, ShiborikomiKeiyakuKaishibi);
    WQ_DATE_CONDITION(b, I, ShiborikomiKeiyakuShuuryoubi);
    WQ_DATE_CONDITION(b, I, ShiborikomiShiharaiKaishibi);
    WQ_DATE_CONDITION(b, I, ShiborikomiKaiyakuNengappi);
    b.WQ_COLUMN(I, Byte, ShiborikomiBikou1Kubun).WQ_TEXT_COLUMN(I, Text, ShiborikomiBikou1, 41);
    b.WQ_COLUMN(I, Byte, ShiborikomiBikou2Kubun).WQ_TEXT_COLUMN(I, Text, ShiborikomiBikou2, 41);
    b.WQ_COLUMN(I, Byte, ShiborikomiBikou3Kubun).WQ_TEXT_COLUMN(I, Text, ShiborikomiBikou3, 41);
    b.WQ_COLUMN(I, Byte, ShiborikomiBikouKubun);
    return t;
}

// Calls the same five shared blocks as WqLeaseBukkenDaichoInfo in the same sequence, but has two
// dates in front and no date conditions, which leaves 32 columns.
RecordTable<WQGETUJILEASEINFO> BuildGetujiLeaseInfo() {
    using I = WQGETUJILEASEINFO;
    auto t = InfoTable<I>("WqGetujiLeaseInfo");
    ColumnListBuilder<I> b(t);
    b.WQ_COLUMN(I, Date, KeisanSiteibiFrom).WQ_COLUMN(I, Date, KeisanSiteibiTo);
    AddTotals(b);
    AddOrder(b);
    AddPRChoice(b);
    b.WQ_COLUMN(I, Byte, SisanBunruiSyukei).WQ_COLUMN(I, Byte, MeisaishuturyokuKubun);
    b.WQ_COLUMN(I, Byte, IdouDispChange);
    AddLeaseKubun(b);
    AddShiborikomi(b);
    return t;
}

// Has no AddTotals block, and of the four date conditions of WqLeaseBukkenDaichoInfo only the
// first, 27 columns in all.
RecordTable<WQLEASESAIMUHENSAIYOTEIINFO> BuildLeaseSaimuHensaiyoteiInfo() {
    using I = WQLEASESAIMUHENSAIYOTEIINFO;
    auto t = InfoTable<I>("WqLeaseSaimuHensaiyoteiInfo");
    ColumnListBuilder<I> b(t);
    AddOrder(b);
    AddPRChoice(b);
    AddLeaseKubun(b);
    AddShiborikomi(b);
    WQ_DATE_CONDITION(b, I, ShiborikomiKeiyakuKaishibi);
    return t;
}

RecordTable<WQGETUGAKUINFO> BuildGetugakuInfo() {
    using I = WQGETUGAKUINFO;
    auto t = InfoTable<I>("WqGetugakuInfo");
    ColumnListBuilder<I> b(t);
    b.WQ_COLUMN(I, Date, KeisanSiteibiFrom).WQ_COLUMN(I, Date, KeisanSiteibiTo);
    AddTotals(b);
    AddPRChoice(b);
    b.WQ_COLUMN(I, Byte, CalcGetujiRuikei).WQ_COLUMN(I, Byte, CalcKessannKubun).WQ_COLUMN(I, Byte, JyokyoSaimuKubun);
    b.WQ_COLUMN(I, Byte, IkkatuKubun).WQ_COLUMN(I, Byte, ShougakuKubun).WQ_COLUMN(I, Byte, SisanBunruiSyukei);
    b.WQ_COLUMN(I, Byte, MeisaUsed).WQ_COLUMN(I, Byte, IdouDispChange);
    b.WQ_COLUMN(I, Byte, SelectGetugaku1).WQ_COLUMN(I, Byte, SelectGetugaku2);
    b.WQ_COLUMN(I, Byte, SelectGetugaku3).WQ_COLUMN(I, Byte, SelectGetugaku4);
    return t;
}

RecordTable<WQSHOUKYAKUYOTEIINFO> BuildShoukyakuyoteiInfo() {
    using I = WQSHOUKYAKUYOTEIINFO;
    auto t = InfoTable<I>("WqShoukyakuyoteiInfo");
    ColumnListBuilder<I> b(t);
    b.WQ_COLUMN(I, Long, SyuturyokuKikan);
    AddTotals(b);
    AddPRChoice(b);
    b.WQ_COLUMN(I, Byte, IkkatuKubun).WQ_COLUMN(I, Byte, ShougakuKubun).WQ_COLUMN(I, Byte, SisanBunruiSyukei);
    b.WQ_COLUMN(I, Byte, MeisaUsed).WQ_COLUMN(I, Byte, JyokyakuUsed).WQ_COLUMN(I, Byte, JyokyoSaimuKubun);
    b.WQ_COLUMN(I, Byte, SelectYotei1).WQ_COLUMN(I, Byte, SelectYotei2);
    b.WQ_COLUMN(I, Byte, SelectYotei3).WQ_COLUMN(I, Byte, SelectYotei4);
    return t;
}

// Here AddOrder follows the table's own choices, and one more column comes after it.
// WqKicyuJyokyakukuInfo has the same sequence without HishoukyakuKubun and without that last
// column, 16 instead of 18.
RecordTable<WQKICYUSYUTOKUINFO> BuildKicyuSyutokuInfo() {
    using I = WQKICYUSYUTOKUINFO;
    auto t = InfoTable<I>("WqKicyuSyutokuInfo");
    ColumnListBuilder<I> b(t);
    AddTotals(b);
    AddPRChoice(b);
    b.WQ_COLUMN(I, Byte, CalcKessannKubun).WQ_COLUMN(I, Byte, HishoukyakuKubun);
    b.WQ_COLUMN(I, Byte, SisanBunruiSyukei);
    AddOrder(b);
    b.WQ_COLUMN(I, Byte, SouzokuGappeiSisanSyuturyoku);
    return t;
}

RecordTable<WQKICYUJYOKYAKUKUINFO> BuildKicyuJyokyakukuInfo() {
    using I = WQKICYUJYOKYAKUKUINFO;
    auto t = InfoTable<I>("WqKicyuJyokyakukuInfo");
    ColumnListBuilder<I> b(t);
    AddTotals(b);
    AddPRChoice(b);
    b.WQ_COLUMN(I, Byte, CalcKessannKubun).WQ_COLUMN(I, Byte, SisanBunruiSyukei);
    AddOrder(b);
    return t;
}

RecordTable<WQGENSONINFO> BuildGensonInfo() {
    using I = WQGENSONINFO;
    auto t = InfoTable<I>("WqGensonInfo");
    ColumnListBuilder<I> b(t);
    b.WQ_COLUMN(I, Date, KeisanSiteibi);
    AddTotals(b);
    AddPRChoice(b);
    b.WQ_COLUMN(I, Byte, PRChoiceGenson).WQ_COLUMN(I, Byte, ToukiGensonBunruiSyukei);
    AddOrder(b);
    return t;
}

RecordTable<WQKENSAKUJOUKEN> BuildKensakujouken() {
    using I = WQKENSAKUJOUKEN;
    auto t = InfoTable<I>("WqKensakujouken");
    ColumnListBuilder<I> b(t);
    b.WQ_COLUMN(I, Byte, SisanCodeJyouken);
    b.WQ_TEXT_COLUMN(I, Text, SisanCodeFrom, 13).WQ_TEXT_COLUMN(I, Text, SisanBukatuCodeFrom, 5);
    b.WQ_TEXT_COLUMN(I, Text, SisanCodeTo, 13).WQ_TEXT_COLUMN(I, Text, SisanBukatuCodeTo, 5);
    b.WQ_COLUMN(I, Byte, SisanMeishouJyouken).WQ_TEXT_COLUMN(I, Text, SisanMeishou, 51);
    b.WQ_COLUMN(I, Byte, KouzouMeiJyouken).WQ_TEXT_COLUMN(I, Text, KouzouMei, 17);
    b.WQ_COLUMN(I, Byte, SaimokuMeiJyouken).WQ_TEXT_COLUMN(I, Text, SaimokuMei, 17);
    // SyutokuNengappiJyouken comes first, then the four parts ending in From for the member
    // SyutokuNengappiFrom and the four ending in To for SyutokuNengappiTo. The macro names
    // WQKENSAKUJOUKEN itself, so it serves this table only.
    WQ_FROM_TO_DATE(b, SyutokuNengappi);
    WQ_FROM_TO_DATE(b, KyouyouNengappi);
    b.WQ_COLUMN(I, Byte, TaiyouNennsuuJyouken).WQ_COLUMN(I, Long, TaiyouNennsuuFrom);
    b.WQ_COLUMN(I, Long, TaiyouNennsuuTo).WQ_COLUMN(I, Byte, TaiyouNennsuuHenkouKubun);
    b.WQ_COLUMN(I, Byte, SyutokukakakuJyouken).WQ_COLUMN(I, Double, SyutokukakakuFrom);
    b.WQ_COLUMN(I, Double, SyutokukakakuTo).WQ_COLUMN(I, Byte, AssyukuKichou);
    b.WQ_COLUMN(I, Byte, KisyuchoubokakakuJyouken).WQ_COLUMN(I, Double, KisyuchoubokakakuFrom);
    b.WQ_COLUMN(I, Double, KisyuchoubokakakuTo).WQ_COLUMN(I, Byte, ShoukyakuJyoukyouJyouken);
    b.WQ_COLUMN(I, Byte, ToukishoukyakugakuJyouken1).WQ_COLUMN(I, Byte, ToukishoukyakugakuJyouken2);
    b.WQ_COLUMN(I, Double, ToukishoukyakugakuFrom).WQ_COLUMN(I, Double, ToukishoukyakugakuTo);
    b.WQ_COLUMN(I, Byte, JyokyosaimuJyouken);
    WQ_FROM_TO_DATE(b, JyokyakuNengappi);
    b.WQ_COLUMN(I, Byte, Memo1Jyouken).WQ_TEXT_COLUMN(I, Text, Memo1, 41);
    b.WQ_COLUMN(I, Byte, Memo2Jyouken).WQ_TEXT_COLUMN(I, Text, Memo2, 41);
    b.WQ_COLUMN(I, Byte, Memo3Jyouken).WQ_TEXT_COLUMN(I, Text, Memo3, 41);
    b.WQ_COLUMN(I, Byte, MemoKubetu).WQ_COLUMN(I, Byte, PRChoiceSisansyurui);
    b.WQ_COLUMN(I, Byte, PRChoiceShoukyakuHouhou).WQ_COLUMN(I, Byte, PRChoiceHonsiten);
    b.WQ_COLUMN(I, Byte, PRChoiceBumon).WQ_COLUMN(I, Byte, PRChoiceTiiki).WQ_COLUMN(I, Byte, PRChoiceTiikiZenkai);
    b.WQ_COLUMN(I, Byte, ChoiceHonsitenNasiFlag).WQ_COLUMN(I, Byte, ChoiceBumonNasiFlag);
    b.WQ_COLUMN(I, Byte, ChoiceTiikiNasiFlag).WQ_COLUMN(I, Byte, ChoiceTiikiZenkaiNasiFlag);
    b.WQ_COLUMN(I, Byte, GonenKintouKaiteiShoukyakuJyouken).WQ_COLUMN(I, Byte, TokubetuShoukyakuJyouken);
    b.WQ_COLUMN(I, Byte, GensonSonsituJyouken).WQ_COLUMN(I, Byte, YuuKyuuJyouken);
    b.WQ_COLUMN(I, Byte, ShoukyakuSisanSyuruiJyouken).WQ_COLUMN(I, Byte, KazeiHyoujyunJyouken);
    b.WQ_COLUMN(I, Byte, IdouUmuJyouken).WQ_COLUMN(I, Byte, SisanIdouJyouken);
    // The last 12 of the table's 92 columns: i = 0 ties ShoukyakuhouhouPRFlag1 to element 0, and i
    // = 11 ties ShoukyakuhouhouPRFlag12 to element 11. As with the fiscal months, i has to be
    // captured by value.
    for (int i = 0; i < 12; ++i) {
        b.Add("ShoukyakuhouhouPRFlag" + std::to_string(i + 1), ColumnType::Byte, 0,
              "ShoukyakuhouhouPRFlag[" + std::to_string(i) + "]",
              [i](I& r) -> FieldRef { return &r.ShoukyakuhouhouPRFlag[i]; });
    }
    return t;
}

RecordTable<WQTEPRAPRINT> BuildTepraPrint() {
    using I = WQTEPRAPRINT;
    auto t = InfoTable<I>("WqTepraPrint");
    // With this second key column one VqDataKey can have several rows, told apart by TaisyouSisan.
    // It is added to this table's copy of the key and is not repeated among the eleven columns
    // below.
    t.keyColumns.push_back({"TaisyouSisan", ColumnType::Byte});
    ColumnListBuilder<I> b(t);
    b.WQ_COLUMN(I, Byte, TapeSize);
    b.WQ_COLUMN(I, Byte, ItemSelect1).WQ_COLUMN(I, Byte, ItemSelect2).WQ_COLUMN(I, Byte, ItemSelect3);
    b.WQ_COLUMN(I, Byte, ItemSelect4).WQ_COLUMN(I, Byte, ItemSelect5);
    b.WQ_TEXT_COLUMN(I, Text, ItemName1, 15).WQ_TEXT_COLUMN(I, Text, ItemName2, 15);
    b.WQ_TEXT_COLUMN(I, Text, ItemName3, 15).WQ_TEXT_COLUMN(I, Text, ItemName4, 15);
    b.WQ_TEXT_COLUMN(I, Text, ItemName5, 15);
    return t;
}

}  // namespace

// The table is built at the first call, once even when several threads make that call together,
// and lives until the program ends, so callers may keep the reference. Builder is given without
// parentheses because the macro adds them, and a use takes no semicolon because it expands to a
// whole function.
#define WQ_TABLE_GETTER(Type, Name, Builder)         \
    const RecordTable<Type>& Name() {                 \
        static const RecordTable<Type> t = Builder(); \
        return t;                                     \
    }

// KANYOSAKI has two getters, this one for the stored table and the next for the master's fields.
// Both return the same type, so the compiler does not notice when a caller takes the wrong one.
WQ_TABLE_GETTER(KANYOSAKI, KanyosakiColumns, BuildKanyosaki)
WQ_TABLE_GETTER(KANYOSAKI, KanyosakiMasterFields, BuildMasterFields)
WQ_TABLE_GETTER(WQSHIWAKEDATA, ShiwakeDataColumns, BuildShiwakeData)
WQ_TABLE_GETTER(WQSHOUGAKUINFO, ShougakuInfoColumns, BuildShougakuInfo)
WQ_TABLE_GETTER(WQJYOKYOSAIMUINFO, JyokyosaimuInfoColumns, BuildJyokyosaimuInfo)
WQ_TABLE_GETTER(WQLEASEBUKKENDAICHOINFO, LeaseBukkenDaichoInfoColumns, BuildLeaseBukkenDaichoInfo)
WQ_TABLE_GETTER(WQGETUJILEASEINFO, GetujiLeaseInfoColumns, BuildGetujiLeaseInfo)
WQ_TABLE_GETTER(WQLEASESAIMUHENSAIYOTEIINFO, LeaseSaimuHensaiyoteiInfoColumns, BuildLeaseSaimuHensaiyoteiInfo)
WQ_TABLE_GETTER(WQGETUGAKUINFO, GetugakuInfoColumns, BuildGetugakuInfo)
WQ_TABLE_GETTER(WQSHOUKYAKUYOTEIINFO, ShoukyakuyoteiInfoColumns, BuildShoukyakuyoteiInfo)
WQ_TABLE_GETTER(WQKICYUSYUTOKUINFO, KicyuSyutokuInfoColumns, BuildKicyuSyutokuInfo)
WQ_TABLE_GETTER(WQKICYUJYOKYAKUKUINFO, KicyuJyokyakukuInfoColumns, BuildKicyuJyokyakukuInfo)
WQ_TABLE_GETTER(WQGENSONINFO, GensonInfoColumns, BuildGensonInfo)
WQ_TABLE_GETTER(WQKENSAKUJOUKEN, KensakujoukenColumns, BuildKensakujouken)
WQ_TABLE_GETTER(WQTEPRAPRINT, TepraPrintColumns, BuildTepraPrint)

#undef WQ_TABLE_GETTER

}  // namespace wq
