/*
 * Checks that FillPlainBusiness overwrites the settings it covers and leaves others alone, by
 * giving one record values of both sorts beforehand and reading them back afterwards.
 */
#include "model/PlainBusiness.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

YMDDATA Ymd(int32_t ymd) {
    YMDDATA d;
    d.ymd = ymd;
    return d;
}

TEST(PlainBusinessTest, SetsTheYearAndFirstRunChoicesAndKeepsTheRest) {
    KANYOSAKI k;
    k.KomonsakiCode = "K001";
    k.SeturituYMD = Ymd(19900401);
    k.BepKeisanSiteibi = Ymd(20191130);
    // 3 is neither zero nor the filled value 1, so a fill that skipped fields already set would
    // fail the check below.
    k.HasuuZanzon = 3;
    FillPlainBusiness(k, 2, Ymd(20190101), Ymd(20191231));

    EXPECT_EQ(k.KomonsakiCode, "K001");
    EXPECT_EQ(k.SeturituYMD.ymd, 19900401);
    EXPECT_EQ(k.BepKeisanSiteibi.ymd, 20191130) << "the calculation date is the caller's";
    EXPECT_EQ(k.HojinKojinKubun, 2);
    EXPECT_EQ(k.JigyonendoFrom.ymd, 20190101);
    EXPECT_EQ(k.JigyonendoTo.ymd, 20191231);
    EXPECT_EQ(k.HasuuZanzon, 1) << "a stored choice gives way to the first run's";
    EXPECT_EQ(k.SyotokuSyurui, kRendouAll);
    EXPECT_EQ(k.ShoukyakuHousiki, 1);
}

}  // namespace
}  // namespace wq
