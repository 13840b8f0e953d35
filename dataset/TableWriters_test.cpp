// Every table writer of a loaded data set on a real data-set file: a value the database
// refuses stops the save with the table and the column named (and the asset, line or
// region where the writer names one), and the caller's rollback leaves the rows as they
// were; the statements bound to one data set's key leave another data set's rows alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CWQYMDCalc.h"
#include "text/WqFormat.h"
#include "data/CWQBumon.h"
#include "data/CWQKanyosaki.h"
#include "data/CWQSisanSyurui.h"
#include "data/TableTestFixture.h"
#include "dataset/CWQData.h"
#include "forms/CWQHoujinzei.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"
#include "statutory/CWQTiiki.h"
#include "statutory/CWqZeimuShoushoN.h"

namespace wq {
namespace {

// The number goes in before SetWareki is given the record, so a test date needs only its yyyymmdd
// form: 20230401 is 1 April 2023.
YMDDATA Ymd(int32_t ymd) {
    YMDDATA d;
    d.ymd = ymd;
    CWQYMDCalc().SetWareki(&d);
    return d;
}

// Holds one prepared data set for tests that need a single one. The tests that loop over cases
// build a fresh data set and a local CWQData each round with the same static Prepare, which is why
// it takes its data and connection as arguments.
class TableWritersTest : public TableTestFixture {
protected:
    // The base set-up comes first because Prepare binds the tables to db_, the base fixture's
    // connection.
    void SetUp() override {
        TableTestFixture::SetUp();
        Prepare(data_, db_.get());
    }

    // A data set's objects as the loader leaves them, every table on db.
    static void Prepare(CWQData& data, CWQDB* db) {
        // Comes before the getters, whose results are dereferenced below without a null check.
        data.CreateClass();
        // A reference to the data set's own record, so the assignments below change it in place,
        // and SetNendoData then gets the dates already filled in.
        KANYOSAKI& k = *data.GetKanyosaki()->GetData();
        k.HojinKojinKubun = 1;
        k.BukatsuLength = 2;
        k.JigyonendoFrom = Ymd(20230401);
        k.JigyonendoTo = Ymd(20240331);
        k.SeturituYMD = Ymd(20050401);
        data.GetYMDCalc()->SetNendoData(k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD, YMDDATA{});
        data.GetKanyosaki()->SetDB(db);
        data.GetBumon()->SetDB(db);
        data.GetTiiki()->SetDB(db);
        data.GetSisanSyurui()->SetDB(db);
        data.GetIkkatuMeisai()->SetDB(db);
        data.GetIkkatuGoukei()->SetDB(db);
        data.GetSisan()->SetDB(db);
        // Four characters, as in the asset code 0004 used below; the key it is inserted under,
        // 000400, is two longer.
        data.GetSisan()->SetCodeLength(4);
        data.GetShougakuSisan()->SetDB(db);
        data.GetShougakuSisan()->SetCodeLength(4);
        data.GetHoujinzei()->SetDB(db);
    }

    // Works on the data set's file through a connection of its own, closed on return. Call it
    // before db_ starts its transaction, since SQLite locks the file against a second writer.
    // SQLite also refuses to drop a column that is part of a primary key or an index, so a new
    // case has to name a plain one.
    void DropColumn(const std::string& table, const std::string& column) {
        XqSqliteDb file = DataSetFile(key_);
        // Table and column names cannot be bound as SQL parameters, so they are joined into the
        // text, in double quotes.
        XqSqliteStmt(file.get(), "ALTER TABLE \"" + table + "\" DROP COLUMN \"" + column + "\"").Step();
    }

    CWQData data_;
};

// Leaves one asset ready to be written. The asset type is inserted first because the asset keeps a
// pointer to its record. A failed ASSERT_EQ returns from this function only, not from the test
// calling it.
void AddAsset(CWQData& data) {
    data.GetSisanSyurui()->Insert("01", "建物");
    CWQSisan& t = *data.GetSisan();
    ASSERT_EQ(t.Insert("000400", ""), 1);
    // This is a copy: the changes reach the table only through SetSisanData below.
    auto asset = t.GetSisanData("000400");
    asset.SisanCode = "0004";
    asset.SisanMeishou = "金庫";
    // Points into this data set's own type table, so the type must stay there as long as the asset
    // uses it.
    asset.SisanSyuruiRecord = static_cast<SISANSYURUI*>(data.GetSisanSyurui()->GetDataPtr("01"));
    t.SetSisanData("000400", asset);
}

// The refusal is produced by dropping a column the writer's statement names, after the saved row
// is in place. The message must then begin with the table and column and end with the text naming
// the row.
TEST_F(TableWritersTest, AValueTheDatabaseRefusesIsNamedAndTheRollbackKeepsTheRows) {
    struct Case {
        const char* table;
        const char* column;
        // The row already saved, which the failed save must leave.
        std::vector<FixtureColumn> saved;
        // Fills the objects and writes them. It runs inside CaughtWQ and the open transaction, so
        // an exception from the filling would be caught there too.
        std::function<void(CWQData&)> save;
        // The line that names the row, after the column's.
        const char* where;
    };
    const Case cases[] = {
        {"WqSisan", "SisanMeishou", {{"DataCounter", 0}, {"SisanCode", "0001"}},
         [](CWQData& d) {
             AddAsset(d);
             d.GetSisan()->Write(nullptr);
         },
         "\n資産コード[0004]　名称[金庫]"},
        {"WqIkkatuMeisai", "SisanMeishou", {{"DataCounter", 0}, {"SisanCode", "0001"}},
         [](CWQData& d) {
             CWQIkkatuMeisai& meisai = *d.GetIkkatuMeisai();
             ASSERT_EQ(meisai.Insert("0002", ""), 1);
             meisai.GetDataFromIndex(meisai.GetDataCount() - 1)->ShoukyakuHousiki = 1;  // no line without one
             meisai.Write(nullptr);
         },
         "\n一括償却資産コード[0002]"},
        {"WqIkkatuGoukei", "NendoFrom", {{"ShoukyakuHousiki", 1}, {"DataCounter", 0}},
         [](CWQData& d) {
             const YMDDATA from = Ymd(20230401), to = Ymd(20240331);
             d.GetIkkatuGoukei()->SetDefault(&from, &to);
             // The 1 is the method the expected message names, as 償却方式 1.
             d.GetIkkatuGoukei()->Write(1);
         },
         "\n一括償却資産合計[償却方式 1　番号 0]"},
        {"WqSisanSyurui", "KasikataName", {{"DataCounter", 0}, {"Code", "09"}},
         [](CWQData& d) {
             d.GetSisanSyurui()->Insert("01", "建物");
             d.GetSisanSyurui()->Write(nullptr);
         },
         ""},
        {"WqBumon", "Name", {{"DataCounter", 0}, {"Code", "09"}},
         [](CWQData& d) {
             d.GetBumon()->Insert("01", "総務");
             d.GetBumon()->Write(nullptr);
         },
         ""},
        {"WqTiiki", "Name", {{"DataCounter", 0}, {"Code", "09"}},
         [](CWQData& d) {
             ASSERT_EQ(d.GetTiiki()->Insert("01", "千代田区"), 1);
             d.GetTiiki()->Write(nullptr);
         },
         "\n申告先地域コード[01]"},
        {"WqZeimuShoushoN", "Zeimusyo", {{"TiikiNaibuCode", "00000009"}},
         [](CWQData& d) {
             ASSERT_EQ(d.GetTiiki()->Insert("01", "千代田区"), 1);
             // The form is attached by region code, so the region must exist first. The form's
             // table is then written through the region table's Write, which is why the message
             // names the region.
             d.GetTiiki()->AddFormEx("01", "SOZ070");
             d.GetTiiki()->Write(nullptr);
         },
         "\n申告先地域コード[01]"},
        {"WqZeiHou33211N", "Zeimoku", {{"TiikiNaibuCode", "00000009"}},
         [](CWQData& d) {
             ASSERT_EQ(d.GetTiiki()->Insert("01", "千代田区"), 1);
             d.GetTiiki()->AddFormEx("01", "SOZ050");
             d.GetTiiki()->Write(nullptr);
         },
         "\n申告先地域コード[01]"},
        {"WqZeiHou33214N", "Cran", {{"TiikiNaibuCode", "00000009"}},
         [](CWQData& d) {
             ASSERT_EQ(d.GetTiiki()->Insert("01", "千代田区"), 1);
             // The same form as in the case before: its write also reaches this table, and only
             // the dropped column decides which of the two fails.
             d.GetTiiki()->AddFormEx("01", "SOZ050");
             d.GetTiiki()->Write(nullptr);
         },
         "\n申告先地域コード[01]"},
        // Written as it stands: the reader would refuse the missing column first.
        {"WqHoujinzei", "PRShougakuBikouKubun", {{"OutputSisanSyurui", 3}},
         [](CWQData& d) { d.GetHoujinzei()->Write(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // A new data set for each case, so a column dropped in one round is not missing in the
        // next.
        key_ = AddDataSet();
        db_ = OpenDB(key_);
        CWQData data;
        Prepare(data, db_.get());
        AddRow(c.table, c.saved);
        // Read back by VqDataKey, which no case drops, so the same query works before and after
        // the drop. It shows whether a row was lost or added.
        const std::vector<std::vector<std::string>> before = Rows(c.table, {"VqDataKey"});
        ASSERT_EQ(before.size(), 1u);
        DropColumn(c.table, c.column);

        db_->StartTransaction();
        const CWQException e = CaughtWQ([&] { c.save(data); });
        // The writer leaves the transaction open when it throws; ending it is the caller's part,
        // and the rows are compared only afterwards.
        db_->Rollback();

        // Stops at the colon, because the reason after it is the database's own wording.
        const std::string head = Format("データを書き込めませんでした。\nテーブル[%s]　列[%s]：", c.table, c.column);
        // Searching backwards from position 0 can match only at the very start, so this tests a
        // prefix: the result is 0 or npos.
        EXPECT_EQ(e.GetMessage().rfind(head, 0), 0u) << e.GetMessage();
        const std::string& message = e.GetMessage();
        const std::string where = c.where;
        // Compares the message's last bytes with where. The min keeps the start from wrapping
        // below zero when the message is the shorter one; an empty where compares two empty
        // strings and so asks nothing of the ending.
        EXPECT_EQ(message.substr(message.size() - std::min(message.size(), where.size())), where) << message;
        EXPECT_EQ(Rows(c.table, {"VqDataKey"}), before);
    }
}

// A negative cost of a small-amount item or a lump-sum line, which the load refuses, is
// refused by the save first, for the same reason, naming table, column and row; the
// caller's rollback keeps the row saved before.
TEST_F(TableWritersTest, ANegativeCostTheLoadRefusesIsNotSaved) {
    struct Case {
        const char* table;
        std::function<void(CWQData&)> save;
        const char* where;
    };
    const Case cases[] = {
        {"WqShougakuSisan",
         [](CWQData& d) {
             CWQShougakuSisan& t = *d.GetShougakuSisan();
             ASSERT_EQ(t.Insert("000400", ""), 1);
             SHOUGAKUSISAN item = t.GetSisanData("000400");
             item.SisanCode = "0004";
             item.SisanMeishou = "書棚";
             item.Syutokukakaku = -1;
             // Puts the edited copy back; without it the table would still hold the item as
             // inserted, without the negative cost.
             t.SetSisanData("000400", item);
             t.Write(nullptr);
         },
         "資産コード[0004]　名称[書棚]"},
        {"WqIkkatuMeisai",
         [](CWQData& d) {
             CWQIkkatuMeisai& meisai = *d.GetIkkatuMeisai();
             ASSERT_EQ(meisai.Insert("0002", ""), 1);
             // A reference to the line in the table, so unlike the small-amount item above it
             // needs no putting back.
             IKKATUMEISAI& line = *meisai.GetDataFromIndex(meisai.GetDataCount() - 1);
             line.ShoukyakuHousiki = 1;
             line.Syutokukakaku = -150000;
             meisai.Write(nullptr);
         },
         "一括償却資産コード[0002]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        key_ = AddDataSet();
        db_ = OpenDB(key_);
        CWQData data;
        Prepare(data, db_.get());
        AddRow(c.table, {{"DataCounter", 0}, {"SisanCode", "0001"}});
        // No column is dropped here, so the code can be compared too: 0001 must remain, and
        // neither 0004 nor 0002 may appear.
        const std::vector<std::vector<std::string>> before = Rows(c.table, {"VqDataKey", "SisanCode"});

        db_->StartTransaction();
        const CWQException e = CaughtWQ([&] { c.save(data); });
        db_->Rollback();

        // The whole text is compared, as no database wording is part of it.
        EXPECT_EQ(e.GetMessage(), Format("保存できない値があります。\nテーブル[%s]　列[Syutokukakaku]：取得価額がマイナスです。\n%s",
                                         c.table, c.where));
        EXPECT_EQ(Rows(c.table, {"VqDataKey", "SisanCode"}), before);
    }
}

// Both data sets hold a statement row with the same inner code, 00000001, so only the data set's
// key can tell them apart.
TEST_F(TableWritersTest, TheBoundKeyReachesOnlyItsOwnDataSet) {
    const int32_t other = AddDataSet();
    // Code 77 would disappear if the department write below cleared rows beyond its own data set.
    AddRowTo(other, "WqBumon", {{"DataCounter", 0}, {"Code", "77"}, {"BumonNaibuCode", "00000077"}});
    AddRowTo(other, "WqZeimuShoushoN", {{"TiikiNaibuCode", "00000001"}, {"Zeimusyo", "他署"}});
    AddRow("WqZeimuShoushoN", {{"TiikiNaibuCode", "00000001"}, {"Zeimusyo", "麹町"}});

    data_.GetBumon()->Insert("01", "総務");
    CWqZeimuShoushoN statement;
    statement.SetDB(db_.get());
    db_->StartTransaction();
    data_.GetBumon()->Write(nullptr);
    // Read before the delete, to show that it finds 麹町 and not the other set's 他署.
    statement.Read("01", "00000001", nullptr);
    EXPECT_EQ(statement.Zeimusyo, "麹町");
    statement.Delete("00000001");
    db_->Commit();

    // Own data set first: the new department is there and the statement is gone. The next two
    // checks find the other set's rows as they were added.
    EXPECT_EQ(Rows("WqBumon", {"Code"}), (std::vector<std::vector<std::string>>{{"01"}}));
    EXPECT_TRUE(Rows("WqZeimuShoushoN", {"Zeimusyo"}).empty());
    EXPECT_EQ(Rows("WqBumon", {"Code"}, other), (std::vector<std::vector<std::string>>{{"77"}}));
    EXPECT_EQ(Rows("WqZeimuShoushoN", {"Zeimusyo"}, other), (std::vector<std::vector<std::string>>{{"他署"}}));
    // The other data set's own object reads its own row through the same statements.
    std::unique_ptr<CWQDB> otherDb = OpenDB(other);
    CWqZeimuShoushoN otherStatement;
    otherStatement.SetDB(otherDb.get());
    otherStatement.Read("01", "00000001", nullptr);
    EXPECT_EQ(otherStatement.Zeimusyo, "他署");
}

}  // namespace
}  // namespace wq
