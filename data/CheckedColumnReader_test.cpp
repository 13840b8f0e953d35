// The checked reader's read by position against its read by name, on values stored as
// the data sets hold them and as they should not: every value must land the same, and
// every value the reader refuses must be refused in the same words.
#include "data/CheckedColumnReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "data/ColumnIO.h"
#include "data/TableTestFixture.h"
#include "model/SISAN.h"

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

}  // namespace
}  // namespace wq
