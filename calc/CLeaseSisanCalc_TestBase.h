// Test fixture of the lease calculator: a data set whose fiscal year is the calendar year
// 2023 in twelve calendar months, interest rounded half up, and a quarterly capitalised
// lease of four payments of 100,000 (tax 10,000) from May 2023 at 4% a year.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "calc/CLeaseSisanCalc.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "model/LEASESISAN.h"

#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace testing {

class LeaseSisanTestBase : public ::testing::Test {
protected:
    // The settings object reads the registry store; each test gets an empty one.
    ScopedRegistryHome home;

    void SetUp() override {
        data.CreateClass();
        KANYOSAKI& k = Business();
        k.HojinKojinKubun = 2;
        k.HasuuLease = 3;
        k.JigyonendoFrom = Date(20230101);
        k.JigyonendoTo = Date(20231231);
        const int32_t lastDay[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int32_t i = 0; i < 12; ++i) {
            k.NendoMonth[i].HyoudaiMonth = i + 1;
            k.NendoMonth[i].NendoFrom = Date(20230001 + (i + 1) * 100);
            k.NendoMonth[i].NendoTo = Date(20230000 + (i + 1) * 100 + lastDay[i]);
        }
        k.LeaseBukkenDaichoInfo.KeisanSiteibi = Date(20231231);
        calc.SetData(&data);
        calc.SetJigyounendoData(k.JigyonendoFrom, k.JigyonendoTo, YMDDATA{}, YMDDATA{});
    }

    KANYOSAKI& Business() { return *data.GetKanyosaki()->GetData(); }

    YMDDATA Date(int32_t ymd) {
        YMDDATA d;
        d.ymd = ymd;
        if (ymd != 0) data.GetYMDCalc()->SetWareki(&d);
        return d;
    }

    // A date as the table holds it: era fields only.
    YMDDATA EraDate(int32_t ymd) {
        YMDDATA d = Date(ymd);
        d.ymd = 0;
        return d;
    }

    LEASESISAN Quarterly() {
        LEASESISAN r;
        r.SisanCode = "L001";
        r.LeaseSisanKubun = 1;
        r.ShiharaiKankaku = 3;
        r.ShiharaiKaisuu = 4;
        r.ShiharaiKubun = 2;
        r.ShiharaiLease = 100000;
        r.ShouhizeiShiharaiLease = 10000;
        r.Waribikiritu = 40000;
        r.LeaseHasuu1Genzaikati = 0;
        r.LeaseHasuu2Genzaikati = 3;
        r.RisokuKubun = 1;
        r.NenrisirituInputFlag = 1;
        r.Nenrisiritu = 40000;
        r.ShouhizeiKoujyo = 1;
        r.KeiyakuKaisibi = EraDate(20230501);
        r.KeiyakuSyuuryoubi = EraDate(20240430);
        r.ShiharaiKaisibi = EraDate(20230531);
        return r;
    }

    CWQData data;
    CLeaseSisanCalc calc;
};

}  // namespace testing
}  // namespace wq
