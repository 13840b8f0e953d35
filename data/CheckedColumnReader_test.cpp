// The checked reader's read by position against its read by name, on values stored as
// the data sets hold them and as they should not: every value must land the same, and
// every value the reader refuses must be refused in the same words.
#include "data/CheckedColumnReader.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "data/ColumnIO.h"
#include "data/TableTestFixture.h"
#include "model/SISAN.h"
#include "platform/XqCatalogue/testing/XqOtherProcess.h"

namespace wq {
namespace {

struct Stored {
    const char* column;
    FixtureValue value;
};

// What a read left: the member as text, or the error it raised.
std::string Outcome(CheckedColumnReader& reader, const RecordColumn<SISAN>& c,
                    const CheckedColumnReader::Slot* slot) {
    SISAN r;
    try {
        if (slot != nullptr) {
            reader.Read(c, r, *slot);
        } else {
            reader.Read(c, r);
        }
    } catch (CWQException& e) {
        return "error: " + e.GetMessage();
    }
    const FieldRef f = c.field(r);
    char text[64] = "";
    if (auto p = std::get_if<int32_t*>(&f)) std::snprintf(text, sizeof text, "%d", **p);
    // The exact bits: a figure that rounds differently must not pass for the same.
    if (auto p = std::get_if<double*>(&f)) std::snprintf(text, sizeof text, "%a", **p);
    if (auto p = std::get_if<YMDDATA*>(&f)) {
        std::snprintf(text, sizeof text, "%d %d.%d.%d.%d", (*p)->ymd, (*p)->era, (*p)->year, (*p)->month, (*p)->day);
    }
    if (auto p = std::get_if<std::string*>(&f)) return "text: " + **p;
    return text;
}

class CheckedColumnReaderTest : public TableTestFixture {};

TEST_F(CheckedColumnReaderTest, ReadByPositionGivesWhatTheReadByNameGives) {
    const std::string wide(300, 'x');
    const std::vector<Stored> cases = {
        // Byte: the ends of its range, one past them, fractions, text, null.
        {"IdouUmu", 0}, {"IdouUmu", 255}, {"IdouUmu", 256}, {"IdouUmu", -1},
        {"IdouUmu", 1.5}, {"IdouUmu", 2.0}, {"IdouUmu", "abc"}, {"IdouUmu", nullptr},
        // The bytes of an era date.
        {"SyutokuNengappiGengou", 5}, {"SyutokuNengappiYY", 31}, {"SyutokuNengappiDD", 256},
        {"SyutokuNengappiMM", nullptr},
        // Long and short: the ends of 32 bits and one past them.
        {"TaiyouNennsuu", int64_t{2147483647}}, {"TaiyouNennsuu", int64_t{-2147483647 - 1}},
        {"TaiyouNennsuu", int64_t{2147483648}}, {"TaiyouNennsuu", int64_t{-2147483649}},
        {"TaiyouNennsuu", 2.5}, {"TaiyouNennsuu", "十年"}, {"TaiyouNennsuu", nullptr},
        {"TokubetuWariai", 40000},
        // Amounts: fractions, whole numbers stored as integers, the limit of 15 digits and
        // beyond, numbers that are not finite, text and null.
        {"KaiteiSyutokugaku", 1234.5}, {"KaiteiSyutokugaku", 0.1}, {"KaiteiSyutokugaku", 2.0},
        {"KaiteiSyutokugaku", int64_t{999999999999999}}, {"KaiteiSyutokugaku", 1e15},
        {"KaiteiSyutokugaku", -999999999999999.0}, {"KaiteiSyutokugaku", int64_t{9007199254740993}},
        {"KaiteiSyutokugaku", 9999999999999998.0}, {"KaiteiSyutokugaku", 1e16}, {"KaiteiSyutokugaku", -1e16},
        {"KaiteiSyutokugaku", int64_t{10000000000000000}}, {"KaiteiSyutokugaku", HUGE_VAL},
        {"KaiteiSyutokugaku", -HUGE_VAL}, {"KaiteiSyutokugaku", "百万円"}, {"KaiteiSyutokugaku", nullptr},
        // Texts: room 17 (16 bytes kept, one more refused), full-width characters, the
        // 255-byte buffer of a room-less read, numbers stored in a text column, null.
        {"Kouzou", "木造"}, {"Kouzou", "1234567890123456"}, {"Kouzou", "12345678901234567"},
        {"Kouzou", "鉄筋コンクリート造り"}, {"Kouzou", "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁ"}, {"Kouzou", ""}, {"Kouzou", 3},
        {"Kouzou", nullptr}, {"SisanMeishou", wide}, {"SisanMeishou", "机"},
        // Dates: a date, one that does not exist, no date at all, a number, null.
        {"KeikaLeaseFrom", "2019-05-01"}, {"KeikaLeaseFrom", "1989-01-07"}, {"KeikaLeaseFrom", "2023-02-30"},
        {"KeikaLeaseFrom", "abc"}, {"KeikaLeaseFrom", 20230401}, {"KeikaLeaseFrom", nullptr},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        AddRow("WqSisan",
               {{"DataCounter", static_cast<int>(i)}, {"SisanCode", "0001"}, {cases[i].column, cases[i].value}});
    }

    // The table the schema knows needs its numbers; one it does not know may leave any
    // column empty, which the read by position must honour too.
    for (const char* table : {"WqSisan", "WqSisanElsewhere"}) {
        SCOPED_TRACE(table);
        CheckedColumnReader reader(*db_, table);
        DBRows rows;
        OpenTableRows(*db_, rows, "WqSisan", true);
        reader.SetRow(rows.get());
        const std::vector<CheckedColumnReader::Slot> resolved = reader.Resolve(SisanColumns());
        size_t row = 0;
        for (; !rows.AtEnd(); NextRow(*db_, rows, "WqSisan"), ++row) {
            ASSERT_LT(row, cases.size());
            reader.SetRow(rows.get());
            const RecordColumn<SISAN>* c = SisanColumns().Find(cases[row].column);
            ASSERT_NE(c, nullptr);
            const CheckedColumnReader::Slot& slot = resolved[static_cast<size_t>(c - SisanColumns().columns.data())];
            ASSERT_GE(slot.position, 0);
            const std::string byName = Outcome(reader, *c, nullptr);
            EXPECT_EQ(Outcome(reader, *c, &slot), byName) << "row " << row << " column " << c->column;
        }
        EXPECT_EQ(row, cases.size());
    }
}

TEST_F(CheckedColumnReaderTest, AValueItsTypeTakesIsReadByPositionAndAnyOtherByName) {
    // Two columns of one kind holding different values: a slot that points at the other
    // column tells which way each value was read.
    AddRow("WqSisan", {{"SisanCode", "0001"}, {"IdouUmu", 7}, {"SihontekiSisyutuKubun", 9}, {"Kouzou", "木造"},
                       {"Tanni", "台"}, {"ZoukaWriai", 300}});
    CheckedColumnReader reader(*db_, "WqSisan");
    DBRows rows;
    OpenTableRows(*db_, rows, "WqSisan", false);
    ASSERT_FALSE(rows.AtEnd());
    reader.SetRow(rows.get());
    const RecordTable<SISAN>& t = SisanColumns();
    const auto elsewhere = [&](const char* column) {
        CheckedColumnReader::Slot slot;
        slot.position = rows.get()->ColumnPosition(column);
        slot.required = true;
        return slot;
    };
    SISAN r;
    reader.Read(*t.Find("IdouUmu"), r, elsewhere("SihontekiSisyutuKubun"));
    EXPECT_EQ(r.IdouUmu, 9);
    reader.Read(*t.Find("Kouzou"), r, elsewhere("Tanni"));
    EXPECT_EQ(r.Kouzou, "台");
    // 300 does not fit a byte: the byte column is read by its own name and holds 7.
    reader.Read(*t.Find("IdouUmu"), r, elsewhere("ZoukaWriai"));
    EXPECT_EQ(r.IdouUmu, 7);
    // A column with no position goes by name.
    reader.Read(*t.Find("SihontekiSisyutuKubun"), r, CheckedColumnReader::Slot{});
    EXPECT_EQ(r.SihontekiSisyutuKubun, 9);
}

// Another process copies over the data set, in place, a file of the same schema cookie whose
// asset table has two amount columns in each other's place. The statement, its column names
// and the reader's slots kept from the last read must not read the new file by the old
// positions: each amount lands in its own member, as a fresh process reads it.
TEST_F(CheckedColumnReaderTest, AFileCopiedOverInPlaceWithItsColumnsSwappedIsReadByItsOwnColumns) {
    AddRow("WqSisan", {{"SisanCode", "0001"}, {"KaiteiSyutokugaku", 1000000.0}, {"Kisyuchoubokakaku", 800000.0}});
    const auto amounts = [](CWQDB& db) {
        CheckedColumnReader reader(db, "WqSisan");
        DBRows rows;
        OpenTableRows(db, rows, "WqSisan", false);
        reader.SetRow(rows.get());
        const std::vector<CheckedColumnReader::Slot> slots = reader.Resolve(SisanColumns());
        SISAN r;
        for (const char* column : {"KaiteiSyutokugaku", "Kisyuchoubokakaku"}) {
            const RecordColumn<SISAN>* c = SisanColumns().Find(column);
            reader.Read(*c, r, slots[static_cast<size_t>(c - SisanColumns().columns.data())]);
        }
        return std::make_pair(r.KaiteiSyutokugaku, r.Kisyuchoubokakaku);
    };
    EXPECT_EQ(amounts(*db_), std::make_pair(1000000.0, 800000.0));
    db_.reset();

    const std::filesystem::path file = XqCatalogue::DataSetPath(database_.id, key_);
    const std::filesystem::path swapped = file.string() + ".swapped";
    std::filesystem::copy_file(file, swapped);
    const auto cookie = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        char header[44] = {};
        in.read(header, sizeof header);
        return std::string(header + 40, 4);
    };
    {
        sqlite3* edit = nullptr;
        ASSERT_EQ(sqlite3_open(swapped.c_str(), &edit), SQLITE_OK);
        // The schema's text edited in place leaves the schema cookie as it was.
        EXPECT_EQ(sqlite3_exec(edit,
                               "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql = "
                               "replace(replace(replace(sql, '\"KaiteiSyutokugaku\"', '\"swap\"'), "
                               "'\"Kisyuchoubokakaku\"', '\"KaiteiSyutokugaku\"'), '\"swap\"', "
                               "'\"Kisyuchoubokakaku\"') WHERE type = 'table' AND name = 'WqSisan'",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(edit);
    }
    ASSERT_EQ(cookie(swapped), cookie(file));
    std::ifstream in(swapped, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(XqInOtherProcess([&] {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }));

    db_ = OpenDB(key_);
    EXPECT_EQ(amounts(*db_), std::make_pair(800000.0, 1000000.0));
}

}  // namespace
}  // namespace wq
