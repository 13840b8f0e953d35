// The business record handed to the partner platform: the header's kind, year, month and
// dates, and the master items with their postal, telephone, katakana and 48-byte forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CWQDB.h"
#include "core/CWQYMDCalc.h"
#include "data/CWQKanyosaki.h"
#include "data/TableTestFixture.h"
#include "dataset/CWQData.h"
#include "platform/TarnBase/TarnBpStringEncode16.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

// Takes YYYYMMDD as a number and has the calculator derive the era fields from it, so a date built
// here is as complete as one in the settings.
YMDDATA Ymd(int32_t ymd) {
    YMDDATA d;
    d.ymd = ymd;
    CWQYMDCalc().SetWareki(&d);
    return d;
}

// Drives one data set purely in memory: a test edits the settings in place, then builds the header
// or the items from them. Nothing is loaded from a database, so whatever a test does not set keeps
// its initial state.
class CWQDataBopDataTest : public ::testing::Test {
protected:
    // Settings() dereferences the settings table without a check, so the tables have to be created
    // before a test body runs.
    void SetUp() override { data_.CreateClass(); }

    KANYOSAKI& Settings() { return *data_.GetKanyosaki()->GetData(); }

    // Rebuilds the whole list on each call, so a settings change made just before is seen. The
    // reference points into items_ and is good only until the next Item() or Value() call. An
    // unknown key records a failure and yields an empty item, so the test runs on.
    const COSEBOPDATAITEM& Item(const std::string& key) {
        items_.clear();
        data_.MakeBopDataItems(items_, Settings());
        for (const COSEBOPDATAITEM& item : items_)
            if (item.Key == key) return item;
        ADD_FAILURE() << "no item " << key;
        static const COSEBOPDATAITEM none;
        return none;
    }
    // Returns a copy, which outlives the next rebuild, and checks on the way that HasValue is set
    // exactly when the text is not empty.
    std::string Value(const std::string& key) {
        const COSEBOPDATAITEM& item = Item(key);
        EXPECT_EQ(item.HasValue, !item.Value.empty()) << key;
        return item.Value;
    }

    // Declared ahead of data_, so it is constructed before the data set and destroyed after it.
    testing::ScopedRegistryHome home_;
    CWQData data_;
    std::vector<COSEBOPDATAITEM> items_;
};

TEST_F(CWQDataBopDataTest, TheHeaderStartsClearedAndGivesMinusOneForADateThatIsNone) {
    KANYOSAKI& k = Settings();
    k.KomonsakiCode = "000123";
    k.CmEN16_KomonsakiName = "山田商店";
    k.CmUDRO_KomonsakiNameFurigana = "やまだしょうてん";
    k.JigyonendoFrom = Ymd(20230401);
    k.JigyonendoTo = Ymd(20240331);
    // Kind 2 gives 1 and the rest give 0, so a 0 in the header does not by itself tell a
    // corporation (1) from an unset kind (0).
    const struct {
        int32_t kind, expected;
    } kinds[] = {{1, 0}, {2, 1}, {3, 0}, {0, 0}};
    for (const auto& c : kinds) {
        SCOPED_TRACE(c.kind);
        k.HojinKojinKubun = c.kind;
        COSEBOPDATAHEADER header;
        // Values no case expects: a field the call failed to write would show up as 7 or as the
        // old text.
        header.HojinKojinKubun = 7;
        header.StatusText = "left over";
        data_.MakeBopDataHeader(header);
        EXPECT_EQ(header.HojinKojinKubun, c.expected);
        EXPECT_EQ(header.StatusText, "");
    }
    COSEBOPDATAHEADER header;
    data_.MakeBopDataHeader(header);
    EXPECT_EQ(header.ProgramKey, "Wq70");
    EXPECT_EQ(header.KomonsakiCode, "000123");
    EXPECT_EQ(header.KomonsakiName, "山田商店");
    EXPECT_EQ(header.KomonsakiNameFurigana, "やまだしょうてん");
    // The year matches the start date (20230401 gives 2023) and the closing month the end date
    // (20240331 gives 3).
    EXPECT_EQ(header.Nendo, 2023);
    EXPECT_EQ(header.KessanMonth, 3);
    ASSERT_EQ(header.JigyonendoFrom.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(header.JigyonendoFrom.GetMonth(), 4);
    EXPECT_EQ(header.JigyonendoTo.GetYear(), 2024);
    EXPECT_EQ(header.JigyonendoTo.GetDay(), 31);

    // The header is reused on purpose: the 2023 and 3 of the previous call have to be overwritten
    // with -1.
    k.JigyonendoFrom = YMDDATA{};
    k.JigyonendoTo = YMDDATA{};
    data_.MakeBopDataHeader(header);
    EXPECT_EQ(header.Nendo, -1);
    EXPECT_EQ(header.KessanMonth, -1);
    EXPECT_NE(header.JigyonendoFrom.GetStatus(), COleDateTime::valid);
}

TEST_F(CWQDataBopDataTest, TheItemsComeInTheirOrderWithCaptionsByBusinessKind) {
    KANYOSAKI& k = Settings();
    k.KomonsakiCode = "000123";
    // Both numbers are filled in at once, so the business kind alone decides which one is handed
    // over.
    k.CmUDRO_KojinBangou = "123456789012";
    k.CmUDRO_HoujinBangou = "1234567890123";
    k.CmUDRO_Simei2 = "山田太郎";
    k.CmUDRO_DaiYuubin1 = "100";
    k.CmUDRO_DaiYuubin2 = "0001";

    const std::vector<std::string> keys = {
        "HkKbn",         "Cd",          "Number",          "Name",           "KkanaName",
        "PostNo",        "Adrs1",       "Adrs2",           "AdrsKkanaName1", "AdrsKkanaName2",
        "TelNo",         "YagoName",    "YagoKkanaName",   "DaihyoName",     "DaihyoKkanaName",
        "DaihyoKatagakiName", "DaihyoPostNo", "DaihyoAdrs1", "DaihyoTelNo", "LtRiyoushaId"};
    k.HojinKojinKubun = 2;
    // A leftover item shows that the list is replaced: appending would give 21 items instead of
    // 20.
    items_ = {COSEBOPDATAITEM{"stale", 9, "stale", true, "stale"}};
    data_.MakeBopDataItems(items_, k);
    // Fatal on a mismatch, because the loop below indexes items_ by the position of the key.
    ASSERT_EQ(items_.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(items_[i].Key, keys[i]);
        EXPECT_EQ(items_[i].Number, 1);
    }
    EXPECT_EQ(Value("HkKbn"), "K");
    EXPECT_EQ(Item("Number").Caption, "個人番号");
    EXPECT_EQ(Value("Number"), "123456789012");
    EXPECT_EQ(Value("Cd"), "000123");
    // The representative belongs to a corporation only.
    EXPECT_EQ(Item("DaihyoName").Caption, "代表者の氏名");
    EXPECT_FALSE(Item("DaihyoName").HasValue);
    EXPECT_FALSE(Item("DaihyoPostNo").HasValue);

    k.HojinKojinKubun = 1;
    EXPECT_EQ(Value("HkKbn"), "H");
    EXPECT_EQ(Item("Number").Caption, "法人番号");
    EXPECT_EQ(Value("Number"), "1234567890123");
    EXPECT_EQ(Value("DaihyoName"), "山田太郎");
    EXPECT_EQ(Value("DaihyoPostNo"), "100-0001");

    // With no kind set neither number is chosen, although both are present, and the caption names
    // both.
    k.HojinKojinKubun = 0;
    EXPECT_FALSE(Item("HkKbn").HasValue);
    EXPECT_EQ(Item("Number").Caption, "法人番号・個人番号");
    EXPECT_FALSE(Item("Number").HasValue);
}

TEST_F(CWQDataBopDataTest, PostalAndTelephoneFormsKeepTheirPlaces) {
    KANYOSAKI& k = Settings();
    // Each part is padded with spaces to its full width of 3 and 4, so "12" with nothing after it
    // becomes "12 ", a hyphen and four spaces. With both parts empty there is no value at all, not
    // a lone hyphen.
    const struct {
        const char *p1, *p2, *postal;
    } postal[] = {
        {"123", "4567", "123-4567"},
        {"12", "", "12 -    "},
        {"", "45", "   -45  "},
        {"", "", ""},
    };
    for (const auto& c : postal) {
        SCOPED_TRACE(c.postal);
        k.CmUDRO_Yuubin1 = c.p1;
        k.CmUDRO_Yuubin2 = c.p2;
        EXPECT_EQ(Value("PostNo"), c.postal);
    }
    // In these rows padding appears only when the middle part is empty: "045" is then filled to
    // five places and the middle to four. With a middle part present nothing is padded, and an
    // empty area code leaves just the leading hyphen.
    const struct {
        const char *t1, *t2, *t3, *tel;
    } tel[] = {
        {"03", "1234", "5678", "03-1234-5678"},
        {"", "1234", "5678", "-1234-5678"},
        {"045", "", "5678", "045  -    -5678"},
        {"", "", "5678", "     -    -5678"},
        {"0312345", "1", "2", "03123-1-2"},  // the area code is cut to five bytes
        {"", "", "", ""},
    };
    for (const auto& c : tel) {
        SCOPED_TRACE(c.tel);
        k.CmUDRO_SyoyuuTel1 = c.t1;
        k.CmUDRO_SyoyuuTel2 = c.t2;
        k.CmUDRO_SyoyuuTel3 = c.t3;
        EXPECT_EQ(Value("TelNo"), c.tel);
    }
}

TEST_F(CWQDataBopDataTest, ReadingsBecomeKatakanaAndTheAddressReadingTwoLinesOf48Bytes) {
    KANYOSAKI& k = Settings();
    k.CmUDRO_KomonsakiNameFurigana = "やまだ たろう";
    k.CmUDRO_YagoFurigana = "やまだしょうてん";
    EXPECT_EQ(Value("KkanaName"), "ヤマダ タロウ");
    EXPECT_EQ(Value("YagoKkanaName"), "ヤマダショウテン");

    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    // 120 bytes: 48 on each line, the last 24 lost.
    k.CmUDRO_AddressFuri1 = repeat("あ", 30);
    // The two readings are joined before the cut. Each kana counts two bytes, so a line holds 24:
    // the first takes 24 of the 30 ア, the second the other 6 and 18 イ, and 12 イ are dropped.
    k.CmUDRO_AddressFuri2 = repeat("い", 30);
    EXPECT_EQ(Value("AdrsKkanaName1"), repeat("ア", 24));
    EXPECT_EQ(Value("AdrsKkanaName2"), repeat("ア", 6) + repeat("イ", 18));
    // A double-byte character across byte 48 starts the second line.
    k.CmUDRO_AddressFuri1 = "1" + repeat("あ", 30);
    k.CmUDRO_AddressFuri2 = "";
    // One byte and 23 kana make 47; the next kana would fill bytes 48 and 49, so it moves down
    // whole and the second line gets 30 - 23 = 7.
    EXPECT_EQ(Value("AdrsKkanaName1"), "1" + repeat("ア", 23));
    EXPECT_EQ(Value("AdrsKkanaName2"), repeat("ア", 7));
    k.CmUDRO_AddressFuri1 = "";
    EXPECT_FALSE(Item("AdrsKkanaName1").HasValue);
    EXPECT_FALSE(Item("AdrsKkanaName2").HasValue);
}

// Needs a real database, unlike the tests above, because the status text comes from a state that
// is stored and read back.
class CWQDataBopStatusTest : public TableTestFixture {};

TEST_F(CWQDataBopStatusTest, TheStatusTextFollowsTheDataState) {
    // A master the read takes: a name and an individual's calendar year.
    {
        XqSqliteDb m = XqCatalogue::OpenMaster(database_.id);
        XqSqliteStmt name(m.get(), "UPDATE CmDataManage SET CmEN16_KomonsakiName = ?2 WHERE VqDataKey = ?1");
        name.BindInt(1, key_);
        name.BindText(2, TarnBpStringEncode16("状態テスト商店"));
        name.Step();
        XqSqliteStmt year(m.get(), "UPDATE WqDataManage SET JigyonendoFrom = '2023-01-01', "
                                   "JigyonendoTo = '2023-12-31' WHERE VqDataKey = ?1");
        year.BindInt(1, key_);
        year.Step();
    }
    CWQData data;
    data.CreateClass();
    CWQDB& db = *data.GetDB();
    db.SetDBInfo("SERVER1", "Data1", database_.location);
    db.SetDataKey(key_);
    ASSERT_EQ(db.LockCheck(key_), 1);
    // Indexed by the status flag; 0 has no text.
    const char* const texts[] = {"", "作成完了", "作成完了（電子変換済）", "作成完了（印刷済）"};
    for (int32_t flag = 0; flag < 4; ++flag) {
        SCOPED_TRACE(flag);
        ASSERT_EQ(db.SetDataStatus(flag, 0), 1);
        // The read follows every status change, so the header is built from what the database
        // returned.
        ASSERT_EQ(db.ReadData(), 1);
        COSEBOPDATAHEADER header;
        data.MakeBopDataHeader(header);
        EXPECT_EQ(header.StatusText, texts[flag]);
    }
}

}  // namespace
}  // namespace wq
