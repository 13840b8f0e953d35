// A region's declaration header filled from the business settings, and the master items
// built from such a header: their keys, captions and values, the representative's items
// following the data set's own kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CWQYMDCalc.h"
#include "data/CWQKanyosaki.h"
#include "dataset/CWQData.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
#include "statutory/TIIKI.h"

namespace wq {
namespace {

// Both tests work in memory on a data set that is never loaded: they fill its settings or a header
// by hand and check what is built from them.
class CWQDataSinkokuTest : public ::testing::Test {
protected:
    void SetUp() override { data_.CreateClass(); }
    // Hands out the live settings by reference, so what a test writes here is what data_ reads on
    // its next call. SetUp has to run CreateClass first.
    KANYOSAKI& Settings() { return *data_.GetKanyosaki()->GetData(); }

    // Declared before data_, so it is constructed first and destroyed last, and covers the whole
    // life of the data set.
    testing::ScopedRegistryHome home_;
    CWQData data_;
};

TEST_F(CWQDataSinkokuTest, TheHeaderTakesTheOwnersEntriesAndLeavesTheRestEmpty) {
    KANYOSAKI& k = Settings();
    k.CmEN16_KomonsakiName = "山田商店";
    k.CmUDRO_KomonsakiNameFurigana = "やまだしょうてん";
    k.CmUDRO_Yago = "やまだ屋";
    k.CmUDRO_YagoFurigana = "やまだや";
    k.CmUDRO_Yuubin1 = "100";
    k.CmUDRO_Yuubin2 = "0001";
    // Each group gets just some of its numbered parts (address 1, furigana 2, telephone 3), so a
    // mix-up of parts shows as a wrong value.
    k.CmUDRO_Address1 = "千代田区";
    k.CmUDRO_AddressFuri2 = "にちょうめ";
    k.CmUDRO_SyoyuuTel3 = "9999";
    k.CmUDRO_Simei2 = "山田一郎";
    k.DaiYakusyoku = "代表取締役";
    k.SihontouKingaku = "10000000";
    k.CmUDRO_ZeirisiName2 = "税理士花子";
    k.CmUDRO_KakariTel1 = "03";
    k.CmUDRO_UserIdZeirishi = "Z123";
    k.CmUDRO_DaiAddress = "代表者の住所";
    k.CmUDRO_DaiTel2 = "1234";
    k.JigyoukaisiYMD.ymd = 20190501;
    // Needs ymd set first: the era, year, month and day expected below are worked out from
    // 20190501.
    CWQYMDCalc().SetWareki(&k.JigyoukaisiYMD);
    k.TansyukuUmu = 1;
    k.AoiroUmu = 2;

    // A copy taken once every entry is in place; later changes to the settings would not reach it.
    const SINKOKUSHO s = data_.GetSinkokuData().Sinkokusho;
    EXPECT_EQ(s.CmUDRO_Simei1, "山田商店");
    EXPECT_EQ(s.CmUDRO_SimeiFuri1, "やまだしょうてん");
    EXPECT_EQ(s.CmUDRO_Yagou, "やまだ屋");
    EXPECT_EQ(s.CmUDRO_YagouFuri, "やまだや");
    EXPECT_EQ(s.CmUDRO_Yuubin1, "100");
    EXPECT_EQ(s.CmUDRO_Yuubin2, "0001");
    EXPECT_EQ(s.CmUDRO_Address1, "千代田区");
    EXPECT_EQ(s.CmUDRO_AddressFuri2, "にちょうめ");
    EXPECT_EQ(s.CmUDRO_SyoyuuTel3, "9999");
    EXPECT_EQ(s.CmUDRO_Simei2, "山田一郎");
    EXPECT_EQ(s.DaiYakusyoku, "代表取締役");
    EXPECT_EQ(s.SihontouKingaku, "10000000");
    EXPECT_EQ(s.CmUDRO_ZeirisiName2, "税理士花子");
    EXPECT_EQ(s.CmUDRO_KakariTel1, "03");
    EXPECT_EQ(s.CmUDRO_UserIdZeirishi, "Z123");
    EXPECT_EQ(s.CmUDRO_DaiAddress, "代表者の住所");
    EXPECT_EQ(s.CmUDRO_DaiTel2, "1234");
    // 1 May 2019 is the first day of the fifth era.
    EXPECT_EQ(s.JigyoukaisiYMD.Gengou, "5");
    EXPECT_EQ(s.JigyoukaisiYMD.YY, "1");
    // Numbers become text without a leading zero: May is "5", not "05".
    EXPECT_EQ(s.JigyoukaisiYMD.MM, "5");
    EXPECT_EQ(s.JigyoukaisiYMD.DD, "1");
    EXPECT_EQ(s.TansyukuUmu, "1");
    // Never set above: an untouched flag arrives as "0", while untouched texts arrive empty.
    EXPECT_EQ(s.ZoukaUmu, "0");
    EXPECT_EQ(s.AoiroUmu, "2");
    for (const std::string* empty : {&s.SyoyuusyaCode, &s.CmUDRO_Atesaki, &s.HonKubun, &s.DaiInfoInput,
                                     &s.CmUDRO_HonAddress, &s.ShichousonCode, &s.Bikou1, &s.SimeInput})
        EXPECT_EQ(*empty, "");
}

TEST_F(CWQDataSinkokuTest, TheItemsOfAHeaderFollowTheDataSetsOwnKind) {
    SINKOKUSHO s;
    s.CmUDRO_Simei1 = "山田商店";
    s.CmUDRO_SimeiFuri1 = "やまだしょうてん";
    // Only the first half is given, so the second is padded to four blanks: "100-    ". The
    // representative's postal code has neither half and gives an empty value, without a hyphen.
    s.CmUDRO_Yuubin1 = "100";
    s.CmUDRO_Address1 = "千代田区";
    s.CmUDRO_Address2 = "一丁目";
    s.CmUDRO_AddressFuri1 = "ちよだく";
    s.CmUDRO_SyoyuuTel1 = "03";
    s.CmUDRO_SyoyuuTel2 = "1234";
    s.CmUDRO_SyoyuuTel3 = "5678";
    s.CmUDRO_Yagou = "やまだ屋";
    s.CmUDRO_Simei2 = "山田一郎";
    s.CmUDRO_SimeiFuri2 = "やまだいちろう";
    s.DaiYakusyoku = "代表取締役";
    // With only the last part filled, blanks hold the places of the others: five, four, then "9"
    // padded to four. The full number above joins as "03-1234-5678".
    s.CmUDRO_DaiTel3 = "9";
    s.CmUDRO_UserId = "U1";

    // Key, caption and value, in the order the items must come. Second lines have no caption, and
    // an item without a value still keeps its row.
    const std::vector<std::vector<std::string>> expected = {
        {"Name", "氏名", "山田商店"},
        {"KkanaName", "氏名ふりがな", "ヤマダショウテン"},
        {"PostNo", "郵便番号", "100-    "},
        {"Adrs1", "住所(上段)", "千代田区"},
        {"Adrs2", "", "一丁目"},
        {"AdrsKkanaName1", "住所ふりがな(上段)", "チヨダク"},
        {"AdrsKkanaName2", "", ""},
        {"TelNo", "電話番号", "03-1234-5678"},
        {"YagoName", "屋号", "やまだ屋"},
        {"YagoKkanaName", "屋号ふりがな", ""},
        {"DaihyoName", "代表者の氏名", "山田一郎"},
        {"DaihyoKkanaName", "代表者の氏名ふりがな", "ヤマダイチロウ"},
        {"DaihyoKatagakiName", "代表者役職名", "代表取締役"},
        {"DaihyoPostNo", "代表者の郵便番号", ""},
        {"DaihyoAdrs1", "代表者の住所", ""},
        {"DaihyoTelNo", "代表者の電話番号", "     -    -9   "},
        {"LtRiyoushaId", "利用者ID(eLTAX)", "U1"},
    };
    const std::vector<std::string> corporationOnly = {"DaihyoName", "DaihyoKkanaName", "DaihyoKatagakiName",
                                                      "DaihyoPostNo", "DaihyoAdrs1", "DaihyoTelNo"};
    for (int32_t kind : {1, 2}) {
        SCOPED_TRACE(kind);
        // The kind comes from the settings, not from the header, which is the same in both rounds.
        Settings().HojinKojinKubun = kind;
        // Starts with three items to show that the old content is replaced: 17 must come back, not
        // 20.
        std::vector<COSEBOPDATAITEM> items(3);
        data_.MakeBopDataItemsFromSinkoku(items, s);
        ASSERT_EQ(items.size(), expected.size());
        for (size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(expected[i][0]);
            bool dropped = kind != 1;
            dropped = dropped && std::find(corporationOnly.begin(), corporationOnly.end(), expected[i][0]) !=
                                     corporationOnly.end();
            // For kind 2 the representative's six items stay in the list with their captions; only
            // their values are emptied.
            const std::string value = dropped ? "" : expected[i][2];
            EXPECT_EQ(items[i].Key, expected[i][0]);
            EXPECT_EQ(items[i].Number, 1);
            EXPECT_EQ(items[i].Caption, expected[i][1]);
            EXPECT_EQ(items[i].HasValue, !value.empty());
            EXPECT_EQ(items[i].Value, value);
        }
    }
}

}  // namespace
}  // namespace wq
