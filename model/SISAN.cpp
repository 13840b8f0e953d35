// The column table of WqSisan: 310 columns in the reader's fetch order.
#include "model/SISAN.h"

#include <string>

#include "model/AssetColumns.h"

namespace wq {

namespace {

// Both shorthands fix the record type to SISAN and are undefined after the builder function, so
// each table file can reuse the short names for its own record. The member name is turned into
// text exactly as spelt, which makes renaming a SISAN member rename its database column too,
// unless the row is rewritten as a direct Add call.
#define COL(Type, name) WQ_COLUMN(SISAN, Type, name)
#define TXT(Type, name, size) WQ_TEXT_COLUMN(SISAN, Type, name, size)

// Lists the columns by appending to t in fetch order; the section comments group them but have no
// effect on the table. Nearly all rows are unconditional. The two exceptions are bracketed with
// When, whose setting stays in the builder until it is changed, so moving a row across such a
// bracket changes when it is fetched.
RecordTable<SISAN> BuildSisanColumns() {
    RecordTable<SISAN> t;
    t.table = "WqSisan";
    // The reader selects rows by these two and the writer sets them. They are not in columns, so
    // Find returns null for either name.
    t.keyColumns = {{"VqDataKey", ColumnType::Long}, {"DataCounter", ColumnType::Long}};
    ColumnListBuilder<SISAN> b(t);

    // Identity and links.
    AddBlockNaibuCode(b);
    // Rooms include the terminator: 13 stores at most 12 CP932 bytes and 5 at most 4. A
    // double-byte character uses two of them, so 12 bytes hold six such characters.
    b.TXT(Text, SisanCode, 13).TXT(Text, SisanBukatuCode, 5);
    WQ_LINK_COLUMN(b, SISAN, "HonsitenNaibuCode", Honsiten, HonsitenCode, "HonsitenRecord");
    WQ_LINK_COLUMN(b, SISAN, "BumonNaibuCode", Bumon, BumonCode, "BumonRecord");
    // A link row fetches an internal code, but the record keeps the linked record's Code and a
    // pointer to it. That is why the column named here and the member GensonGroupCode have
    // different names.
    WQ_LINK_COLUMN(b, SISAN, "GensonGroupNaibuCode", GensonGroup, GensonGroupCode, "GensonGroupRecord");
    WQ_LINK_COLUMN(b, SISAN, "TiikiNaibuCode", Tiiki, TiikiCode, "TiikiRecord");
    WQ_LINK_COLUMN(b, SISAN, "TiikiNaibuCodeZenkai", Tiiki, TiikiZenkaiCode, "TiikiZenkaiRecord");
    b.COL(Byte, IdouUmu).COL(Byte, SihontekiSisyutuKubun);
    // This link follows the Tiiki links and two flags, whereas WqShougakuSisan has it before its
    // Tiiki links. Each table keeps its own order, so the two lists can't be merged into a shared
    // head.
    AddSisanSyuruiLink(b);

    // Description, dates and method.
    b.TXT(Text256, SisanMeishou, 51).TXT(Text, Kouzou, 17).TXT(Text, Saimoku, 20);
    // One call adds four byte columns: SyutokuNengappiGengou, SyutokuNengappiYY, SyutokuNengappiMM
    // and SyutokuNengappiDD, landing in era, year, month and day. Passing a pointer to member
    // selects the overload that also fills direct, so a reader can skip the accessor. The YYYYMMDD
    // value of the date has no column and is not filled by these rows.
    b.EraDate("SyutokuNengappi", "SyutokuNengappi", &SISAN::SyutokuNengappi);
    b.EraDate("KyouyouNengappi", "KyouyouNengappi", &SISAN::KyouyouNengappi);
    b.COL(Byte, CyutoKeisanKubun).COL(Byte, Shoukyakukubun).COL(Byte, SokujishoukyakuKubun);
    b.COL(Double, SokujishoukyakuGaku).TXT(Text, Suuryou, 10).TXT(Text, Tanni, 6);
    b.COL(Byte, ShoukyakuHouhou).COL(Byte, ShoukyakuHouhouHenkouKubun);

    // Useful life, transitional rules and reduction entry.
    b.COL(Long, TaiyouNennsuu).COL(Long, TaiyouNennsuuCihouzei);
    b.COL(Double, HouhouhenkouKisyuboka).COL(Double, HouhouhenkouKisyuboka_Asyuku);
    // KeikaLeaseFrom and KeikaLeaseTo are single Date columns, each landing in a whole YMDDATA,
    // unlike the dates split over four columns by EraDate.
    b.COL(Byte, KeikaLeaseKubun).COL(Date, KeikaLeaseFrom).COL(Date, KeikaLeaseTo);
    b.COL(Byte, TaiyouNennsuuHenkouKubun).COL(Byte, HoshougakuUnderKubun).COL(Byte, HoshougakuUnderKubun_Asyuku);
    b.COL(Byte, KeikasotiKubun).COL(Byte, Keikasoti).COL(Byte, AssyukuKeiriKubun);
    b.COL(Double, AssyukuKichougaku).COL(Double, AssyukuKisyuhikiatekiZandaka).COL(Double, AssyukuTorikuzushigaku);

    // Entered amounts.
    b.COL(Byte, SyutokugakuInputKubun).COL(Double, KaiteiSyutokugaku);
    b.COL(Byte, ZanzonInputKubun).COL(Double, ZanzonInputKingaku);
    // The _Asyuku suffix is part of the column name, since the macro copies the spelling. Such a
    // column fills a member separate from the one without the suffix.
    b.COL(Byte, ZanzonInputKubun_Asyuku).COL(Double, ZanzonInputKingaku_Asyuku).COL(Long, ZanzonInputRitu);
    b.COL(Byte, ShoukyakukanouInputKubun).COL(Double, ShoukyakukanouInputKingaku);
    b.COL(Byte, ShoukyakukanouInputKubun_Asyuku).COL(Double, ShoukyakukanouInputKingaku_Asyuku);
    b.COL(Long, ShoukyakukanouInputRitu);
    b.COL(Byte, ShoukyakuTukisuuInputKubun).COL(Long, ShoukyakuTukisuuInput).COL(Double, KisyuShoukyakuKafusoku);
    b.COL(Byte, KisyuchoubokakakuInputKubun).COL(Double, Kisyuchoubokakaku);
    b.COL(Byte, NinniShoukyakuInputKubun).COL(Double, NinniShoukyakuInput).COL(Long, ShoukyakuJishiritu);
    b.TXT(Text, JigyouSenyouWariaiBunsi, 10).TXT(Text, JigyouSenyouWariaiBunbo, 10);
    b.COL(Byte, ToukishoukyakugakuInputKubun).COL(Double, ToukishoukyakugakuInput);

    // Statement link and remarks.
    b.COL(Byte, KessansyoRendousaki).TXT(Text, Memo1, 41).TXT(Text, Memo2, 41).TXT(Text, Memo3, 41);

    // Declining-balance entry, residual book value, increased and special depreciation.
    b.COL(Byte, TeirituKintougakuKubun).COL(Double, TeirituKintougakuInput);
    b.COL(Byte, TeirituKintougakuKubun_Asyuku).COL(Double, TeirituKintougakuInput_Asyuku);
    b.COL(Byte, ZanzonBokaInputKubun).COL(Double, ZanzonBoka);
    b.COL(Byte, ZoukaJissiKubun).COL(Long, ZoukaWriai).COL(Byte, ZoukaInputKubun).COL(Double, ZoukaInput);
    b.COL(Byte, TokubetuJissiKubun).COL(Byte, TokubetuKubun);
    b.TXT(Text, TokubetuTekiyouJyou, 11).TXT(Text, TokubetuTekiyouKou, 13);
    b.COL(Long, TokubetuWariai).COL(Byte, TokubetuInputKubun).COL(Double, TokubetuInput).COL(Byte, TokubetuKeiriKubun);

    // Retirement.
    b.COL(Byte, JyokyakuKubun).COL(Byte, ZenkiJyokyakuKubun);
    b.EraDate("JyokyakuNengappi", "JyokyakuNengappi", &SISAN::JyokyakuNengappi);
    b.COL(Byte, JyokyakuKeisanhouhou).COL(Byte, JyokyakuSyurui);
    b.COL(Double, JyobaikyakuKakaku).COL(Double, HyoukasonTouki).COL(Double, HyoukasonZenkiRuikei);

    // Expense split.
    b.TXT(Text, HanbaikanrihiBunsi, 10).TXT(Text, HanbaikanrihiBunbo, 10);
    b.TXT(Text, SeizougenkaBunsi, 10).TXT(Text, SeizougenkaBunbo, 10);
    b.TXT(Text, EigyougaihiyouBunsi, 10).TXT(Text, EigyougaihiyouBunbo, 10);

    // In-place retirement.
    b.COL(Byte, YuushiUmn);
    // The stem has no Nengappi ending, so the columns are YuushiJyokyakuGengou, YuushiJyokyakuYY
    // and so on. The stem must follow the database names, not the pattern of the other dates.
    b.EraDate("YuushiJyokyaku", "YuushiJyokyaku", &SISAN::YuushiJyokyaku);
    b.COL(Double, YuushiShobunkagaku).COL(Byte, YuushiShobunUmn);
    b.EraDate("YuushiShobun", "YuushiShobun", &SISAN::YuushiShobun);
    b.COL(Byte, YuushiKeisanhouhou);

    // Fixed-asset-tax declaration.
    b.COL(Byte, ShoukyakuSisanSyurui);
    b.TXT(Text, SinkokushoTekiyou1, 21).TXT(Text, SinkokushoTekiyou2, 21);
    b.TXT(Text, SinkokushoTekiyou3, 21).TXT(Text, SinkokushoTekiyou4, 21);
    b.COL(Byte, ZenChouboInputKubun).COL(Double, ZenChouboInputKingaku);
    b.COL(Byte, ZenHyoukaInputKubun).COL(Double, ZenHyoukaInputKingaku).COL(Byte, ZenShinkokuMijissiInputKubun);
    b.COL(Byte, ToukiChouboInputKubun).COL(Double, ToukiChouboInputKingaku);
    b.COL(Byte, ToukiHyoukaInputKubun).COL(Double, ToukiHyoukaInputKingaku);
    b.COL(Long, KazeiHyoujyunBunsi).COL(Long, KazeiHyoujyunBunbo).COL(Byte, KazeiZeroKubun);
    b.COL(Date, TokureiTekiyouSyuryouNen);
    b.COL(Byte, ZoukajiyuuInputKubun).COL(Byte, GenshoujiyuuInputKubun).COL(Byte, GenshoukubunInputKubun);
    b.COL(Byte, Zoukajiyuu).COL(Byte, Genshoujiyuu).COL(Byte, Genshoukubun);
    b.COL(Byte, ShoukyakuSisanCodeInput).TXT(Text, ShoukyakuSisanCode, 24);
    b.COL(Byte, ShoukyakuSyutokugakuInput).COL(Double, ShoukyakuSyutokugaku);
    b.COL(Byte, SyutokuNengappiInputKubun);
    b.EraDate("SyuruibetuMeisaiSyutokuNengappi", "SyuruibetuMeisaiSyutokuNengappi",
              &SISAN::SyuruibetuMeisaiSyutokuNengappi);
    b.COL(Byte, SyutokuNengetuInputKubun);
    // Three parts without a day, each in its own int32_t member rather than in a YMDDATA, so they
    // are added singly.
    b.COL(Byte, SyutokuNengetuGengou).COL(Byte, SyutokuNengetuYY).COL(Byte, SyutokuNengetuMM);

    // Impairment.
    b.COL(Byte, GensonToukiFlag);
    // GensonToukiFlag has to be listed earlier because the reader tests the value it has already
    // read. With the flag at 0, GensonThouhou is not fetched and stays zero, though the row still
    // has the column. The closing When(Always) is essential: without it, the date and every row
    // down to the next When would depend on the flag as well.
    b.When(ColumnCondition::GensonToukiFlag).COL(Byte, GensonThouhou).When(ColumnCondition::Always);
    b.EraDate("GensonTNengappi", "GensonTNengappi", &SISAN::GensonTNengappi);
    b.COL(Byte, GensonTMaechouboFlag).COL(Double, GensonTMaechoubo).COL(Double, GensonTSonsitu);
    b.COL(Byte, GensonTTaiyouFlag).COL(Long, GensonTTaiyou);
    b.COL(Byte, GensonTShoukyakuFlag).COL(Long, GensonTShoukyaku);
    b.COL(Byte, GensonTZanzonFlag).COL(Double, GensonTZanzon);
    b.COL(Byte, GensonKanendoFlag);
    // The same bracket around a single column, this time tied to GensonKanendoFlag from the row
    // above. GensonKNengappi and the amounts after it are fetched whatever the flag says.
    b.When(ColumnCondition::GensonKanendoFlag).COL(Byte, GensonKhouhou).When(ColumnCondition::Always);
    b.EraDate("GensonKNengappi", "GensonKNengappi", &SISAN::GensonKNengappi);
    b.COL(Double, GensonKAtochoubo).COL(Double, GensonKSonsituRui).COL(Long, GensonKTaiyou);
    b.COL(Byte, GensonKShoukyakuFlag).COL(Long, GensonKShoukyaku);
    b.COL(Byte, GensonKZanzonFlag).COL(Double, GensonKZanzon).COL(Double, GensonKKaitei);
    b.COL(Byte, GensonKKisoFlag).COL(Double, GensonKKiso);
    b.COL(Byte, GensonKeikasotiKubun).COL(Byte, GensonKeikasoti);
    b.COL(Byte, GensonTaiyouNennsuuHenkouKubun).COL(Byte, GensonHoshougakuUnderKubun);
    b.COL(Double, GensonKisyubokaKeisan).COL(Long, GensonTaiyouNennsuuKeisan);

    // Asset-retirement obligation.
    b.COL(Byte, JyokyosaimuKeijyouFlag);
    b.EraDate("JyokyosaimuKeijyouNengappi", "JyokyosaimuKeijyouNengappi", &SISAN::JyokyosaimuKeijyouNengappi);
    b.COL(Byte, JyokyosaimuTaiyouNennsuuInputKubun).COL(Long, JyokyosaimuTaiyouNennsuu);
    b.COL(Double, JyokyosaimuMitumorigaku).COL(Double, JyokyosaimuMitumorigakuKimatu);
    b.COL(Long, JyokyosaimuWaribikiritu);
    b.COL(Byte, JyokyosaimuKingakuInputKubun).COL(Double, JyokyosaimuKingakuInput);
    b.COL(Double, JyokyosaimuKisyuSaimugaku);
    b.COL(Byte, JyokyosaimuRisokuhiyouInputKubun).COL(Double, JyokyosaimuRisokuhiyouInput);
    b.COL(Byte, JyokyosaimuHasuuRisoku).COL(Double, JyokyosaimuKimatuTyouseigaku);
    b.COL(Byte, JyokyosaimuKanendoTyousei).COL(Double, JyokyosaimuRikouhiyou);
    b.COL(Byte, JyokyosaimuSyutokukakakuInputKubun).COL(Double, JyokyosaimuSyutokukakakuInput);
    b.COL(Byte, JyokyosaimuZanzonInputKubun).COL(Double, JyokyosaimuZanzonInputKingaku);
    b.COL(Byte, JyokyosaimuTeirituKintougakuKubun).COL(Double, JyokyosaimuTeirituKintougakuInput);
    b.COL(Double, JyokyosaimuHenkouKisyuchoubokakaku).COL(Double, JyokyosaimuKisyuchoubokakaku);
    b.COL(Byte, JyokyosaimuToukishoukyakugakuInputKubun).COL(Double, JyokyosaimuToukishoukyakugakuInput);
    b.COL(Byte, JyokyosaimuHasuu1Genzaikati).COL(Byte, JyokyosaimuHasuu2Genzaikati);
    b.TXT(Text, JyokyosaimuBikou1, 31).TXT(Text, JyokyosaimuBikou2, 31);

    // Idle months.
    b.COL(Byte, YuukyuuKadou1).COL(Byte, YuukyuuKadou2).COL(Byte, YuukyuuKadou3).COL(Byte, YuukyuuKadou4);
    b.COL(Byte, YuukyuuKadou5).COL(Byte, YuukyuuKadou6).COL(Byte, YuukyuuKadou7).COL(Byte, YuukyuuKadou8);
    // The twelve months are separate members, not an array, so Series can't add them.
    // SisanYuukyuuKadou below gives access to them by number.
    b.COL(Byte, YuukyuuKadou9).COL(Byte, YuukyuuKadou10).COL(Byte, YuukyuuKadou11).COL(Byte, YuukyuuKadou12);
    b.COL(Byte, YuukyuuKadouYokukisyu).COL(Byte, YuukyuuToukiShoukyakuGakuKeijyou);
    b.COL(Byte, YuukyuuHasuuGetuji).COL(Byte, YuukyuuHasuuCalc).COL(Byte, YuukyuuHasuuMonth);

    // Transfers.
    AddTransferColumns<true>(b);
    // The builder's rows are already in t, since it holds a reference to the table and no copy.
    return t;
}

#undef COL
#undef TXT

}  // namespace

// The table is const and lives until the program ends, so a column pointer obtained from Find
// stays valid and may be kept by callers.
const RecordTable<SISAN>& SisanColumns() {
    static const RecordTable<SISAN> table = BuildSisanColumns();
    return table;
}

// Maps a month number to its member so callers can loop over the months. Month 3 takes element 2,
// which is YuukyuuKadou3. The pointer leads into r itself: writing through it changes the record,
// and it must not be used after r is gone.
int32_t* SisanYuukyuuKadou(SISAN& r, int32_t month) {
    // The addresses belong to the record passed in, so the array is rebuilt on each call and must
    // not become static. Its order has to match the member numbers.
    int32_t* const months[12] = {&r.YuukyuuKadou1, &r.YuukyuuKadou2,  &r.YuukyuuKadou3,  &r.YuukyuuKadou4,
                                 &r.YuukyuuKadou5, &r.YuukyuuKadou6,  &r.YuukyuuKadou7,  &r.YuukyuuKadou8,
                                 &r.YuukyuuKadou9, &r.YuukyuuKadou10, &r.YuukyuuKadou11, &r.YuukyuuKadou12};
    // Checked before indexing: month 0 would read element -1 and month 13 element 12, both outside
    // the array. Callers must test for null before dereferencing.
    if (month < 1 || month > 12) return nullptr;
    return months[month - 1];
}

}  // namespace wq
