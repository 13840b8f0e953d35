// The real program launched as its own process on a sample environment whose business
// 000001 holds spoilt rows: an asset the record check leaves out is named in the log of a
// run that still succeeds, and a value the loader cannot read or take fails the run, which
// writes nothing. The caller listens on its window's socket as the income-tax product does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "text/Cp932.h"
#include "platform/XqCatalogue/XqSqlite.h"
#include "tests/e2e/LaunchedRunFixture.h"

namespace wq {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr HWND kWindow = 4711;

class AssetChecksRunTest : public LaunchedRunFixture {
protected:
    AssetChecksRunTest() : LaunchedRunFixture("wq-asset-checks", kWindow) {}

    // Changes business 000001's data set with constant SQL, as another program might
    // have left it.
    void Spoil(const char* sql) {
        Keep();
        XqSqliteDb file = XqSqliteDb::Open(DataSetFile("000001"), XqSqliteDb::Mode::ReadWrite);
        file.Exec(sql);
        ASSERT_EQ(file.Changes(), 1);
    }

    // The data set as the sample made it, kept before its first spoiling and put back by
    // Restore, so that one test can spoil it in several ways in turn.
    void Keep() {
        if (!kept_.empty()) return;
        kept_ = dir_ / "kept";
        fs::create_directories(kept_);
        for (const char* suffix : {"", "-wal"}) {
            const fs::path file = DataSetFile("000001").string() + suffix;
            if (fs::exists(file)) fs::copy_file(file, kept_ / (std::string("data") + suffix));
        }
    }

    void Restore() {
        const std::string file = DataSetFile("000001").string();
        for (const char* suffix : {"-wal", "-shm"}) fs::remove(file + suffix);
        for (const char* suffix : {"", "-wal"}) {
            const fs::path copy = kept_ / (std::string("data") + suffix);
            if (fs::exists(copy)) fs::copy_file(copy, file + suffix, fs::copy_options::overwrite_existing);
        }
    }

    // Launches the program for business 000001, every step confirmed with its defaults,
    // and waits for it; the log is its standard output and error.
    void Launch() {
        const LaunchedRun run = LaunchedRunFixture::Launch(CommandLine(output_), "confirm-all.ini", "run");
        result_ = run.result;
        callerLines_ = run.callerLines;
        log_ = run.log;
    }

    ChildResult result_;
    std::vector<std::string> callerLines_;
    std::string log_;
    fs::path kept_;
};

TEST_F(AssetChecksRunTest, AnAssetTheRecordCheckLeavesOutIsNamedInTheLogOfARunThatSucceeds) {
    Spoil("UPDATE WqSisan SET JigyouSenyouWariaiBunbo = '0' WHERE SisanCode = '0009'");
    Spoil("UPDATE WqLeaseSisan SET ShiharaiLease = 0 WHERE SisanCode = '0010'");
    Launch();
    ASSERT_TRUE(result_.finished) << "killed after " << result_.elapsed.count() << " ms:\n" << log_;
    EXPECT_EQ(result_.exitCode, 0) << log_;
    EXPECT_EQ(callerLines_, CallerLines("0"));
    EXPECT_THAT(log_, HasSubstr("入力内容に誤りがあるため、次の固定資産 1件は出力されません。"));
    EXPECT_THAT(log_, HasSubstr("資産コード[0009]　名称[事務机]　事業専用割合の分母が0以下です。（エラー番号 802）"));
    EXPECT_THAT(log_, HasSubstr("入力内容に誤りがあるため、次のリース資産 1件は出力されません。"));
    EXPECT_THAT(log_, HasSubstr("資産コード[0010]　名称[リース複合機]　支払リース料が消費税額より小さくなっています。"));

    ASSERT_TRUE(fs::exists(output_)) << log_;
    const std::string xml = FromCp932(ReadFile(output_));
    EXPECT_THAT(xml, testing::Not(HasSubstr("事務机")));
    // The assets around it are written as before.
    EXPECT_THAT(xml, HasSubstr("陳列什器"));
}

// Each a value the loader cannot take as it is: the run fails naming table, column and
// row, posts its failure to the caller and writes nothing.
TEST_F(AssetChecksRunTest, AValueTheLoaderCannotReadFailsTheRunWhichWritesNothing) {
    const struct {
        const char* what;
        const char* sql;
        std::vector<std::string> said;
    } cases[] = {
        {"an amount as text", "UPDATE WqSisan SET KaiteiSyutokugaku = 'abc' WHERE SisanCode = '0001'",
         {"テーブル[WqSisan]　列[KaiteiSyutokugaku]：数値として読めない値が入っています。\n"
          "資産コード[0001]　名称[店舗]"}},
        // The date calculator took era 9 for the latest era: the asset lost its months.
        {"era 9 in the first asset's service date",
         "UPDATE WqSisan SET KyouyouNengappiGengou = 9 WHERE SisanCode = '0001'",
         {"テーブル[WqSisan]　列[KyouyouNengappiGengou]：日付 9/", "資産コード[0001]　名称[店舗]"}},
        {"a text in the settings' link target", "UPDATE WqKanyosaki SET KessansyoRendousaki = 'zz'",
         {"テーブル[WqKanyosaki]　列[KessansyoRendousaki]：整数として読めない値が入っています。"}},
        {"a text in an asset type's print flag",
         "UPDATE WqSisanSyurui SET PRFlag2 = 'x' WHERE SisanSyuruiNaibuCode = '00000001'",
         {"テーブル[WqSisanSyurui]　列[PRFlag2]：整数として読めない値が入っています。"}},
        {"a lump-sum detail's share over 0",
         "UPDATE WqIkkatuMeisai SET JigyouSenyouWariaiBunbo = '0' WHERE SisanCode = '1004'",
         {"テーブル[WqIkkatuMeisai]　列[JigyouSenyouWariaiBunbo]：割合の分母が0以下か、入っていません。\n"
          "資産コード[1004]　名称[複合プリンタ]"}},
        {"a small-amount item's share over 0",
         "UPDATE WqShougakuSisan SET JigyouSenyouWariaiBunbo = '0' WHERE SisanCode = '2002'",
         {"テーブル[WqShougakuSisan]　列[JigyouSenyouWariaiBunbo]：割合の分母が0以下か、入っていません。",
          "資産コード[2002]"}},
        // Settings never filled in stopped the run at the first asset, naming only the asset.
        {"an unset depreciation rounding kind", "UPDATE WqKanyosaki SET HasuuSyoukyaku = 0",
         {"[ENZAN_HASUU_KUBUN]の値が不正です。\nテーブル[WqKanyosaki]　列[HasuuSyoukyaku]："}},
        {"a residual rounding kind outside its codes", "UPDATE WqKanyosaki SET HasuuZanzon = 9",
         {"テーブル[WqKanyosaki]　列[HasuuZanzon]：値[9]はこの項目の区分（0、1、2、3）にない値です。"}},
        {"a small-amount item of negative cost",
         "UPDATE WqShougakuSisan SET Syutokukakaku = -98000 WHERE SisanCode = '2001'",
         {"テーブル[WqShougakuSisan]　列[Syutokukakaku]：取得価額がマイナスです。", "資産コード[2001]"}},
        // The lump-sum details and totals as the other asset tables: a negative cost was
        // written as cost and depreciation -150,000; a line of method 9 counted in neither
        // list, so the 2023 line (195,000 / 65,000) vanished; a totals row of another
        // method was filed with the second list, away from its lines.
        {"a lump-sum line of negative cost",
         "UPDATE WqIkkatuMeisai SET Syutokukakaku = -150000 WHERE SisanCode = '1001'",
         {"テーブル[WqIkkatuMeisai]　列[Syutokukakaku]：取得価額がマイナスです。\n"
          "資産コード[1001]　名称[パソコン周辺機器]"}},
        {"a lump-sum line of method 9", "UPDATE WqIkkatuMeisai SET ShoukyakuHousiki = 9 WHERE SisanCode = '1004'",
         {"テーブル[WqIkkatuMeisai]　列[ShoukyakuHousiki]：値[9]はこの項目の区分（1、2）にない値です。\n"
          "資産コード[1004]　名称[複合プリンタ]"}},
        {"a lump-sum totals row of method 9",
         "UPDATE WqIkkatuGoukei SET ShoukyakuHousiki = 9 WHERE DataCounter = 0",
         {"テーブル[WqIkkatuGoukei]　列[ShoukyakuHousiki]：値[9]はこの項目の区分（1、2）にない値です。\n"
          "一括償却資産合計[償却方式 9　番号 0]"}},
        // Both rows counted the 2023 lines: the 2022 line (84,000) became a copy of 2023's.
        {"two lump-sum totals rows of one year",
         "UPDATE WqIkkatuGoukei SET NendoFrom = (SELECT NendoFrom FROM WqIkkatuGoukei WHERE DataCounter = 0), "
         "NendoTo = (SELECT NendoTo FROM WqIkkatuGoukei WHERE DataCounter = 0) WHERE DataCounter = 1",
         {"テーブル[WqIkkatuGoukei]　列[NendoFrom]：この年度が、同じ償却方式のほかの一括償却資産合計の年度と"
          "重なっています。\n一括償却資産合計[償却方式 1　番号 1]\n年度[2023/01/01～2023/12/31]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Spoil(c.sql);
        Launch();
        ASSERT_TRUE(result_.finished) << "killed after " << result_.elapsed.count() << " ms:\n" << log_;
        EXPECT_EQ(result_.exitCode, 1) << log_;
        EXPECT_EQ(callerLines_, CallerLines("1"));
        for (const std::string& text : c.said) EXPECT_THAT(log_, HasSubstr(text));
        EXPECT_FALSE(fs::exists(output_));
        EXPECT_TRUE(fs::is_empty(output_.parent_path())) << "a temporary file was left beside the output";
        Restore();
    }
}

// A refused load is the person's data to mend: the box says so, names the place, and shows
// neither the program's call trace nor a call to support, under the program's title.
TEST_F(AssetChecksRunTest, ARefusedLoadIsShownAsAMistakeInTheDataWithItsPlaceAndNoTrace) {
    const struct {
        const char* what;
        const char* sql;
        const char* place;
    } cases[] = {
        {"a residual rounding kind outside its codes", "UPDATE WqKanyosaki SET HasuuZanzon = 9",
         "原因\n    データを読み込めませんでした。\nテーブル[WqKanyosaki]　列[HasuuZanzon]："},
        {"an asset's method of 9", "UPDATE WqSisan SET ShoukyakuHouhou = 9 WHERE SisanCode = '0001'",
         "テーブル[WqSisan]　列[ShoukyakuHouhou]：値[9]はこの項目の区分"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Spoil(c.sql);
        Launch();
        ASSERT_TRUE(result_.finished) << "killed after " << result_.elapsed.count() << " ms:\n" << log_;
        EXPECT_EQ(callerLines_, CallerLines("1"));
        EXPECT_THAT(log_, HasSubstr("[WQ70toPV70] データに誤りがあるため、処理を実行できませんでした。\n\n原因\n    "));
        EXPECT_THAT(log_, HasSubstr(c.place));
        EXPECT_THAT(log_, HasSubstr("上に示した箇所のデータを正しい値に直してから、もう一度実行してください。"));
        EXPECT_THAT(log_, testing::Not(HasSubstr("詳細情報")));
        EXPECT_THAT(log_, testing::Not(HasSubstr("サポートまでご連絡ください")));
        EXPECT_THAT(log_, testing::Not(HasSubstr("内部的なエラー")));
        Restore();
    }
}

}  // namespace
}  // namespace wq
