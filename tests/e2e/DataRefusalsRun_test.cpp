// The real program launched for sample business 000001 with one thing wrong in its master
// or its data set, each of which used to give a statement that looked right: a value no
// statement can be made from fails the run, naming table, column and the business or row,
// posts failure to the caller and writes nothing; a record the statement can do without is
// left out with the warning that names it, and the run succeeds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/Cp932.h"
#include "platform/XqCatalogue/XqSqlite.h"
#include "tests/e2e/LaunchedRunFixture.h"

namespace wq {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr HWND kWindow = 4713;

// The master's row of the business, by its data key.
const char kMasterRow[] = " WHERE VqDataKey = ?1";

class DataRefusalsRunTest : public LaunchedRunFixture {
protected:
    DataRefusalsRunTest() : LaunchedRunFixture("wq-data-refusals", kWindow) {}

    void SetUp() override {
        LaunchedRunFixture::SetUp();
        kept_ = dir_ / "kept";
        fs::create_directories(kept_);
        fs::copy_file(DataSetFile("000001"), kept_ / "data");
        XqSqliteDb master = XqCatalogue::OpenMaster(SampleDatabase().id);
        XqSqliteStmt read(master.get(),
                          "SELECT JigyonendoFrom, JigyonendoTo, CmEN16_KomonsakiName FROM WqDataManage JOIN "
                          "CmDataManage USING (VqDataKey) WHERE VqDataKey = ?1");
        read.BindInt(1, DataKeyOf("000001"));
        ASSERT_TRUE(read.Step());
        from_ = read.Text(0);
        to_ = read.Text(1);
        name_ = read.Text(2);
    }

    // Changes the master's row of business 000001: table and an assignment with constant
    // SQL, as another program might have left it.
    void SpoilMaster(const char* table, const char* assignment) {
        XqSqliteDb master = XqCatalogue::OpenMaster(SampleDatabase().id);
        XqSqliteStmt set(master.get(), std::string("UPDATE ") + table + " SET " + assignment + kMasterRow);
        set.BindInt(1, DataKeyOf("000001"));
        set.Step();
        ASSERT_EQ(master.Changes(), 1);
    }

    void SpoilDataSet(const char* sql) {
        XqSqliteDb file = XqSqliteDb::Open(DataSetFile("000001"), XqSqliteDb::Mode::ReadWrite);
        file.Exec(sql);
        ASSERT_GE(file.Changes(), 1);
    }

    // Business 000001 as the sample made it.
    void Restore() {
        const fs::path file = DataSetFile("000001");
        for (const char* suffix : {"-wal", "-shm", "-journal"}) fs::remove(file.string() + suffix);
        fs::copy_file(kept_ / "data", file, fs::copy_options::overwrite_existing);
        XqSqliteDb master = XqCatalogue::OpenMaster(SampleDatabase().id);
        XqSqliteStmt year(master.get(), std::string("UPDATE WqDataManage SET JigyonendoFrom = ?2, JigyonendoTo = ?3") +
                                            kMasterRow);
        year.BindInt(1, DataKeyOf("000001"));
        year.BindText(2, from_);
        year.BindText(3, to_);
        year.Step();
        XqSqliteStmt name(master.get(), std::string("UPDATE CmDataManage SET CmEN16_KomonsakiName = ?2") + kMasterRow);
        name.BindInt(1, DataKeyOf("000001"));
        name.BindText(2, name_);
        name.Step();
    }

    LaunchedRun Run() {
        return Launch(CommandLine(output_), "confirm-all.ini", "run." + std::to_string(++launches_));
    }

    // The run ended by itself, posted failure and left nothing in the output's folder.
    void ExpectFailedWithoutFile(const LaunchedRun& run) {
        ASSERT_TRUE(run.result.finished) << "killed after " << run.result.elapsed.count() << " ms:\n" << run.log;
        EXPECT_EQ(run.result.exitCode, 1) << run.log;
        EXPECT_EQ(run.callerLines, CallerLines("1"));
        EXPECT_FALSE(fs::exists(output_));
        EXPECT_TRUE(fs::is_empty(output_.parent_path())) << "a temporary file was left beside the output";
    }

    fs::path kept_;
    std::string from_, to_, name_;
    int launches_ = 0;
};

const char kBusiness[] = "\n事業者コード[000001]";

TEST_F(DataRefusalsRunTest, AMasterNoStatementCanBeMadeFromFailsTheRunNamingTheBusiness) {
    const struct {
        const char* what;
        const char* table;
        const char* assignment;
        std::string said;
    } cases[] = {
        // Read as no date: the shop building took 33 months instead of 12.
        {"30 February as the fiscal start", "WqDataManage", "JigyonendoFrom = '2023-02-30'",
         "テーブル[WqDataManage]　列[JigyonendoFrom]：日付として読めない値[2023-02-30]が入っています。"},
        {"an era date as the fiscal start", "WqDataManage", "JigyonendoFrom = 'R5/1/1'",
         "テーブル[WqDataManage]　列[JigyonendoFrom]：日付として読めない値[R5/1/1]が入っています。"},
        // Thirteen months: machinery went from 150,000 to 861,539.
        {"an individual's year of thirteen months", "WqDataManage", "JigyonendoTo = '2024-01-31'",
         "テーブル[WqDataManage]　列[JigyonendoFrom・JigyonendoTo]：個人の事業年度は1月1日から12月31日までの暦年です"
         "（所得税法）。事業年度[2023年1月1日～2024年1月31日]は暦年ではありません。事業年度を、同じ年の1月1日から"
         "12月31日までに直してください。"},
        {"an empty business name", "CmDataManage", "CmEN16_KomonsakiName = ''",
         "テーブル[CmDataManage]　列[CmEN16_KomonsakiName]：事業者の名称が入っていません。"},
        // Written into the file's business name as it stood.
        {"an encoded name with a lone surrogate", "CmDataManage", "CmEN16_KomonsakiName = 'U0041UD800U0042'",
         "テーブル[CmDataManage]　列[CmEN16_KomonsakiName]：名称が壊れていて文字に戻せません"
         "（保存されている値[U0041UD800U0042]）。"},
        {"an encoded name that is no hex", "CmDataManage", "CmEN16_KomonsakiName = 'U00ZZ'",
         "テーブル[CmDataManage]　列[CmEN16_KomonsakiName]：名称が壊れていて文字に戻せません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SpoilMaster(c.table, c.assignment);
        const LaunchedRun run = Run();
        ExpectFailedWithoutFile(run);
        EXPECT_THAT(run.log, HasSubstr("データを読み込めませんでした。\n" + c.said));
        EXPECT_THAT(run.log, HasSubstr(kBusiness));
        Restore();
    }
}

TEST_F(DataRefusalsRunTest, ADataSetNoStatementCanBeMadeFromFailsTheRunNamingTableColumnAndRow) {
    const struct {
        const char* what;
        const char* sql;
        std::vector<std::string> said;
    } cases[] = {
        {"an asset of an office that does not exist",
         "UPDATE WqSisan SET HonsitenNaibuCode = '00000099' WHERE SisanCode = '0001'",
         {"テーブル[WqSisan]　列[HonsitenNaibuCode]：内部コード[00000099]の本支店がありません。",
          "資産コード[0001]　名称[店舗]"}},
        {"a lease of an office that does not exist",
         "UPDATE WqLeaseSisan SET HonsitenNaibuCode = '00000099' WHERE SisanCode = '0010'",
         {"テーブル[WqLeaseSisan]　列[HonsitenNaibuCode]：内部コード[00000099]の本支店がありません。",
          "資産コード[0010]"}},
        {"a small-amount item of a region that does not exist",
         "UPDATE WqShougakuSisan SET TiikiNaibuCode = '00000099' WHERE SisanCode = '2001'",
         {"テーブル[WqShougakuSisan]　列[TiikiNaibuCode]：内部コード[00000099]の申告先地域がありません。",
          "資産コード[2001]"}},
        // Every asset's region gone: the first fixed asset declared to one names it.
        {"an emptied region table", "DELETE FROM WqTiiki",
         {"テーブル[WqSisan]　列[TiikiNaibuCode]：内部コード[00000001]の申告先地域がありません。"}},
        {"two assets with one asset code", "UPDATE WqSisan SET SisanCode = '0001' WHERE SisanCode = '0002'",
         {"テーブル[WqSisan]　列[SisanCode]：コード[0001]の行が2件以上あります。"}},
        {"two asset types with one code", "UPDATE WqSisanSyurui SET Code = '01' WHERE Code = '02'",
         {"テーブル[WqSisanSyurui]　列[Code]：コード[01]の行が2件以上あります。"}},
        // The depreciation rounding kind of 9 is refused alike.
        {"a lease rounding kind of 9", "UPDATE WqKanyosaki SET HasuuLease = 9",
         {"テーブル[WqKanyosaki]　列[HasuuLease]：値[9]はこの項目の区分（0、1、2、3）にない値です。"}},
        {"a filing month of 13 in the settings",
         "UPDATE WqKanyosaki SET TeisyutuGengou = 5, TeisyutuYY = 6, TeisyutuMM = 13, TeisyutuDD = 1",
         {"テーブル[WqKanyosaki]　列[TeisyutuGengou・TeisyutuYY・TeisyutuMM・TeisyutuDD]：提出年月日"
          "[元号5 6年13月1日]は暦にない日付です。"}},
        {"a filing month of 13 in a region",
         "UPDATE WqTiiki SET TeisyutuGengou = 5, TeisyutuYY = 6, TeisyutuMM = 13, TeisyutuDD = 1",
         {"テーブル[WqTiiki]　列[TeisyutuGengou・TeisyutuYY・TeisyutuMM・TeisyutuDD]：提出年月日"
          "[元号5 6年13月1日]は暦にない日付です。"}},
        // 1 and 2 May belong to no month.
        {"a gap in the monthly periods", "UPDATE WqKanyosaki SET NendoFrom5 = '2023-05-03'",
         {"テーブル[WqKanyosaki]　列[NendoFrom5]：5月目の期間[2023年5月3日～2023年5月31日]が、4月目の期間"
          "[2023年4月1日～2023年4月30日]の翌日から始まっていません。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SpoilDataSet(c.sql);
        const LaunchedRun run = Run();
        ExpectFailedWithoutFile(run);
        EXPECT_THAT(run.log, HasSubstr("データを読み込めませんでした。\n"));
        for (const std::string& text : c.said) EXPECT_THAT(run.log, HasSubstr(text));
        Restore();
    }
}

TEST_F(DataRefusalsRunTest, ARecordTheStatementCanDoWithoutIsLeftOutWithItsWarning) {
    const struct {
        const char* what;
        const char* sql;
        std::string said;
    } cases[] = {
        // Summed before into the small-amount line as an item of no type.
        {"a small-amount item of an asset type that does not exist",
         "UPDATE WqShougakuSisan SET SisanSyuruiNaibuCode = '00000099' WHERE SisanCode = '2001'",
         "資産種類が登録されていないため、次の少額減価償却資産 1件を読み込みませんでした。\n"
         "これらの資産は出力されません。資産種類を確認してください。\n\n資産コード[2001]　資産種類の内部コード[00000099]"},
        {"a lease of no payment", "UPDATE WqLeaseSisan SET ShiharaiKaisuu = 0 WHERE SisanCode = '0010'",
         "資産コード[0010]　名称[リース複合機]　支払回数が正しくありません。（エラー番号 18）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SpoilDataSet(c.sql);
        const LaunchedRun run = Run();
        ASSERT_TRUE(run.result.finished) << "killed after " << run.result.elapsed.count() << " ms:\n" << run.log;
        EXPECT_EQ(run.result.exitCode, 0) << run.log;
        EXPECT_EQ(run.callerLines, CallerLines("0"));
        EXPECT_THAT(run.log, HasSubstr(c.said));
        ASSERT_TRUE(fs::exists(output_)) << run.log;
        const std::string xml = FromCp932(ReadFile(output_));
        // The assets around it are written as before.
        EXPECT_THAT(xml, HasSubstr("陳列什器"));
        fs::remove(output_);
        Restore();
    }
}

}  // namespace
}  // namespace wq
