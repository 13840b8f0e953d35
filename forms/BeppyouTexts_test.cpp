// The texts the forms print beside their amounts, and the months of the period they set
// an asset's months against, for annual and interim settlements.
#include "forms/BeppyouTexts.h"

#include <gtest/gtest.h>

#include "core/CWQYMDCalc.h"
#include "forms/testing/BeppyouTestData.h"

namespace wq {
namespace {

TEST(BeppyouTextsTest, RatesAndRatiosAsTheFormsPrintThem) {
    struct Case {
        int32_t value;
        const char* rate;
        const char* ratio;
        const char* oldRate;
        const char* oldRatio;
    };
    const Case cases[] = {
        {0, "0.000", "", "0.000", ""},
        {5, "0.005", "0.050", "0.005", "0.050"},
        {25, "0.025", "0.250", "0.025", "0.250"},
        {125, "0.125", "1.250", "0.125", "1.250"},
        {167, "0.167", "1.670", "0.167", "1.670"},
        {1000, "1.000", "10.00", "1.000", "1.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RateText(c.value), c.rate);
        EXPECT_EQ(RatioText(c.value), c.ratio);
        EXPECT_EQ(OldRateText(c.value), c.oldRate);
        EXPECT_EQ(OldRatioText(c.value), c.oldRatio);
    }
    EXPECT_EQ(MonthRatioText(7, 12), "( 7/12)");
    EXPECT_EQ(MonthRatioText(12, 12), "");
    EXPECT_EQ(MonthRatioText(0, 12), "");
}

class BeppyouPeriodTest : public testing::BeppyouTest {
protected:
    int32_t Months(PeriodRule rule) { return PeriodMonths(*data.GetYMDCalc(), Business(), Common(), rule); }

    // The interim date and the founding date, held by the business and by the year's
    // month counts as the data set's load sets both.
    void Interim(int32_t cyuukan, int32_t seturitu) {
        KANYOSAKI& k = Business();
        k.CyuukannYMD = Date(cyuukan);
        k.SeturituYMD = Date(seturitu);
        data.GetYMDCalc()->SetNendoData(k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD, k.CyuukannYMD);
    }
};

TEST_F(BeppyouPeriodTest, TheYearOrTheInterimPeriodByTheSettlement) {
    // The year April 2023 to March 2024, interim date 30 September 2023.
    Business().CyukanCalcKubun = 1;
    Common().KeisanSiteibi = Date(20230930);
    struct Case {
        const char* what;
        int32_t kessan;
        int32_t cyukan;
        int32_t seturitu;
        int32_t interim;
        int32_t always;
    };
    const Case cases[] = {
        {"annual settlement", 1, 1, 0, 12, 12},
        {"interim settlement by its own months", 2, 1, 0, 6, 6},
        {"interim settlement counting the whole year", 2, 2, 0, 12, 6},
        // Founded on 1 November 2023, after the interim date: no month of the interim
        // period, as the calculators count it.
        {"interim settlement of a business founded after the interim date", 2, 1, 20231101, 0, 0},
        // A data set without form settings holds kind 0, which the forms read as interim.
        {"settlement kind missing", 0, 1, 0, 6, 6},
        // Founded on 1 June 2023: June to September.
        {"interim settlement of a business founded in the year", 2, 1, 20230601, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Common().CalcKessannKubun = c.kessan;
        Business().CyukanCalcKubun = c.cyukan;
        Interim(20230930, c.seturitu);
        EXPECT_EQ(Months(PeriodRule::Interim), c.interim);
        EXPECT_EQ(Months(PeriodRule::InterimAlways), c.always);
        EXPECT_EQ(Months(PeriodRule::InterimBeforeYearEnd), c.interim);
    }
    // Calculated at the year's end, the year's months whatever the settlement says: for
    // the business founded on 1 June 2023, June 2023 to March 2024.
    Common().KeisanSiteibi = Date(20240331);
    EXPECT_EQ(Months(PeriodRule::InterimBeforeYearEnd), 10);
    EXPECT_EQ(Months(PeriodRule::Interim), 4);
    Interim(20230930, 0);
    EXPECT_EQ(Months(PeriodRule::InterimBeforeYearEnd), 12);
}

TEST(BeppyouTextsTest, EraDatesWithOrWithoutTheirDay) {
    const CWQYMDCalc ymd;
    const YMDDATA heisei{20070401, 4, 19, 4, 1};
    EXPECT_EQ(EraDateText(ymd, heisei, true), "平19・ 4・ 1");
    EXPECT_EQ(EraDateText(ymd, heisei, false), "平19・ 4");
    EXPECT_EQ(EraDateText(ymd, YMDDATA{0, 4, 19, 4, 0}, true), "平19・ 4");
    EXPECT_EQ(EraDateText(ymd, YMDDATA{0, 5, 0, 4, 1}, true), "");
    EXPECT_EQ(EraDateText(ymd, YMDDATA{0, 5, 5, 0, 1}, true), "");
    EXPECT_EQ(EraDateText(ymd, YMDDATA{20231001, 5, 5, 10, 1}, true), "令 5・10・ 1");
    EXPECT_EQ(ColumnText("あいう", 6), "あい");
    EXPECT_EQ(ColumnText("あいう", 7), "あいう");
    EXPECT_EQ(ColumnText("あいう", 1), "");
}

}  // namespace
}  // namespace wq
