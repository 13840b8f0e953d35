// The annex-16 settings owner on a real data set: a business without a settings row, a
// stored row with its captions and output cases, the fiscal-year caption for era ends
// and era years, defaults, the year change, the look-up by form id and the labels.
#include "forms/CWQHoujinzei.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CWQYMDCalc.h"
#include "data/CWQKanyosaki.h"
#include "statutory/testing/StatutoryTestDataSet.h"

namespace wq {
namespace {

using Columns = std::vector<std::pair<std::string, testing::StatutoryTestDataSet::Value>>;

template <class F>
std::string ErrorOf(F f) {
    try {
        f();
    } catch (const CWQException& e) {
        return e.GetMessage();
    }
    return "no error";
}

YMDDATA Date(int32_t ymd) {
    YMDDATA d{ymd};
    if (ymd != 0) CWQYMDCalc().SetWareki(&d);
    return d;
}

class CWQHoujinzeiTest : public ::testing::Test {
protected:
    void SetUp() override {
        FiscalYearEnd(20240331);
        owner_.SetDB(&data_.DB());
        owner_.SetKanyosaki(&kanyosaki_);
    }

    void FiscalYearEnd(int32_t ymd) { kanyosaki_.GetData()->JigyonendoTo = Date(ymd); }

    const BEPINFO& Record(BEPPYOU_KUBUN form) { return *static_cast<BEPINFO*>(owner_.GetDataPtr(form)); }
    const BEPINFO_ONESECTION& One(BEPPYOU_KUBUN form) {
        return *static_cast<BEPINFO_ONESECTION*>(owner_.GetDataPtr(form));
    }

    testing::StatutoryTestDataSet data_;
    CWQKanyosaki kanyosaki_;
    CWQHoujinzei owner_;
};

// 31 March 2024 ends a year that began in 令和5.
const char kFiscalCaption[] = "令五・四・一以後終了事業年度分";

TEST_F(CWQHoujinzeiTest, WithoutASettingsRowEveryFormGetsTheRulesDefaults) {
    owner_.Read();
    EXPECT_EQ(owner_.GetHoujinzei(), HOUJINZEI());
    for (const BeppyouForm& form : kBeppyouForms) {
        SCOPED_TRACE(form.suffix);
        const BEPINFO& r = Record(form.id);
        EXPECT_EQ(r.YuukouFlag, 1);
        EXPECT_EQ(r.NendoString, kFiscalCaption);
        const bool printsTotals = form.id == BK_1601H18 || form.id == BK_1602H18;
        const bool printsAll = form.id == BK_1605H18 || form.id == BK_1606H18 || form.id == BK_1607H18;
        EXPECT_EQ(r.OutputCase, printsTotals ? 1 : printsAll ? 2 : 0);
    }
    // No option-table row exists for output case 0: the vectors stay empty.
    EXPECT_EQ(One(BK_1601H19).MeisaiJyouken, JYOUKEN{});
    EXPECT_EQ(static_cast<const BEPINFO_TWOSECTION&>(Record(BK_1606H37)).MeisaiJyouken2, JYOUKEN{});
    // The 2006 forms are computed for the case they were given.
    EXPECT_EQ(One(BK_1601H18).MeisaiJyouken[15], 2);
    EXPECT_EQ(static_cast<const BEPINFO_TWOSECTION&>(Record(BK_1605H18)).MeisaiJyouken1[10], 1);
}

TEST_F(CWQHoujinzeiTest, AStoredRowKeepsItsCaptionsAndOutputCases) {
    // 22 two-byte characters: 44 bytes, one more than a caption holds.
    std::string tooLong;
    for (int i = 0; i < 22; ++i) tooLong += "年";
    data_.Insert("WqHoujinzei", Columns{{"VqDataKey", int64_t{data_.Key()}},
                                         {"KeisanSiteibi", std::string("2023-12-31")},
                                         {"OutputSisanSyurui", int64_t{0}},
                                         {"OutputCase1601", int64_t{3}},
                                         {"NendoString1601", std::string("自由な'見出し")},
                                         {"OutputCase1605H18", int64_t{0}},
                                         {"OutputCase1601H19", int64_t{0}},
                                         {"NendoString1602", tooLong},
                                         {"CalcKessannKubun", int64_t{2}},
                                         {"PRShougakuBikouKubun", int64_t{1}}});
    owner_.Read();
    const HOUJINZEI& block = owner_.GetHoujinzei();
    EXPECT_EQ(block.KeisanSiteibi, Date(20231231));
    EXPECT_EQ(block.CalcKessannKubun, 2);
    EXPECT_EQ(block.PRShougakuBikouKubun, 1);
    EXPECT_EQ(Record(BK_1601).OutputCase, 3);
    EXPECT_EQ(Record(BK_1601).NendoString, "自由な'見出し");
    EXPECT_EQ(Record(BK_1602).NendoString, tooLong.substr(0, 21 * 3));
    EXPECT_EQ(Record(BK_1601H18).NendoString, kFiscalCaption);
    EXPECT_EQ(Record(BK_1605H18).OutputCase, 2);
    EXPECT_EQ(Record(BK_1601H19).OutputCase, 0);
    // Not printed by asset type: no type subtotals in the special-depreciation list.
    EXPECT_EQ(One(BK_1601).OutputSisanSyurui, 0);
    EXPECT_EQ(One(BK_1601).MeisaiJyouken[5], 0);
    EXPECT_EQ(One(BK_1601).MeisaiJyouken[12], 1);
}

TEST_F(CWQHoujinzeiTest, TheCaptionNamesTheFiscalYearsByTheirEraYear) {
    struct Case {
        int32_t yearEnd;
        const char* caption;
    };
    const Case cases[] = {
        {20230331, "令四・四・一以後終了事業年度分"},
        {20191231, "平三十一・四・一以後終了事業年度分"},   // 令和1 is written as 平成31
        {20200331, "平三十一・四・一以後終了事業年度分"},   // back a year into 平成31
        {19981231, "平十・四・一以後終了事業年度分"},
        {20000630, "平十二・四・一以後終了事業年度分"},
        {20081231, "平二十・四・一以後終了事業年度分"},
        {20290430, "令十一・四・一以後終了事業年度分"},
        {0, "・四・一以後終了事業年度分"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yearEnd);
        FiscalYearEnd(c.yearEnd);
        EXPECT_EQ(owner_._GetNendoString(0), c.caption);
    }
}

TEST_F(CWQHoujinzeiTest, DefaultsAndTheYearChangeAreStoredAndReadBack) {
    owner_.SetDefault(BK_16XXALL);
    const HOUJINZEI& block = owner_.GetHoujinzei();
    EXPECT_EQ(block.KeisanSiteibi, Date(20240331));
    EXPECT_EQ(block.OutputSisanSyurui, 1);
    EXPECT_EQ(block.CalcKessannKubun, 1);
    EXPECT_EQ(block.PRShougakuBikouKubun, 1);
    EXPECT_EQ(Record(BK_1601).OutputCase, 1);
    EXPECT_EQ(Record(BK_1606H37).OutputCase, 2);
    EXPECT_EQ(Record(BK_1608H35).NendoString, kFiscalCaption);

    // The next year: its end becomes the calculation date and names the captions.
    owner_.CalcJyouken(HOUJINZEI{Date(20240331), 0, 2, 1});
    FiscalYearEnd(20250331);
    owner_.CopyData();

    CWQHoujinzei read;
    read.SetDB(&data_.DB());
    read.SetKanyosaki(&kanyosaki_);
    read.Read();
    EXPECT_EQ(read.GetHoujinzei(), (HOUJINZEI{Date(20250331), 0, 1, 1}));
    EXPECT_EQ(static_cast<BEPINFO*>(read.GetDataPtr(BK_1604H37))->NendoString, "令六・四・一以後終了事業年度分");
    EXPECT_EQ(static_cast<BEPINFO*>(read.GetDataPtr(BK_1604H37))->OutputCase, 1);
    EXPECT_EQ(data_.Count("WqHoujinzei"), 1);

    owner_.SetDefault(BK_COMMON);
    EXPECT_EQ(owner_.GetHoujinzei(), HOUJINZEI());
}

TEST_F(CWQHoujinzeiTest, LookUpByFormId) {
    EXPECT_EQ(owner_.GetDataPtr(BK_COMMON), &owner_.GetHoujinzei());
    EXPECT_EQ(owner_.GetDataPtr(160300), nullptr);
    EXPECT_EQ(owner_.GetDataPtr(BK_1606H33), owner_.GetBepInfo(BK_1606H33)->GetDataPtr());
    EXPECT_EQ(ErrorOf([&] { owner_.GetDataPtr(BK_16XXALL); }), "BEPPYOU_KUBUN ERROR[ BK_16XXALL ]");
    // The settings objects stand in the fixed order of the forms.
    for (const BeppyouForm& form : kBeppyouForms) EXPECT_EQ(owner_.GetBepInfo(form.id)->GetFormId(), form.id);
}

TEST(CWQHoujinzeiLabelTest, OutputCaseLabels) {
    EXPECT_EQ(CWQHoujinzei::GetOutPutCaseKubun("期中除却資産の明細"), 5);
    EXPECT_EQ(CWQHoujinzei::GetOutPutCaseKubun("全資産"), 0);
    EXPECT_EQ(CWQHoujinzei::GetOutPutCaseString(3, 1), "特別償却");
    EXPECT_EQ(CWQHoujinzei::GetOutPutCaseString(1, 0), "資産種類ごとの合計表");
    EXPECT_EQ(CWQHoujinzei::GetOutPutCaseString(6, 0), "");
    EXPECT_EQ(CWQHoujinzei::GetOutPutCaseString(2, 2), "");
}

}  // namespace
}  // namespace wq
