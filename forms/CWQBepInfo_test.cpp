// The per-form annex-16 settings: every form's condition vectors for every output case,
// the derivation of the totals table, records that hold no settings, output cases no
// option table has a row for, and the defaults of each kind.
#include "forms/CWQBepInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/CWQBepInfoForms.h"

namespace wq {
namespace {

using V = JYOUKEN;
// A vector of zeros is what the totals vector must be for output cases 2 to 5, where the detail
// vector alone carries the conditions.
const V kZero{};

// The forms as the tax forms define them: kind, option table, totals derivation.
struct Form {
    const char* name;
    // Each call builds a new object, so a vector left by one output case cannot reach the next.
    std::function<std::unique_ptr<CWQBepInfo>()> make;
    BEPPYOU_KUBUN id;
    char kind;  // '1' one section, '2' two sections, 'c' caption only
    // Picks the block in DetailRow, 1 to 4. Caption-only forms carry 0, and the vector tests skip
    // them before it is used.
    int table;
    // One-section forms use 1 to 3 and two-section forms 4 or 5; 0 goes with the caption-only
    // kind.
    int derivation;
};

// Returning the base pointer gives every instantiation the same signature, so each can be stored
// in Form::make whatever class it builds.
template <class T>
std::unique_ptr<CWQBepInfo> Make() {
    return std::make_unique<T>();
}

// The ids are plain numbers, not the BK_ constants, so DefaultsByKind fails if a constant changes.
// H18 ends in 08 and H19 in 09, while later revisions keep their number: 1601H34 is 160134.
const std::vector<Form>& Forms() {
    static const std::vector<Form> forms = {
        {"1601", Make<CWQBepInfo1601>, 160100, '1', 1, 1},
        {"1601H18", Make<CWQBepInfo1601H18>, 160108, '1', 1, 1},
        {"1601H19", Make<CWQBepInfo1601H19>, 160109, '1', 1, 1},
        {"1601H34", Make<CWQBepInfo1601H34>, 160134, '1', 1, 1},
        {"1602", Make<CWQBepInfo1602>, 160200, '1', 2, 3},
        {"1602H18", Make<CWQBepInfo1602H18>, 160208, '1', 2, 3},
        {"1602H19", Make<CWQBepInfo1602H19>, 160209, '1', 1, 2},
        {"1602H34", Make<CWQBepInfo1602H34>, 160234, '1', 1, 2},
        {"1604H19", Make<CWQBepInfo1604H19>, 160409, '1', 1, 1},
        {"1604H34", Make<CWQBepInfo1604H34>, 160434, '1', 1, 1},
        {"1604H37", Make<CWQBepInfo1604H37>, 160437, '1', 1, 1},
        {"1605", Make<CWQBepInfo1605>, 160500, '2', 3, 4},
        {"1605H18", Make<CWQBepInfo1605H18>, 160508, '2', 3, 4},
        {"1606H19", Make<CWQBepInfo1606H19>, 160609, '2', 3, 4},
        {"1606H33", Make<CWQBepInfo1606H33>, 160633, '2', 4, 5},
        {"1606H37", Make<CWQBepInfo1606H37>, 160637, '2', 4, 5},
        {"1606", Make<CWQBepInfo1606>, 160600, 'c', 0, 0},
        {"1606H18", Make<CWQBepInfo1606H18>, 160608, 'c', 0, 0},
        {"1607H18", Make<CWQBepInfo1607H18>, 160708, 'c', 0, 0},
        {"1607H19", Make<CWQBepInfo1607H19>, 160709, 'c', 0, 0},
        {"1608H19", Make<CWQBepInfo1608H19>, 160809, 'c', 0, 0},
        {"1608H35", Make<CWQBepInfo1608H35>, 160835, 'c', 0, 0},
    };
    return forms;
}

// The detail vectors of output cases 2 to 5 by option table (entry 5 of the one-section
// tables is then set from the asset-type switch).
V DetailRow(int table, int outputCase) {
    // The empty first block lets table numbers index directly. Table 2 differs from table 1 in
    // entries 7 to 9, which are 0; table 4 differs from table 3 in entry 12 of output case 3.
    const std::vector<std::vector<V>> rows = {
        {},
        {{1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0},
         {1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 2, 0, 1, 0, 0, 2, 0, 0, 0, 0},
         {1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 2, 0, 0, 1, 0, 2, 0, 0, 0, 0},
         {1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 2, 0, 0, 0, 1, 2, 1, 1, 0, 0}},
        {{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0},
         {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 2, 0, 1, 0, 0, 2, 0, 0, 0, 0},
         {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 2, 0, 0, 1, 0, 2, 0, 0, 0, 0},
         {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 2, 0, 0, 0, 1, 2, 1, 1, 0, 0}},
        {{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0},
         {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0},
         {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 2, 0, 0, 1, 0, 2, 0, 0, 0, 0},
         {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 2, 1, 0, 0, 0}},
        {{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0},
         {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 2, 0, 0, 0, 0},
         {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 2, 0, 0, 1, 0, 2, 0, 0, 0, 0},
         {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 2, 1, 0, 0, 0}},
    };
    // Table 2 with output case 3 reads rows[2][1]. Nothing is range-checked, so Expected must sort
    // out output case 1 and the cases without a row first.
    return rows[static_cast<size_t>(table)][static_cast<size_t>(outputCase - 2)];
}

// The totals table (output case 1): its totals vector and the detail vector derived
// from it.
V TotalsRow(int table) {
    // Table 2 has 0 in entries 2, 3 and 15, where the other tables have 1, 1 and 2.
    if (table == 2) return {1, 1, 0, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0};
    return {1, 1, 1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0, 1, 2, 0, 0, 0, 0};
}

// These are worked by hand from TotalsRow: totals entry 14 is 1, so detail entry 2 is 1; totals
// entry 5 is 1, so entry 12 is 1 in derivations 1, 2, 3 and 5. Totals entry 4 is 0 and sets
// nothing, so the 1 in entry 9 has to come from the option row itself.
V DerivedDetail(int derivation) {
    switch (derivation) {
        // Entry 15 is 2 because derivation 1 copies it from the totals vector.
        case 1: return {0, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 2, 0, 0, 0, 0};
        // The copy of entry 15 is not made, so it keeps the option row's 0.
        case 2: return {0, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
        case 3: return {0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
        // Two-section derivations force entry 11 to 0, where one-section ones set it to 1.
        case 4: return {0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        default: return {0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    }
}

struct Vectors {
    V meisai1, goukei1, meisai2, goukei2;
};

// Gives all four vectors in one shape for both kinds, repeating the one-section pair, so the tests
// compare them without branching on the kind.
Vectors Expected(const Form& f, int outputCase, int sisanSyurui) {
    // The asset-type switch plays no part in the totals table, whose derivation sets entry 5 to 1
    // regardless.
    if (outputCase == 1) {
        const V d = DerivedDetail(f.derivation);
        return {d, TotalsRow(f.table), d, TotalsRow(f.table)};
    }
    if (outputCase < 2 || outputCase > 5) return {};
    V d = DetailRow(f.table, outputCase);
    // Two-section forms keep the table's 0 in entry 5, whatever the switch says.
    if (f.kind == '1') d[5] = sisanSyurui == 1 ? 1 : 0;
    return {d, kZero, d, kZero};
}

// The casts are unchecked, so kind must match the object, and a caption-only form must not be
// passed.
Vectors Actual(CWQBepInfo& info, char kind) {
    if (kind == '1') {
        auto& r = static_cast<BEPINFO_ONESECTION&>(*info.GetDataPtr());
        return {r.MeisaiJyouken, r.GoukeiJyouken, r.MeisaiJyouken, r.GoukeiJyouken};
    }
    auto& r = static_cast<BEPINFO_TWOSECTION&>(*info.GetDataPtr());
    return {r.MeisaiJyouken1, r.GoukeiJyouken1, r.MeisaiJyouken2, r.GoukeiJyouken2};
}

// Writes the record only; the vectors stay stale until the caller runs CalcJyouken.
void Set(CWQBepInfo& info, char kind, int outputCase, int yuukou, int sisanSyurui) {
    BEPINFO& r = *info.GetDataPtr();
    r.OutputCase = outputCase;
    r.YuukouFlag = yuukou;
    if (kind == '1') static_cast<BEPINFO_ONESECTION&>(r).OutputSisanSyurui = sisanSyurui;
    if (kind == '2') static_cast<BEPINFO_TWOSECTION&>(r).OutputSisanSyurui = sisanSyurui;
}

TEST(CWQBepInfoTest, EveryFormFillsItsVectorsForEveryOutputCase) {
    for (const Form& f : Forms()) {
        if (f.kind == 'c') continue;
        // The values -1, 0, 6 and 255 lie outside the table's 1 to 5 and must give zeros.
        for (int outputCase : {-1, 0, 1, 2, 3, 4, 5, 6, 255}) {
            for (int sisanSyurui : {0, 1}) {
                SCOPED_TRACE(::testing::Message() << f.name << " case " << outputCase << " by type " << sisanSyurui);
                std::unique_ptr<CWQBepInfo> info = f.make();
                Set(*info, f.kind, outputCase, 1, sisanSyurui);
                info->CalcJyouken();
                const Vectors want = Expected(f, outputCase, sisanSyurui);
                const Vectors got = Actual(*info, f.kind);
                EXPECT_EQ(got.meisai1, want.meisai1);
                EXPECT_EQ(got.goukei1, want.goukei1);
                EXPECT_EQ(got.meisai2, want.meisai2);
                EXPECT_EQ(got.goukei2, want.goukei2);
            }
        }
    }
}

TEST(CWQBepInfoTest, ARecordWithoutSettingsGetsZeroVectorsButTheTotalsTablesFixedEntries) {
    for (const Form& f : Forms()) {
        if (f.kind == 'c') continue;
        SCOPED_TRACE(f.name);
        // Case 1 still runs the derivation on a row of zeros, because CalcJyouken tests just the
        // output case before deriving. Case 3 has no derivation, and its zero entry 3 keeps the
        // asset-type switch from setting entry 5.
        for (int outputCase : {1, 3}) {
            std::unique_ptr<CWQBepInfo> info = f.make();
            Set(*info, f.kind, outputCase, 0, 1);
            info->CalcJyouken();
            V want{};
            if (outputCase == 1) {
                // What every derivation sets whatever the totals vector holds.
                want[3] = want[5] = want[10] = 1;
                if (f.kind == '1') want[11] = 1;
            }
            EXPECT_EQ(Actual(*info, f.kind).meisai1, want);
            EXPECT_EQ(Actual(*info, f.kind).goukei2, kZero);
        }
    }
}

TEST(CWQBepInfoTest, DefaultsByKind) {
    for (const Form& f : Forms()) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<CWQBepInfo> info = f.make();
        EXPECT_EQ(info->GetFormId(), f.id);
        // A new record holds no settings until SetDefault runs.
        EXPECT_EQ(info->GetDataPtr()->YuukouFlag, 0);
        info->SetDefault();
        const BEPINFO& r = *info->GetDataPtr();
        EXPECT_EQ(r.OutputCase, f.kind == '1' ? 1 : 2);
        EXPECT_EQ(r.YuukouFlag, 1);
        EXPECT_EQ(r.NendoString, "平十二・四・一以後終了事業年度分");
        if (f.kind != 'c') {
            // SetDefault switches asset types on and computes the vectors itself, hence the 1 and
            // no CalcJyouken call.
            EXPECT_EQ(Actual(*info, f.kind).meisai1, Expected(f, r.OutputCase, 1).meisai1);
        }
    }
}

// Output case 9 would have no row in an option table, but this kind's CalcJyouken is empty and
// looks nothing up.
TEST(CWQBepInfoTest, ACaptionOnlyRecordKeepsWhateverOutputCaseItIsGiven) {
    CWQBepInfo1608H35 info;
    info.GetDataPtr()->OutputCase = 9;
    info.GetDataPtr()->YuukouFlag = 1;
    info.CalcJyouken();
    EXPECT_EQ(info.GetDataPtr()->OutputCase, 9);
}

}  // namespace
}  // namespace wq
