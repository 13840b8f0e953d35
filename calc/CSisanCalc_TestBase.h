// Test fixture of the fixed-asset calculator: a data set held in memory, a corporation by
// default whose fiscal year is given by Year (calculation date at its end, annual
// settlement), truncation as both rounding kinds, calendar months, and assets built from
// YYYYMMDD numbers whose era fields are what a table holds.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "calc/CSisanCalc.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "model/SISAN.h"

#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace sisantest {

class SisanCalcTest : public ::testing::Test {
protected:
    // The settings object reads the registry store; each test gets an empty one.
    testing::ScopedRegistryHome home;

    void SetUp() override {
        data.CreateClass();
        calc.SetData(&data);
        Business().HojinKojinKubun = 1;
        Business().HasuuSyoukyaku = 1;
        Business().HasuuZanzon = 1;
        yuukei.BunriuKubun = 1;
        mukei.BunriuKubun = 2;
        seibutu.BunriuKubun = 1;
        seibutu.SeibutuKubun = 1;
        Year(20230401, 20240331);
    }

    KANYOSAKI& Business() { return *data.GetKanyosaki()->GetData(); }

    YMDDATA Date(int32_t ymd) {
        YMDDATA d;
        d.ymd = ymd;
        if (ymd != 0) data.GetYMDCalc()->SetWareki(&d);
        return d;
    }

    // The fiscal year with its twelve monthly periods; the calculation date is the period
    // end unless given.
    void Year(int32_t from, int32_t to, int32_t keisanSiteibi = 0, int32_t seturitu = 0) {
        Business().JigyonendoFrom = Date(from);
        Business().JigyonendoTo = Date(to);
        Business().SeturituYMD = Date(seturitu);
        data.GetYMDCalc()->SetFromToData(Business().NendoMonth, Date(from), Date(to), YMDDATA{}, 0, 0);
        calc.SetJigyounendoData(Date(from), Date(to), Date(seturitu), YMDDATA{});
        calc.SetKeisanSiteibi(keisanSiteibi != 0 ? keisanSiteibi : to, 2, 1);
    }

    // A depreciable tangible asset acquired and put in service on the given day, booked
    // in full (implementation rate 100%, calculated by months).
    SISAN Asset(int32_t syutoku, double cost, int32_t houhou, int32_t life) {
        SISAN s;
        s.SisanSyuruiRecord = &yuukei;
        s.Shoukyakukubun = 1;
        s.ShoukyakuHouhou = houhou;
        s.TaiyouNennsuu = life;
        s.SyutokuNengappi = Date(syutoku);
        s.KyouyouNengappi = Date(syutoku);
        s.KaiteiSyutokugaku = cost;
        s.ShoukyakuJishiritu = 100;
        s.CyutoKeisanKubun = 1;
        return s;
    }

    // Straight line (or another method) over 3 years from 1 April 2023; an obligation
    // recognised that day to pay 1,000,000 at the end, discounted at 2%, every amount
    // truncated.
    SISAN WithObligation(int32_t houhou = 2) {
        SISAN s = Asset(20230401, 1000000, houhou, 3);
        s.JyokyosaimuKeijyouFlag = 1;
        s.JyokyosaimuKeijyouNengappi = Date(20230401);
        s.JyokyosaimuMitumorigaku = 1000000;
        s.JyokyosaimuWaribikiritu = 20000;
        s.JyokyosaimuHasuu2Genzaikati = 1;
        s.JyokyosaimuHasuuRisoku = 1;
        return s;
    }

    // A corporation's impairment this year on the given day, the year split there (1) or
    // counted from the period start (2).
    void ImpairedThisYear(SISAN& s, int32_t impaired, double sonsitu, int32_t thouhou = 1) {
        s.GensonToukiFlag = 1;
        s.GensonThouhou = thouhou;
        s.GensonTNengappi = Date(impaired);
        s.GensonTSonsitu = sonsitu;
    }

    // Impaired in an earlier year (15 August 2022) with the value and life it left.
    void ImpairedEarlier(SISAN& s, double atochoubo, int32_t taiyou) {
        s.GensonKanendoFlag = 1;
        s.GensonKhouhou = 1;
        s.GensonKNengappi = Date(20220815);
        s.GensonKAtochoubo = atochoubo;
        s.GensonKTaiyou = taiyou;
    }

    // Into the next year: the closing values become the opening ones.
    static void Carry(SISAN& s) {
        s.Kisyuchoubokakaku = s.Kimatuchoubokakaku;
        s.KisyuShoukyakuKafusoku = s.KimatuShoukyakuKafusoku;
    }

    // A date block as the table holds it: era fields only, YYYYMMDD left to the checks.
    YMDDATA Stored(int32_t ymd) {
        YMDDATA d = Date(ymd);
        d.ymd = 0;
        return d;
    }

    CWQData data;
    CSisanCalc calc;
    SISANSYURUI yuukei;
    SISANSYURUI mukei;
    SISANSYURUI seibutu;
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

}  // namespace sisantest
}  // namespace wq
