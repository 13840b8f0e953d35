// Test fixture of the small-amount calculator: a data set of an individual whose fiscal
// year is the calendar year 2023 (so the declaration year is 2024, its window
// 20230102..20240101 and the previous one 20220102..20230101), and records built from
// YYYYMMDD numbers with their era fields.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "calc/CShougakuSisanCalc.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "model/SHOUGAKUSISAN.h"

#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace testing {

class ShougakuSisanTestBase : public ::testing::Test {
protected:
    // The settings object reads the registry store; each test gets an empty one.
    ScopedRegistryHome home;

    void SetUp() override {
        data.CreateClass();
        Business().HojinKojinKubun = 2;
        Business().HasuuSyoukyaku = 1;
        Year(20230101, 20231231);
    }

    KANYOSAKI& Business() { return *data.GetKanyosaki()->GetData(); }

    YMDDATA Date(int32_t ymd) {
        YMDDATA d;
        d.ymd = ymd;
        if (ymd != 0) data.GetYMDCalc()->SetWareki(&d);
        return d;
    }

    // The fiscal year, with the calculation date at its end unless given.
    void Year(int32_t from, int32_t to, int32_t keisanSiteibi = 0, int32_t seturitu = 0) {
        SHOUGAKUCALCINFO info;
        info.SeturituYMD = Date(seturitu);
        info.JigyonendoFrom = Date(from);
        info.JigyonendoTo = Date(to);
        info.KeisanSiteibi = Date(keisanSiteibi != 0 ? keisanSiteibi : to);
        info.pData = &data;
        calc.SetJigyounendoData(&info);
    }

    // A declared item (kind 1) of the region "001", acquired and put into service on the
    // given day; the era fields are what the table holds, the YYYYMMDD is left to the
    // calculator.
    SHOUGAKUSISAN Item(int32_t syutoku, double cost, int32_t life = 4) {
        SHOUGAKUSISAN s;
        s.SyutokuNengappi = Date(syutoku);
        s.SyutokuNengappi.ymd = 0;
        s.KyouyouNengappi = s.SyutokuNengappi;
        s.Syutokukakaku = cost;
        s.TaiyouNennsuu = life;
        s.ShoukyakuSisanSyurui = 1;
        s.TiikiCode = "001";
        return s;
    }

    CWQData data;
    CShougakuSisanCalc calc;
};

template <class F>
CWQException Caught(F f) {
    try {
        f();
    } catch (CWQException& e) {
        return e;
    }
    ADD_FAILURE() << "no CWQException";
    return CWQException();
}

}  // namespace testing
}  // namespace wq
