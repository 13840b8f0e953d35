// The asset tables' save on a real data-set file: records inserted, renamed and deleted
// in memory come back from a fresh read after the save is committed; an asset without
// its type refuses the save and leaves the rows as they were; records kept out of saving
// take no row number; regions and declaration dates are stored by their rules.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "text/WqFormat.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "data/CWQSisanSyurui.h"
#include "data/TableTestFixture.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"
#include "statutory/CWQTiiki.h"

namespace wq {
namespace {

// One asset row as the product stores it: internal code n, code 000n, type "01".
std::vector<FixtureColumn> AssetRow(int32_t n, const std::string& name) {
    // No split code is given, so with a split length of 2 the key of row n ends in two zeros: row
    // 1 is read back under 000100. The type column holds the internal code of the type, not its
    // code 01.
    return {{"SisanNaibuCode", Format("%012d", n)},
            {"SisanCode", Format("%04d", n)},
            {"SisanSyuruiNaibuCode", "00000001"},
            {"SisanMeishou", name}};
}

class AssetTableWriteTest : public TableTestFixture {
protected:
    void SetUp() override {
        // The base set-up runs first because Prepare() passes the raw db_ pointer on to the
        // tables, which use it for reading and saving.
        TableTestFixture::SetUp();
        Prepare(data_, db_.get());
    }

    // A data set's tables as the loader leaves them before the asset tables are read.
    static void Prepare(CWQData& data, CWQDB* db) {
        data.CreateClass();
        // This length decides how many zeros stand for an empty split code, and so the
        // six-character keys used throughout these tests.
        data.GetKanyosaki()->GetData()->BukatsuLength = 2;
        data.GetSisanSyurui()->Insert("01", "建物");  // 00000001
        // Tangible, as a type must be for the depreciated assets made of it to load.
        data.GetSisanSyurui()->GetSisanSyuruiData("01")->BunriuKubun = 1;
        // The three getters return different pointer types, and a braced list in a range loop
        // needs a single one, hence the casts to the common base.
        for (CWQCodeData* t : {static_cast<CWQCodeData*>(data.GetSisan()),
                               static_cast<CWQCodeData*>(data.GetLeaseSisan()),
                               static_cast<CWQCodeData*>(data.GetShougakuSisan())}) {
            t->SetDB(db);
            t->SetCodeLength(4);
        }
    }

    template <class Table>
    static std::vector<std::string> Summary(Table& t) {
        // Lists each record in array order as key, internal code and asset name. The name comes
        // from the asset data, because these tests insert their records with an empty header name.
        std::vector<std::string> rows;
        for (int32_t i = 0; i < t.GetDataCount(); ++i) {
            const CODEHEADER& h = *t.GetDataPtrFromIndex(i);
            rows.push_back(h.Code + " " + h.NaibuCode + " " + t.GetDataFromIndex(i)->SisanMeishou);
        }
        return rows;
    }

    // Reads, edits by key, saves inside a committed transaction and reads afresh.
    template <class Table>
    void CheckSaveSurvivesAFreshRead(Table& (*tableOf)(CWQData&), const std::string& table) {
        SCOPED_TRACE(table);
        AddRow(table, AssetRow(1, "机"));
        AddRow(table, AssetRow(2, "椅子"));
        AddRow(table, AssetRow(3, "棚"));
        Table& t = tableOf(data_);
        t.Read(nullptr);
        // The type is borrowed from a loaded row, since fixed assets and leases cannot be saved
        // without one.
        SISANSYURUI* type = t.GetDataFromCode("000100")->SisanSyuruiRecord;

        // Insert() creates the record under its key, and the data is then copied out, filled and
        // copied back. The asset code 0004 has to agree with the key 000400, because a later read
        // builds the key from the code columns.
        ASSERT_EQ(t.Insert("000400", ""), 1);
        auto inserted = t.GetSisanData("000400");
        inserted.SisanCode = "0004";
        inserted.SisanSyuruiRecord = type;
        inserted.SisanMeishou = "金庫";
        t.SetSisanData("000400", inserted);

        // Renaming changes the key alone, so the asset code and split code are set to match it by
        // hand: 0005 and 01 make 000501. The internal code stays 000000000002, which is how the
        // row can be recognised after the save.
        ASSERT_EQ(t.Update("000200", "000501", ""), 1);
        auto renamed = t.GetSisanData("000501");
        renamed.SisanCode = "0005";
        renamed.SisanBukatuCode = "01";
        renamed.SisanMeishou = "回転椅子";
        t.SetSisanData("000501", renamed);

        // The third of the loaded records goes, so the inserted one moves up and is expected under
        // row number 2, without a gap.
        ASSERT_EQ(t.Delete("000300"), 1);

        db_->StartTransaction();
        t.Write(nullptr);
        db_->Commit();

        // Array order, numbered from 0: the renamed record kept its place.
        EXPECT_EQ(Rows(table, {"DataCounter", "SisanNaibuCode", "SisanCode", "SisanBukatuCode", "SisanSyuruiNaibuCode"}),
                  (std::vector<std::vector<std::string>>{{"0", "000000000001", "0001", "", "00000001"},
                                                         {"1", "000000000002", "0005", "01", "00000001"},
                                                         {"2", "000000000004", "0004", "", "00000001"}}));
        // A second connection and a new data set are used, so that the result can come only from
        // the committed file and not from records still in memory.
        std::unique_ptr<CWQDB> db = OpenDB(key_);
        CWQData fresh;
        Prepare(fresh, db.get());
        Table& back = tableOf(fresh);
        back.Read(nullptr);
        // The read sorts by key, so the order differs from the stored one: the renamed record was
        // saved as row 1 but comes last as 000501.
        EXPECT_EQ(Summary(back), (std::vector<std::string>{"000100 000000000001 机", "000400 000000000004 金庫",
                                                           "000501 000000000002 回転椅子"}));
        // The stored internal code must lead to a type record of the new data set, so the pointer
        // is compared with that set's own table.
        EXPECT_EQ(back.GetDataFromCode("000400")->SisanSyuruiRecord, fresh.GetSisanSyurui()->GetDataPtr("01"));
    }

    CWQData data_;
};

// These accessors give the table a concrete type, from which the template check deduces the type
// of the table it works on.
CWQSisan& Fixed(CWQData& d) { return *d.GetSisan(); }
CWQLeaseSisan& Lease(CWQData& d) { return *d.GetLeaseSisan(); }
CWQShougakuSisan& Small(CWQData& d) { return *d.GetShougakuSisan(); }

TEST_F(AssetTableWriteTest, FixedAssetsInsertedRenamedAndDeletedSurviveTheSave) {
    CheckSaveSurvivesAFreshRead(&Fixed, "WqSisan");
}

TEST_F(AssetTableWriteTest, LeasesInsertedRenamedAndDeletedSurviveTheSave) {
    CheckSaveSurvivesAFreshRead(&Lease, "WqLeaseSisan");
}

TEST_F(AssetTableWriteTest, SmallAmountItemsInsertedRenamedAndDeletedSurviveTheSave) {
    CheckSaveSurvivesAFreshRead(&Small, "WqShougakuSisan");
}

template <class Table>
void AddUntyped(Table& t, const std::string& key, const std::string& code, const std::string& name, int32_t hozon) {
    // A failed ASSERT leaves just this helper, not the test that called it. The type record is
    // deliberately not set, and a nonzero hozon marks the record as kept out of saving.
    ASSERT_EQ(t.Insert(key, ""), 1);
    auto d = t.GetSisanData(key);
    d.SisanCode = code;
    d.SisanMeishou = name;
    d.HozonJogaiFlag = hozon;
    t.SetSisanData(key, d);
}

TEST_F(AssetTableWriteTest, AnAssetWithoutItsTypeRefusesTheSaveAndTheRowsStay) {
    struct Case {
        const char* table;
        // Returns the common base, so that one loop can save both kinds of table. It is a function
        // because the reading must wait until the loop has added the rows.
        std::function<CWQSisanCodeData&()> load;
        const char* kind;
    };
    const Case cases[] = {
        {"WqSisan",
         [&]() -> CWQSisanCodeData& {
             CWQSisan& t = Fixed(data_);
             t.Read(nullptr);
             AddUntyped(t, "000700", "0007", "未設定の机", 0);
             // This record has no type either, but it is kept out of saving. The expected message
             // therefore counts one asset and names 0007 alone.
             AddUntyped(t, "000800", "0008", "保存しない机", 1);
             return t;
         },
         "固定資産"},
        {"WqLeaseSisan",
         [&]() -> CWQSisanCodeData& {
             CWQLeaseSisan& t = Lease(data_);
             t.Read(nullptr);
             AddUntyped(t, "000700", "0007", "未設定の机", 0);
             AddUntyped(t, "000800", "0008", "保存しない机", 1);
             return t;
         },
         "リース資産"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        AddRow(c.table, AssetRow(1, "机"));
        AddRow(c.table, AssetRow(2, "椅子"));
        const std::vector<std::string> columns = {"SisanNaibuCode", "SisanCode", "SisanMeishou"};
        // Taken before the table is loaded, as the yardstick for the rows after the refused save.
        const auto before = Rows(c.table, columns);
        CWQSisanCodeData& t = c.load();

        CWQException e = CaughtWQ([&] { t.Write(nullptr); });
        EXPECT_EQ(e.GetMessage(), Format("資産種類が設定されていない%s 1件があるため、保存できません。\n"
                                         "資産種類を設定してから保存してください。\n\n"
                                         "資産コード[0007]　名称[未設定の机]",
                                         c.kind));
        EXPECT_EQ(e.GetTrace(0).function, "Write()");
        // This test opens no transaction of its own, so there is no rollback here that could have
        // restored the rows.
        EXPECT_EQ(Rows(c.table, columns), before);
        // Two records read and two inserted: the refusal drops nothing from memory.
        EXPECT_EQ(t.GetDataCount(), 4);
    }
}

TEST_F(AssetTableWriteTest, RecordsKeptOutOfSavingTakeNoRowNumber) {
    CWQLeaseSisan& t = Lease(data_);
    AddRow("WqLeaseSisan", AssetRow(1, "複合機"));
    AddRow("WqLeaseSisan", AssetRow(2, "車両"));
    t.Read(nullptr);
    auto first = t.GetSisanData("000100");
    // The flagged record already has a row in the file. After the save that row is gone, and 0002
    // takes number 0 instead of keeping its second place.
    first.HozonJogaiFlag = 1;
    t.SetSisanData("000100", first);
    t.Write(nullptr);
    EXPECT_EQ(Rows("WqLeaseSisan", {"DataCounter", "SisanCode"}),
              (std::vector<std::vector<std::string>>{{"0", "0002"}}));
}

class SmallAmountWriteTest : public AssetTableWriteTest {
protected:
    void SetUp() override {
        AssetTableWriteTest::SetUp();
        // The regions are written as rows and then read, so that the records carry the internal
        // codes which the save is expected to store: 00000001 for code 11 and 00000002 for code
        // 12.
        AddRow("WqTiiki", {{"DataCounter", 0}, {"TiikiNaibuCode", "00000001"}, {"Code", "11"}});
        AddRow("WqTiiki", {{"DataCounter", 1}, {"TiikiNaibuCode", "00000002"}, {"Code", "12"}});
        data_.GetTiiki()->SetDB(db_.get());
        data_.GetTiiki()->SetCodeLength(2);
        data_.GetTiiki()->Read(nullptr);
    }
    TIIKI* Region(const char* code) { return data_.GetTiiki()->GetTiikiData(code); }
};

TEST_F(SmallAmountWriteTest, RegionsTypesAndDeclarationDatesAreStoredByTheirRules) {
    CWQShougakuSisan& t = Small(data_);
    // The fields are the full date, the era, and the year, month and day within the era: 15 April
    // 2023 is year 5 of era 5.
    const YMDDATA date{20230415, 5, 5, 4, 15};
    // The three items cover a previous region equal to the current one, a different one, and none.
    // The second also has its input marks at 0, which makes the save store zeros for its dates.
    const struct {
        const char* key;
        TIIKI* tiiki;
        TIIKI* zenkai;
        int32_t inputKubun;
    } items[] = {
        {"000100", Region("11"), Region("11"), 1},
        {"000200", Region("12"), Region("11"), 0},
        {"000300", Region("12"), nullptr, 1},
    };
    for (const auto& i : items) {
        ASSERT_EQ(t.Insert(i.key, ""), 1);
        SHOUGAKUSISAN s = t.GetSisanData(i.key);
        s.SisanCode = std::string(i.key).substr(0, 4);
        s.TiikiRecord = i.tiiki;
        s.TiikiZenkaiRecord = i.zenkai;
        // A move is claimed for all three items, so a stored 0 shows that the save worked the flag
        // out from the regions.
        s.IdouUmu = 1;
        s.SyutokuNengappiInputKubun = i.inputKubun;
        s.SyuruibetuMeisaiSyutokuNengappi = date;
        s.SyutokuNengetuInputKubun = i.inputKubun;
        s.SyutokuNengetuGengou = 5;
        s.SyutokuNengetuYY = 5;
        s.SyutokuNengetuMM = 4;
        t.SetSisanData(i.key, s);
    }
    t.Write(nullptr);

    // A move needs two different regions; without one the previous region is the region.
    // No asset type is needed for a small-amount item.
    EXPECT_EQ(Rows("WqShougakuSisan", {"SisanCode", "SisanSyuruiNaibuCode", "IdouUmu", "TiikiNaibuCode",
                                       "TiikiNaibuCodeZenkai", "SyuruibetuMeisaiSyutokuNengappiYY",
                                       "SyuruibetuMeisaiSyutokuNengappiMM", "SyutokuNengetuGengou",
                                       "SyutokuNengetuMM"}),
              (std::vector<std::vector<std::string>>{{"0001", "", "0", "00000001", "00000001", "5", "4", "5", "4"},
                                                     {"0002", "", "1", "00000002", "00000001", "0", "0", "0", "0"},
                                                     {"0003", "", "0", "00000002", "00000002", "5", "4", "5", "4"}}));
    // The save writes the corrected move flag back into the record, but the dates it stores as
    // zeros for 000200 are left alone in memory. A maintainer must keep these two behaviours
    // apart.
    EXPECT_EQ(t.GetDataFromCode("000100")->IdouUmu, 0) << "the record keeps what was stored";
    EXPECT_EQ(t.GetDataFromCode("000200")->IdouUmu, 1);
    EXPECT_EQ(t.GetDataFromCode("000200")->SyuruibetuMeisaiSyutokuNengappi, date) << "memory keeps the date";
}

}  // namespace
}  // namespace wq
