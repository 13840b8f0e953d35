// The search filter's WHERE text run on a real catalogue: every kind of clause selects the
// rows it names, and texts typed into the business code, the business name or the comment
// match only the rows that hold them literally, whatever quotes, pattern characters,
// backslashes or SQL they carry, without an error and without touching the catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "workflow/CWQFilterRecord.h"
#include "ui/testing/WqSelectTesting.h"
#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/VelkXQManage/VelkXQManage.h"

namespace wq {
namespace {

constexpr int32_t kReiwa = 5;

YMDDATA Era(int32_t era, int32_t year, int32_t month, int32_t day) {
    YMDDATA d;
    d.era = era;
    d.year = year;
    d.month = month;
    d.day = day;
    return d;
}

class FilterOnTheCatalogue : public testing::WqSelectTest {
protected:
    void SetUp() override {
        WqSelectTest::SetUp();
        ASSERT_EQ(VelkXQMCreateInstance(VELKXQM_SERVER, server.out()), 1);
        server->Initialize("TOLVE", "Wq70");
        ASSERT_EQ(server->Connect(testing::kServer, 1), 1);
        ASSERT_EQ(server->GetXQAccessByName(testing::kDatabase, access.out(), 0), 1);
    }
    void TearDown() override {
        access.reset();
        if (server) server->Disconnect();
    }

    // The data keys the list shows for the WHERE text, in the list's order; a refused
    // query fails the test.
    std::vector<int64_t> Listed(const std::string& where) {
        std::vector<XqDataListRow> rows;
        EXPECT_EQ(access->GetDataList(CVelkXQMDataListFilter(where), "KomonsakiCode,JigyonendoTo DESC", rows), 1)
            << where << ": " << TarnCreateErrorInfo().message;
        std::vector<int64_t> keys;
        for (const XqDataListRow& r : rows) keys.push_back(r.VqDataKey);
        return keys;
    }

    // Every row of the list's two tables as text, to see that nothing changed them.
    std::vector<std::string> Snapshot() {
        std::vector<std::string> rows;
        XqSqliteDb m = XqCatalogue::OpenMaster(database.id, XqSqliteDb::Mode::ReadOnly);
        XqSqliteStmt st(m.get(),
                        "SELECT c.VqDataKey, c.KomonsakiCode, c.CmEN16_KomonsakiName, c.Comment, w.JigyonendoTo "
                        "FROM CmDataManage c JOIN WqDataManage w ON w.VqDataKey = c.VqDataKey ORDER BY c.VqDataKey");
        while (st.Step()) {
            std::string row;
            for (int c = 0; c < st.ColumnCount(); ++c) row += (st.IsNull(c) ? "<null>" : st.Text(c)) + "|";
            rows.push_back(row);
        }
        return rows;
    }

    void SetNullFlags(int64_t key) {
        XqSqliteDb m = XqCatalogue::OpenMaster(database.id);
        XqSqliteStmt st(m.get(),
                        "UPDATE CmDataManage SET CompletionFlag = NULL, CarryingOutFlag = NULL, ReadOnlyFlag = NULL "
                        "WHERE VqDataKey = ?1");
        st.BindInt(1, key);
        st.Step();
    }

    TarnPtr<CVelkXQMServer> server;
    TarnPtr<CVelkXQMAccess> access;
};

// Each clause of the WHERE text, as written for ordinary input, selects exactly its rows,
// the latest-fiscal-year test included.
TEST_F(FilterOnTheCatalogue, EveryClauseSelectsItsRows) {
    const int64_t a22 = AddDataSet("0001", "山田商店", "2022-01-01", "2022-12-31");
    const int64_t a23 = AddDataSet("0001", "山田商店", "2023-01-01", "2023-12-31");
    const int64_t b24 = AddDataSet("0002", "佐藤工務店", "2024-01-01", "2024-02-29");
    const int64_t c23 = AddDataSet("0003", "鈴木農園", "2023-04-01", "2024-03-31");
    const int64_t corp = AddDataSet("0100", "株式会社テスト", "2023-04-01", "2024-03-31", 1);
    SetState(a22, "決算済", 3, 0, 1);
    SetState(a23, "期末確認", 1, 1, 0);
    SetState(b24, nullptr, 0, 0, 0);
    SetNullFlags(c23);
    SetNullFlags(corp);

    struct Case {
        const char* name;
        std::function<void(FILTERDATA&)> set;
        std::vector<int64_t> keys;
    } cases[] = {
        {"nothing chosen", [](FILTERDATA&) {}, {a23, a22, b24, c23, corp}},
        {"code starts with", [](FILTERDATA& f) { f.KomonsakiMode = 1, f.KomonsakiText = "000"; },
         {a23, a22, b24, c23}},
        {"code contains", [](FILTERDATA& f) { f.KomonsakiMode = 2, f.KomonsakiText = "10"; }, {corp}},
        {"code does not contain", [](FILTERDATA& f) { f.KomonsakiMode = 3, f.KomonsakiText = "1"; }, {b24, c23}},
        {"name starts with",
         [](FILTERDATA& f) { f.KomonsakiMode = 1, f.KomonsakiTarget = 1, f.KomonsakiText = "山田"; }, {a23, a22}},
        {"name contains",
         [](FILTERDATA& f) { f.KomonsakiMode = 2, f.KomonsakiTarget = 1, f.KomonsakiText = "工務"; }, {b24}},
        {"name does not contain",
         [](FILTERDATA& f) { f.KomonsakiMode = 3, f.KomonsakiTarget = 1, f.KomonsakiText = "店"; }, {c23, corp}},
        {"period", [](FILTERDATA& f) { f.KessanMode = 1, f.KessanFrom = Era(kReiwa, 5, 12, 31); },
         {a23, b24, c23, corp}},
        {"period up to a day", [](FILTERDATA& f) { f.KessanMode = 1, f.KessanTo = Era(kReiwa, 5, 12, 31); },
         {a23, a22}},
        {"one date", [](FILTERDATA& f) { f.KessanMode = 2, f.KessanFrom = Era(kReiwa, 6, 3, 31); }, {c23, corp}},
        {"a leap February", [](FILTERDATA& f) { f.KessanMode = 3, f.KessanFrom = Era(kReiwa, 6, 2, 0); }, {b24}},
        {"latest fiscal year", [](FILTERDATA& f) { f.KessanMode = 4; }, {a23, b24, c23, corp}},
        {"corporations", [](FILTERDATA& f) { f.HojinKojinKubun = 1; }, {corp}},
        {"individuals by the base filter", [](FILTERDATA& f) { f.BaseFilter = "HojinKojinKubun = 2"; },
         {a23, a22, b24, c23}},
        {"comment starts with", [](FILTERDATA& f) { f.CommentMode = 1, f.CommentText = "決算"; }, {a22}},
        {"comment contains", [](FILTERDATA& f) { f.CommentMode = 2, f.CommentText = "確認"; }, {a23}},
        {"comment not entered", [](FILTERDATA& f) { f.CommentMode = 3; }, {b24, c23, corp}},
        {"comment does not contain", [](FILTERDATA& f) { f.CommentMode = 4, f.CommentText = "確認"; },
         {a22, b24, c23, corp}},
        {"carried out", [](FILTERDATA& f) { f.CarryingOut = 1; }, {a23}},
        {"not carried out", [](FILTERDATA& f) { f.CarryingOut = 2; }, {a22, b24, c23, corp}},
        {"first state, unset included", [](FILTERDATA& f) { f.Status = 0; }, {b24, c23, corp}},
        {"fourth state", [](FILTERDATA& f) { f.Status = 3; }, {a22}},
        {"read-only", [](FILTERDATA& f) { f.ReadOnly = 1; }, {a22}},
        {"not read-only", [](FILTERDATA& f) { f.ReadOnly = 2; }, {a23, b24, c23, corp}},
        {"latest year of individuals not carried out",
         [](FILTERDATA& f) { f.KessanMode = 4, f.HojinKojinKubun = 2, f.CarryingOut = 2; }, {b24, c23}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FILTERDATA f;
        c.set(f);
        EXPECT_EQ(Listed(MakeFilterWhereString(f)), c.keys) << MakeFilterWhereString(f);
    }
}

// Quotes, pattern characters, a backslash and SQL typed into any of the three texts, with
// every mode of that text: the list shows exactly the rows whose text holds it literally.
TEST_F(FilterOnTheCatalogue, TypedTextsMatchOnlyLiterally) {
    struct Row {
        const char* code;
        const char* name;
        const char* comment;  // nullptr: never entered
    } rows[] = {
        {"A'1", "山田'商店", "O'Neil様"},
        {"A%1", "50%商会", "値引50%"},
        {"A51", "505商会", "値引505"},
        {"A_1", "青_木", "区分_A"},
        {"AB1", "青木", "区分BA"},
        {"A\\1", "C\\店", "C:\\temp"},
        {"A1", "C店", "C:temp"},
        {"x' OR 1=1 --", "x' OR 1=1 --", "x' OR 1=1 --"},
        {"x1", "x1", "x"},
        {"Z9", "普通", nullptr},
    };
    std::vector<int64_t> keys;
    for (const Row& r : rows) {
        keys.push_back(AddDataSet(r.code, r.name, "2023-01-01", "2023-12-31"));
        if (r.comment != nullptr) SetState(keys.back(), r.comment, 0, 0, 0);
    }
    const std::vector<std::string> before = Snapshot();

    const char* texts[] = {"'", "%", "_", "\\", "x' OR 1=1 --", "x'; DELETE FROM CmDataManage; --",
                           "'); DROP TABLE WqDataManage; --", "%' OR '%'='"};
    enum Field { kCode, kName, kComment };
    enum Match { kStarts, kContains, kNotContains };
    const char* fieldNames[] = {"code", "name", "comment"};
    const char* matchNames[] = {"starts with", "contains", "does not contain"};

    for (int field : {kCode, kName, kComment}) {
        for (int match : {kStarts, kContains, kNotContains}) {
            for (const char* text : texts) {
                SCOPED_TRACE(std::string(fieldNames[field]) + " " + matchNames[match] + " [" + text + "]");
                FILTERDATA f;
                if (field == kComment) {
                    f.CommentMode = match == kStarts ? 1 : match == kContains ? 2 : 4;
                    f.CommentText = text;
                } else {
                    f.KomonsakiMode = match + 1;
                    f.KomonsakiTarget = field == kName ? 1 : 0;
                    f.KomonsakiText = text;
                }
                // The rows a literal comparison keeps, in the list's order (by code).
                std::vector<std::pair<std::string, int64_t>> expected;
                for (size_t i = 0; i < std::size(rows); ++i) {
                    const char* value = field == kCode ? rows[i].code : field == kName ? rows[i].name : rows[i].comment;
                    const bool holds = value != nullptr && std::string(value).find(text) != std::string::npos;
                    const bool starts = value != nullptr && std::string(value).starts_with(text);
                    // A comment never entered is kept by "does not contain".
                    const bool kept = match == kStarts ? starts : match == kContains ? holds : !holds;
                    if (kept) expected.push_back({rows[i].code, keys[i]});
                }
                std::sort(expected.begin(), expected.end());
                std::vector<int64_t> expectedKeys;
                for (const auto& e : expected) expectedKeys.push_back(e.second);
                EXPECT_EQ(Listed(MakeFilterWhereString(f)), expectedKeys) << MakeFilterWhereString(f);
            }
        }
    }
    EXPECT_EQ(Snapshot(), before);
}

// Ordinary input keeps its plain pattern; the escape clause comes only with a pattern
// character or a backslash, and a quote is only doubled.
TEST_F(FilterOnTheCatalogue, OnlyPatternCharactersBringTheEscapeClause) {
    struct Case {
        const char* text;
        bool escaped;
    } cases[] = {{"A-01", false}, {"山田", false}, {"O'K", false}, {"5%", true}, {"A_", true}, {"C\\", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FILTERDATA code;
        code.KomonsakiMode = 2, code.KomonsakiText = c.text;
        FILTERDATA comment;
        comment.CommentMode = 4, comment.CommentText = c.text;
        FILTERDATA name;
        name.KomonsakiMode = 2, name.KomonsakiTarget = 1, name.KomonsakiText = c.text;
        for (const FILTERDATA* f : {&code, &comment}) {
            const std::string where = MakeFilterWhereString(*f);
            EXPECT_EQ(where.find("ESCAPE '\\'") != std::string::npos, c.escaped) << where;
            Listed(where);
        }
        // The encoded name is made of its own alphabet: never an escape clause.
        EXPECT_EQ(MakeFilterWhereString(name).find("ESCAPE"), std::string::npos);
    }
}

}  // namespace
}  // namespace wq
