// The business settings object: a zero current record and the defaults of a new data
// set, checked column by column through the settings' column tables.
#include "data/CWQKanyosaki.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "core/CWQRegist.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

// The value of a member as a number (texts: their length, dates: all five fields).
long long Numeric(const FieldRef& f) {
    // FieldRef holds a pointer to the member, and get_if returns a pointer to that pointer, or
    // null when another kind is held. The first star therefore reaches the member's address and
    // the second its value.
    if (auto p = std::get_if<int32_t*>(&f)) return **p;
    // The cast drops the fraction toward zero, so 2.5 counts as 2 and 0.5 as 0.
    if (auto p = std::get_if<double*>(&f)) return static_cast<long long>(**p);
    // The size is in bytes, not characters, so an expected text length must also be taken with
    // size().
    if (auto p = std::get_if<std::string*>(&f)) return static_cast<long long>((*p)->size());
    if (auto p = std::get_if<YMDDATA*>(&f)) {
        const YMDDATA& d = **p;
        // The OR is 0 exactly when all five fields are 0, which is what an unset date needs.
        // Otherwise it is no date: a month of 4 and a day of 1 alone give 5. Compare it with 0 and
        // nothing else.
        return d.ymd | d.era | d.year | d.month | d.day;
    }
    return 0;
}

// Every column of the table holds the expected number, 0 unless listed.
template <class Rec>
void ExpectColumns(const RecordTable<Rec>& t, Rec& r, const std::map<std::string, long long>& expected) {
    // The loop further down walks the table's columns and would never meet an expected name that
    // is no column. Without this check a misspelt name would go unnoticed while its value was not
    // tested at all.
    for (const auto& [name, value] : expected) {
        EXPECT_NE(t.Find(name), nullptr) << t.table << " has no column " << name;
    }
    // Walking the table instead of the map brings in the columns nobody listed, so a new column
    // with a non-zero default fails here until it is added to the list.
    for (const auto& c : t.columns) {
        auto it = expected.find(c.column);
        const long long want = it == expected.end() ? 0 : it->second;
        EXPECT_EQ(Numeric(c.field(r)), want) << t.table << "." << c.column;
    }
}

// The registry scope is declared before the settings object, so it is destroyed after it and
// covers the object's whole life. The other tests here keep the same order.
TEST(CWQKanyosakiTest, CurrentRecordIsAllZeroUntilRead) {
    testing::ScopedRegistryHome home;
    CWQKanyosaki k;
    KANYOSAKI& r = *k.GetData();
    ExpectColumns(KanyosakiColumns(), r, {});
    // This second table is walked over the same record as the one before it, so both sets of
    // fields must start at zero.
    ExpectColumns(KanyosakiMasterFields(), r, {});
    ExpectColumns(GetugakuInfoColumns(), r.GetugakuInfo, {});
    ExpectColumns(KensakujoukenColumns(), r.Kensakujouken, {});
    EXPECT_EQ(r.SyotokuSyurui, 0);
    EXPECT_EQ(r.DaiJyokyosaimuCopyFlag, 0);
    EXPECT_EQ(r.IkkatuGoukeiMaxDataCounter1, 0);
}

TEST(CWQKanyosakiTest, DefaultsOfANewDataSet) {
    testing::ScopedRegistryHome home;
    CWQKanyosaki k;
    KANYOSAKI d;
    // The function fills the caller's record and returns that same pointer. A mismatch ends the
    // test, since all later checks read d.
    ASSERT_EQ(k.GetDefaultData(&d), &d);

    // Each title serves two neighbouring fields, DaiChouhyoumei1 and 2 the first, up to 7 and 8
    // the fourth.
    const std::string titles[4] = {"固定資産台帳 兼 減価償却計算書", "固定資産台帳 兼 減価償却計算書（詳細形式）",
                                   "固定資産台帳 兼 減価償却計算書（別表形式）",
                                   "固定資産台帳 兼 減価償却計算書（詳細形式２）"};
    auto len = [&titles](int i) { return static_cast<long long>(titles[i].size()); };
    // This list is the full set of non-zero defaults: a column left out must be 0. A changed
    // default has to be changed here as well.
    ExpectColumns(KanyosakiColumns(), d,
                  {{"CyukanCalcKubun", 1},
                   {"SisanSyuruiLength", 2},
                   {"SisanLength", 4},
                   {"IkkatuSisanLength", 4},
                   {"HonsitenLength", 4},
                   {"BumonLength", 2},
                   {"GensonGroupLength", 2},
                   {"TiikiLength", 2},
                   {"BukatsuLength", 2},
                   {"IdouTukiKeijyou", 1},
                   {"HasuuSyoukyaku", 1},
                   {"HasuuZanzon", 2},
                   {"HasuuLease", 3},
                   {"SisanListNarabijyun", 1},
                   {"LeaseSisanListNarabijyun", 1},
                   {"IkkatuAutoCalc", 1},
                   {"KessansyoRendousaki", 1},
                   {"HasuuGetujiCalc", 1},
                   {"HasuuYuukyuuMonth", 1},
                   {"DaiChouhyouSyurui", 1},
                   {"DaiSyuukeiKubun1", 1},
                   {"DaiSyuukeiUmu1", 1},
                   {"DaiSyuturyokujyun", 1},
                   {"DaiSyutuYmdSort", 1},
                   {"DaiSisanBunruiSyukei", 1},
                   {"DaiHishoukyakuKubun", 1},
                   {"DaiPRChoiceSisansyurui", 1},
                   {"DaiPRChoiceHonsiten", 1},
                   {"DaiPRChoiceBumon", 1},
                   {"DaiSyukeiJyokyakuKubun", 1},
                   {"DaiChouhyoumei1", len(0)},
                   {"DaiChouhyoumei2", len(0)},
                   {"DaiChouhyoumei3", len(1)},
                   {"DaiChouhyoumei4", len(1)},
                   {"DaiChouhyoumei5", len(2)},
                   {"DaiChouhyoumei6", len(2)},
                   {"DaiChouhyoumei7", len(3)},
                   {"DaiChouhyoumei8", len(3)},
                   {"DaiCalcKessannKubun", 1},
                   {"DaiPRKafusokuKubun", 1},
                   {"DaiJyokyosaimuKubun", 1},
                   {"BepMeishouJyoudan", 4},
                   {"BepMeishouGedan", 1},
                   {"BepSyuukeiKubun1", 1},
                   {"BepSyuukeiUmu1", 1},
                   {"BepPRChoiceSisansyurui", 1},
                   {"BepPRIkkatuShoukyaku", 1},
                   {"BepSyuturyokujyun", 1},
                   {"BepSyutuYmdSort", 1},
                   {"BepSyukeiJyokyakuKubun", 1},
                   {"BepPRShougakuKubun", 1},
                   {"ShoukyakuHousiki", 1},
                   {"IkkatuSyuukeiKubun1", 5},
                   {"IkkatuSyuukeiUmu1", 1},
                   {"IkkatuSyuturyokujyun", 1},
                   {"IkkatuSyutuYmdSort", 1},
                   {"IkkatuPRChoiceHonsiten", 1},
                   {"IkkatuPRChoiceBumon", 1}});
    // Lengths alone can't tell the titles apart: the second and third differ in two characters but
    // have the same byte count, so a swap would pass the table check. The texts themselves are
    // compared here.
    const std::string shown[8] = {d.DaiChouhyoumei1, d.DaiChouhyoumei2, d.DaiChouhyoumei3, d.DaiChouhyoumei4,
                                  d.DaiChouhyoumei5, d.DaiChouhyoumei6, d.DaiChouhyoumei7, d.DaiChouhyoumei8};
    // Integer division pairs the fields with the titles: i of 2 and 3 both give title 1, and 6 and
    // 7 both give title 3.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(shown[i], titles[i / 2]);
    // The walk above expects 0 for unlisted columns and does not list this member, so a default of
    // 1 has to be checked apart from that table.
    EXPECT_EQ(d.HojinKojinKubun, 1);
    EXPECT_EQ(d.SyotokuSyurui, 0);
    // No registry value: the monthly rounding treatment of a new data set reads as 0.
    EXPECT_EQ(d.HasuuGetujiSyori, 0);

    // The nested records have defaults of their own, and a column name shared by several tables
    // need not share its value: SyuukeiKubun1 is 1 for GetugakuInfo but 6 for GensonInfo.
    ExpectColumns(ShiwakeDataColumns(), d.ShiwakeData, {{"TyouseigakuKubun", 1}});
    ExpectColumns(ShougakuInfoColumns(), d.ShougakuInfo,
                  {{"Syuturyokujyun", 1}, {"SyutuYmdSort", 1}, {"PRChoiceSisansyurui", 1},
                   {"PRChoiceHonsiten", 1}, {"PRChoiceBumon", 1}});
    ExpectColumns(LeaseBukkenDaichoInfoColumns(), d.LeaseBukkenDaichoInfo,
                  {{"SyuukeiKubun1", 1}, {"Syuturyokujyun", 1}, {"SyutuYmdSort", 1}, {"PRChoiceSisansyurui", 1},
                   {"PRChoiceHonsiten", 1}, {"PRChoiceBumon", 1}, {"ShoyuukenitenKubun", 1},
                   {"ShoyuukennitengaiBaibaiKubun", 1}, {"ShoyuukennitengaiChintaishakuKubun", 1},
                   {"OperatingKubun", 1}});
    ExpectColumns(GetugakuInfoColumns(), d.GetugakuInfo,
                  {{"SyuukeiKubun1", 1}, {"SyuukeiUmu1", 1}, {"PRChoiceSisansyurui", 1}, {"PRChoiceHonsiten", 1},
                   {"PRChoiceBumon", 1}, {"CalcGetujiRuikei", 1}, {"CalcKessannKubun", 1},
                   {"JyokyoSaimuKubun", 1}, {"IkkatuKubun", 2}, {"ShougakuKubun", 2}, {"SisanBunruiSyukei", 1},
                   {"SelectGetugaku1", 1}});
    ExpectColumns(ShoukyakuyoteiInfoColumns(), d.ShoukyakuyoteiInfo,
                  {{"SyuturyokuKikan", 10}, {"SyuukeiKubun1", 1}, {"SyuukeiUmu1", 1}, {"PRChoiceSisansyurui", 1},
                   {"PRChoiceHonsiten", 1}, {"PRChoiceBumon", 1}, {"SisanBunruiSyukei", 1},
                   {"JyokyoSaimuKubun", 1}, {"SelectYotei1", 1}});
    ExpectColumns(GensonInfoColumns(), d.GensonInfo,
                  {{"SyuukeiKubun1", 6}, {"SyuukeiUmu1", 1}, {"PRChoiceSisansyurui", 1}, {"PRChoiceHonsiten", 1},
                   {"PRChoiceBumon", 1}, {"PRChoiceGenson", 1}, {"Syuturyokujyun", 1}, {"SyutuYmdSort", 1}});
    // This record is sampled by member instead of walked by its table, so a default not named here
    // is not covered by this test.
    EXPECT_EQ(d.Kensakujouken.PRChoiceTiikiZenkai, 1);
    EXPECT_EQ(d.Kensakujouken.ChoiceTiikiZenkaiNasiFlag, 1);
    EXPECT_EQ(d.Kensakujouken.ShoukyakuhouhouPRFlag[11], 1);
    EXPECT_EQ(d.Kensakujouken.SisanCodeJyouken, 0);
    EXPECT_EQ(d.TepraPrint[3].TapeSize, 0);
}

TEST(CWQKanyosakiTest, MonthlyRoundingOfANewDataSetComesFromTheSettings) {
    testing::ScopedRegistryHome home;
    // The value is stored before the object exists, so the test holds whether it is picked up at
    // construction or when the defaults are asked for.
    CWQRegist("TOLVE", "Wq70", 1).SetValue("Environment", 4u, "GetujiHasuuSyori");
    CWQKanyosaki k;
    KANYOSAKI d;
    k.GetDefaultData(&d);
    EXPECT_EQ(d.HasuuGetujiSyori, 4);
    // Asking for defaults must leave the current record alone: d has 4 while the object's own
    // record still has 0.
    EXPECT_EQ(k.GetData()->HasuuGetujiSyori, 0) << "the current record is not the registry's";
}

TEST(CWQKanyosakiTest, SetDefaultReplacesTheWholeCurrentRecord) {
    testing::ScopedRegistryHome home;
    CWQKanyosaki k;
    // Both members are given values whose default is empty or 0. A SetDefault that copied just the
    // non-zero defaults would leave "0001" and 98 behind and fail.
    k.GetData()->KomonsakiCode = "0001";
    k.GetData()->SyotokuSyurui = 98;
    k.SetDefault();
    EXPECT_EQ(k.GetData()->KomonsakiCode, "");
    EXPECT_EQ(k.GetData()->SyotokuSyurui, 0);
    EXPECT_EQ(k.GetData()->HojinKojinKubun, 1);
    // The current record starts with 0 here, so 4 shows that the defaults were filled in and the
    // record not merely cleared.
    EXPECT_EQ(k.GetData()->SisanLength, 4);
}

}  // namespace
}  // namespace wq
