// Checks the embedded rate tables against the repository's copy of the law's
// annexes (tests/data/statutory-rates/) and the getters' boundaries and the
// choice between the 200% and 250% declining-balance tables.
#include "calc/StatutoryRates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace wq {
namespace {

// The rates are read from the source tree named by WQ_SOURCE_DIR. Nothing is checked here: a wrong
// root first shows when ReadAnnex fails to open a file under this directory.
std::filesystem::path RatesDir()
{
    const std::filesystem::path root = WQ_SOURCE_DIR;
    return root / "tests" / "data" / "statutory-rates";
}

// One published rate as an integer in units of 10^-decimals. The files write
// "0.334" and "0.02789"; parsing the text avoids any rounding through double.
// An empty field is a rate the law does not give.
std::optional<int32_t> ParseRate(const std::string& text, int decimals, const std::string& where)
{
    // A blank is reported as missing without a failure, because this function can't know whether
    // the row may have one; ExpectColumn decides that from the life.
    if (text.empty()) {
        return std::nullopt;
    }
    const auto dot = text.find('.');
    // The length has to match exactly because the digits are later read as one integer: "0.33"
    // with 3 decimals would become 33 instead of 330. With 3 decimals the text is 5 characters
    // long, such as "0.334"; with 5 it is 7, such as "0.02789". Testing dot first also keeps dot +
    // 1 meaningful in the last condition.
    const bool wellFormed = dot == 1 && text.size() == static_cast<std::size_t>(2 + decimals) &&
                            text.find_first_not_of("0123456789.") == std::string::npos &&
                            text.find('.', dot + 1) == std::string::npos;
    if (!wellFormed) {
        // ADD_FAILURE marks the test as failed but lets it run on, so one run lists every
        // malformed rate. The caller then sees the same empty result as for a blank field.
        ADD_FAILURE() << where << ": \"" << text << "\" is not a rate with " << decimals << " decimals";
        return std::nullopt;
    }
    // Dropping the point leaves the integer: "0.334" becomes "0334" and reads as 334, "1.000"
    // becomes "1000". std::stoi reads base 10 by default, so the leading zero does not mean octal.
    return std::stoi(text.substr(0, 1) + text.substr(2));
}

// The rates keep the file's column order without the life, so rates[0] is the second field of the
// line. ReadAnnex gives each row exactly one entry per rate column, blank or not, which is what
// makes indexing by column valid.
struct AnnexRow {
    int32_t life = 0;
    std::vector<std::optional<int32_t>> rates;
};

// Reads one annex file: a header line, then "life,rate,..." with the given
// number of decimals per rate column.
std::vector<AnnexRow> ReadAnnex(const std::string& name, const std::vector<int>& decimals)
{
    const auto path = RatesDir() / name;
    std::ifstream in(path);
    if (!in) {
        // An ASSERT macro can't be used in a function that returns a value, hence the recorded
        // failure and the empty result. ExpectLivesTwoToHundred then fails as well, on the row
        // count.
        ADD_FAILURE() << "cannot open " << path;
        return {};
    }
    std::vector<AnnexRow> rows;
    std::string line;
    // The header text is thrown away unread, so columns are known only by position; the callers
    // must name them in file order.
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        if (line.empty()) {
            continue;
        }
        const std::string where = name + " line \"" + line + "\"";
        std::vector<std::string> fields;
        std::stringstream split(line);
        std::string field;
        while (std::getline(split, field, ',')) {
            fields.push_back(field);
        }
        // std::getline yields no last field when the text ends right after a comma. A line
        // "2,1.000,," splits into "2", "1.000" and one empty field; this adds the fourth, so that
        // a blank last rate is counted as a column.
        if (line.back() == ',') {
            fields.emplace_back();
        }
        // This check guards the fields[i + 1] access below. A rejected line adds no row, so the
        // row count later falls short of 99 too.
        if (fields.size() != decimals.size() + 1) {
            ADD_FAILURE() << where << ": expected " << decimals.size() + 1 << " fields";
            continue;
        }
        AnnexRow row;
        row.life = std::stoi(fields[0]);
        for (std::size_t i = 0; i < decimals.size(); ++i) {
            // A missing rate is pushed as well; skipping it would shift the later rates one column
            // to the left and compare them with the wrong table.
            row.rates.push_back(ParseRate(fields[i + 1], decimals[i], where));
        }
        rows.push_back(row);
    }
    return rows;
}

// Every file must list lives 2 to 100 once, in order; otherwise a missing or
// repeated row could hide a wrong embedded value.
void ExpectLivesTwoToHundred(const std::vector<AnnexRow>& rows, const std::string& name)
{
    // The count is 100 - 2 + 1 = 99. A fatal failure leaves only this helper: the loop below is
    // skipped, but the calling test continues with its next statement.
    ASSERT_EQ(rows.size(), 99u) << name;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Row 0 must be life 2 and row 98 life 100. With the count fixed, comparing by position
        // finds gaps, repeats and swapped rows alike.
        EXPECT_EQ(rows[i].life, static_cast<int32_t>(i) + 2) << name;
    }
}

// Filler for a life the law does not cover (0 and 1 everywhere, 2 for the
// revised and guarantee rates).
int32_t Filler(RateTable table)
{
    // The two fixed asset tax fillers equal the values at life 2, where r is 684: (2000 - 684) / 2
    // = 658 and 1000 - 684 = 316. The default covers the depreciation and revised rates, where
    // 1000 means a rate of 1.000.
    switch (table) {
    case RateTable::GuaranteeRate250:
    case RateTable::GuaranteeRate200:
        return 0;
    case RateTable::FixedAssetTaxFirstYear:
        return 658;
    case RateTable::FixedAssetTaxLater:
        return 316;
    default:
        return 1000;
    }
}

// The column number and the table are paired only by the caller, and the text serves only the
// failure message. Zero rows would pass without a single comparison, so the callers check the
// lives first.
void ExpectColumn(const std::vector<AnnexRow>& rows, std::size_t column, RateTable table,
                  const std::string& what)
{
    for (const auto& row : rows) {
        SCOPED_TRACE(what + " life " + std::to_string(row.life));
        const auto& published = row.rates[column];
        // This tests whether a rate is present, not whether it is zero; a published 0.000 would
        // still be compared with the table.
        if (published) {
            EXPECT_EQ(StatutoryRates::At(table, row.life), *published);
        } else {
            // Only life 2's revised and guarantee rates are blank in the law.
            EXPECT_EQ(row.life, 2);
            EXPECT_EQ(StatutoryRates::At(table, row.life), Filler(table));
        }
    }
}

// Each brace list gives the decimals per rate column and so sets the unit: 3 yields thousandths, 5
// yields the hundred-thousandths of the guarantee rates. The nine columns cover all tables except
// the two for fixed asset tax, which the next test derives.
TEST(StatutoryRates, EveryPublishedRateEqualsTheLawFiles)
{
    const auto annex7 = ReadAnnex("annex7-old-methods.csv", {3, 3});
    const auto annex8 = ReadAnnex("annex8-straight-line.csv", {3});
    const auto annex9 = ReadAnnex("annex9-declining-250.csv", {3, 3, 5});
    const auto annex10 = ReadAnnex("annex10-declining-200.csv", {3, 3, 5});
    ExpectLivesTwoToHundred(annex7, "annex 7");
    ExpectLivesTwoToHundred(annex8, "annex 8");
    ExpectLivesTwoToHundred(annex9, "annex 9");
    ExpectLivesTwoToHundred(annex10, "annex 10");

    // Annex 7 has the straight-line rate first and the declining-balance rate second, the reverse
    // of the order in RateTable. Swapping the column numbers would compare each table with the
    // other's rates.
    ExpectColumn(annex7, 0, RateTable::OldStraightLine, "old straight line");
    ExpectColumn(annex7, 1, RateTable::OldDecliningBalance, "old declining balance");
    ExpectColumn(annex8, 0, RateTable::StraightLine, "straight line");
    ExpectColumn(annex9, 0, RateTable::DecliningBalance250, "250% rate");
    ExpectColumn(annex9, 1, RateTable::RevisedRate250, "250% revised rate");
    ExpectColumn(annex9, 2, RateTable::GuaranteeRate250, "250% guarantee rate");
    ExpectColumn(annex10, 0, RateTable::DecliningBalance200, "200% rate");
    ExpectColumn(annex10, 1, RateTable::RevisedRate200, "200% revised rate");
    ExpectColumn(annex10, 2, RateTable::GuaranteeRate200, "200% guarantee rate");
}

TEST(StatutoryRates, FixedAssetTaxTablesFollowTheOldDecliningBalanceRate)
{
    const auto annex7 = ReadAnnex("annex7-old-methods.csv", {3, 3});
    ExpectLivesTwoToHundred(annex7, "annex 7");
    for (const auto& row : annex7) {
        SCOPED_TRACE("life " + std::to_string(row.life));
        // The assertion must come before the dereference below, since reading an empty optional is
        // undefined; being fatal, it ends the test at the first blank.
        ASSERT_TRUE(row.rates[1].has_value());
        const int32_t r = *row.rates[1];
        // floor(1000 - r/2) in integers, for odd r too (r = 369 gives 815).
        EXPECT_EQ(StatutoryRates::At(RateTable::FixedAssetTaxFirstYear, row.life), (2000 - r) / 2);
        // No halving here, so nothing is cut off: r = 369 gives 631.
        EXPECT_EQ(StatutoryRates::At(RateTable::FixedAssetTaxLater, row.life), 1000 - r);
    }
}

TEST(StatutoryRates, LivesZeroAndOneHoldTheFillers)
{
    // The cast works because RateTable's values run from 0 without gaps, up to 10 for
    // FixedAssetTaxLater. A new table is reached only if kTableCount grows with the enum, and it
    // needs a case in Filler unless its filler is 1000.
    for (int32_t t = 0; t < StatutoryRates::kTableCount; ++t) {
        const auto table = static_cast<RateTable>(t);
        SCOPED_TRACE("table " + std::to_string(t));
        EXPECT_EQ(StatutoryRates::At(table, 0), Filler(table));
        EXPECT_EQ(StatutoryRates::At(table, 1), Filler(table));
    }
}

// Values quoted with the rate rules, independent of the files: they catch a
// column mix-up that the file comparison would share with the parser.
TEST(StatutoryRates, QuotedSampleValues)
{
    struct Sample {
        RateTable table;
        int32_t life;
        int32_t rate;
    };
    // Some samples sit where a guarantee rate rises with the life instead of falling: 603 at life
    // 90 but 649 at 91 for 250%, 1006 at 72 but 1063 at 73 for 200%. An entry shifted by one life
    // there would be noticed.
    const Sample samples[] = {
        {RateTable::OldDecliningBalance, 2, 684},   {RateTable::OldDecliningBalance, 3, 536},
        {RateTable::OldDecliningBalance, 5, 369},   {RateTable::OldDecliningBalance, 10, 206},
        {RateTable::OldDecliningBalance, 50, 45},   {RateTable::OldDecliningBalance, 100, 23},
        {RateTable::OldStraightLine, 2, 500},       {RateTable::OldStraightLine, 3, 333},
        {RateTable::OldStraightLine, 10, 100},      {RateTable::OldStraightLine, 50, 20},
        {RateTable::OldStraightLine, 100, 10},      {RateTable::DecliningBalance250, 2, 1000},
        {RateTable::DecliningBalance250, 3, 833},   {RateTable::DecliningBalance250, 10, 250},
        {RateTable::DecliningBalance250, 50, 50},   {RateTable::DecliningBalance250, 100, 25},
        {RateTable::StraightLine, 2, 500},          {RateTable::StraightLine, 3, 334},
        {RateTable::StraightLine, 10, 100},         {RateTable::StraightLine, 50, 20},
        {RateTable::StraightLine, 100, 10},         {RateTable::RevisedRate250, 2, 1000},
        {RateTable::RevisedRate250, 3, 1000},       {RateTable::RevisedRate250, 10, 334},
        {RateTable::RevisedRate250, 50, 53},        {RateTable::RevisedRate250, 100, 26},
        {RateTable::GuaranteeRate250, 2, 0},        {RateTable::GuaranteeRate250, 3, 2789},
        {RateTable::GuaranteeRate250, 10, 4448},    {RateTable::GuaranteeRate250, 50, 1072},
        {RateTable::GuaranteeRate250, 90, 603},     {RateTable::GuaranteeRate250, 91, 649},
        {RateTable::GuaranteeRate250, 100, 546},    {RateTable::DecliningBalance200, 2, 1000},
        {RateTable::DecliningBalance200, 3, 667},   {RateTable::DecliningBalance200, 10, 200},
        {RateTable::DecliningBalance200, 50, 40},   {RateTable::DecliningBalance200, 100, 20},
        {RateTable::RevisedRate200, 2, 1000},       {RateTable::RevisedRate200, 3, 1000},
        {RateTable::RevisedRate200, 10, 250},       {RateTable::RevisedRate200, 50, 42},
        {RateTable::RevisedRate200, 100, 20},       {RateTable::GuaranteeRate200, 2, 0},
        {RateTable::GuaranteeRate200, 3, 11089},    {RateTable::GuaranteeRate200, 10, 6552},
        {RateTable::GuaranteeRate200, 50, 1440},    {RateTable::GuaranteeRate200, 72, 1006},
        {RateTable::GuaranteeRate200, 73, 1063},    {RateTable::GuaranteeRate200, 100, 742},
        {RateTable::FixedAssetTaxFirstYear, 2, 658}, {RateTable::FixedAssetTaxFirstYear, 3, 732},
        {RateTable::FixedAssetTaxFirstYear, 5, 815}, {RateTable::FixedAssetTaxFirstYear, 10, 897},
        {RateTable::FixedAssetTaxFirstYear, 50, 977}, {RateTable::FixedAssetTaxFirstYear, 100, 988},
        {RateTable::FixedAssetTaxLater, 2, 316},    {RateTable::FixedAssetTaxLater, 3, 464},
        {RateTable::FixedAssetTaxLater, 5, 631},    {RateTable::FixedAssetTaxLater, 10, 794},
        {RateTable::FixedAssetTaxLater, 50, 955},   {RateTable::FixedAssetTaxLater, 100, 977},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE("table " + std::to_string(static_cast<int32_t>(s.table)) + " life " +
                     std::to_string(s.life));
        EXPECT_EQ(StatutoryRates::At(s.table, s.life), s.rate);
    }
}

TEST(StatutoryRates, AtRefusesLivesOutsideTheTable)
{
    // -1 and 101 are the nearest lives outside the table. The lowest int32_t below catches a range
    // check that relies on negating the life, which would overflow.
    EXPECT_THROW(StatutoryRates::At(RateTable::StraightLine, -1), std::invalid_argument);
    EXPECT_THROW(StatutoryRates::At(RateTable::StraightLine, 101), std::invalid_argument);
    EXPECT_THROW(StatutoryRates::At(RateTable::FixedAssetTaxLater, std::numeric_limits<int32_t>::min()),
                 std::invalid_argument);
}

// Each getter at the boundary lives. The three getters that choose a table
// are asked for a 2012 asset (200% tables) here; the choice has its own test.
TEST(StatutoryRates, GetterBoundaries)
{
    // The marker can't be mistaken for a rate, as the expected values are zero or positive.
    constexpr int32_t kOutOfTable = std::numeric_limits<int32_t>::min();  // marks "throws"
    constexpr int32_t k2012 = 20120401;
    struct Case {
        const char* name;
        // The lambdas fix the date and choice arguments, so getters with one parameter and with
        // four can run through the same loop.
        std::function<int32_t(int32_t)> get;
        // Expected at lives -1, 0, 1, 2, 100, 101 and 1000.
        int32_t expected[7];
    };
    // Two behaviours meet at the edges. The first six getters turn life 0 and lives above 100 into
    // 0, although the table holds a filler at 0; the last two return that filler, 1000 or 0, and
    // throw above 100. Life 1 gives the filler in every row.
    const Case cases[] = {
        {"GetShoukyakurituTeigaku", [](int32_t l) { return StatutoryRates::GetShoukyakurituTeigaku(l); },
         {kOutOfTable, 0, 1000, 500, 10, 0, 0}},
        {"GetShoukyakurituTeigakuKyuu",
         [](int32_t l) { return StatutoryRates::GetShoukyakurituTeigakuKyuu(l); },
         {kOutOfTable, 0, 1000, 500, 10, 0, 0}},
        {"GetShoukyakurituTeiritu",
         [](int32_t l) { return StatutoryRates::GetShoukyakurituTeiritu(l, k2012, 0, 0); },
         {kOutOfTable, 0, 1000, 1000, 20, 0, 0}},
        {"GetShoukyakurituTeirituKyuu",
         [](int32_t l) { return StatutoryRates::GetShoukyakurituTeirituKyuu(l); },
         {kOutOfTable, 0, 1000, 684, 23, 0, 0}},
        {"GetZanzonrituSyonen", [](int32_t l) { return StatutoryRates::GetZanzonrituSyonen(l); },
         {kOutOfTable, 0, 658, 658, 988, 0, 0}},
        {"GetZanzonritu", [](int32_t l) { return StatutoryRates::GetZanzonritu(l); },
         {kOutOfTable, 0, 316, 316, 977, 0, 0}},
        {"GetKaiteiShoukyakuritu",
         [](int32_t l) { return StatutoryRates::GetKaiteiShoukyakuritu(l, k2012, 0, 0); },
         {kOutOfTable, 1000, 1000, 1000, 20, kOutOfTable, kOutOfTable}},
        {"GetHoshouritu", [](int32_t l) { return StatutoryRates::GetHoshouritu(l, k2012, 0, 0); },
         {kOutOfTable, 0, 0, 0, 742, kOutOfTable, kOutOfTable}},
    };
    // The order must match the expected arrays, which are read with the same index.
    const int32_t lives[7] = {-1, 0, 1, 2, 100, 101, 1000};
    for (const auto& c : cases) {
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(std::string(c.name) + " life " + std::to_string(lives[i]));
            if (c.expected[i] == kOutOfTable) {
                EXPECT_THROW(c.get(lives[i]), std::invalid_argument);
            } else {
                EXPECT_EQ(c.get(lives[i]), c.expected[i]);
            }
        }
    }
}

TEST(StatutoryRates, ChoiceBetweenTheTwoHundredAndTwoFiftyPercentTables)
{
    struct Case {
        int32_t syutokuYmd;
        int32_t keikasotiKubun;
        int32_t keikasoti;
        bool twoHundred;
    };
    // The dates on both sides of 20120401 are each tried with and without a stated choice, so a
    // version that looked at only the date or only the choice would fail.
    const Case cases[] = {
        {20120401, 0, 0, true},    // the first day of the 200% rules
        {20120331, 0, 0, false},   // the day before
        {20120331, 1, 2, true},    // the record elects 200% before the date
        {20120401, 1, 1, false},   // the record elects 250% after it
        {20120401, 1, 0, false},   // a stated choice other than 2 means 250%
        {20120331, 3, 2, true},    // any non-zero kubun states a choice
        {20070401, 0, 2, false},   // without kubun the choice field is ignored
        {19990101, 0, 0, false},   // old-system assets are the caller's concern
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("date " + std::to_string(c.syutokuYmd) + " kubun " + std::to_string(c.keikasotiKubun) +
                     " keikasoti " + std::to_string(c.keikasoti));
        EXPECT_EQ(StatutoryRates::Uses200Percent(c.syutokuYmd, c.keikasotiKubun, c.keikasoti), c.twoHundred);
        // Life 10 is used because the two sets differ there in all three tables: 200 against 250,
        // 250 against 334, and 6552 against 4448. A getter that chose its table differently from
        // Uses200Percent would therefore fail here.
        EXPECT_EQ(StatutoryRates::GetShoukyakurituTeiritu(10, c.syutokuYmd, c.keikasotiKubun, c.keikasoti),
                  c.twoHundred ? 200 : 250);
        EXPECT_EQ(StatutoryRates::GetKaiteiShoukyakuritu(10, c.syutokuYmd, c.keikasotiKubun, c.keikasoti),
                  c.twoHundred ? 250 : 334);
        EXPECT_EQ(StatutoryRates::GetHoshouritu(10, c.syutokuYmd, c.keikasotiKubun, c.keikasoti),
                  c.twoHundred ? 6552 : 4448);
    }
}

}  // namespace
}  // namespace wq
