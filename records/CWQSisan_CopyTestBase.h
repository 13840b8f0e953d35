// Test fixture of the fixed assets' carry-forward: a data set on its own file whose
// settings hold the closing year (a corporation from April unless a test says otherwise,
// truncation as both rounding kinds), a tangible and a deferred asset type, a region
// table, and assets stored as the reader leaves them (dates as era fields only).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/CWQYMDCalc.h"
#include "data/CWQKanyosaki.h"
#include "data/CWQSisanSyurui.h"
#include "data/TableTestFixture.h"
#include "dataset/CWQData.h"
#include "model/KANYOSAKI.h"
#include "model/LEASESISAN.h"
#include "model/SISAN.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQSisan.h"
#include "statutory/CWQTiiki.h"

namespace wq {
namespace sisancopy {

class SisanCopyTest : public TableTestFixture {
protected:
    void SetUp() override {
        TableTestFixture::SetUp();
        data_.CreateClass();
        Settings().BukatsuLength = 2;
        Settings().HojinKojinKubun = 1;
        Settings().HasuuSyoukyaku = 1;
        Settings().HasuuZanzon = 1;
        data_.GetSisanSyurui()->Insert("01", "器具備品");
        data_.GetSisanSyurui()->Insert("02", "開業費");
        Type("01")->BunriuKubun = 1;
        Type("02")->BunriuKubun = 4;
        for (CWQCodeData* t : {static_cast<CWQCodeData*>(data_.GetSisan()),
                               static_cast<CWQCodeData*>(data_.GetLeaseSisan())}) {
            t->SetDB(db_.get());
            t->SetCodeLength(4);
        }
        ClosingYear(20230401, 20240331);
    }

public:
    // Public for the case tables' lambdas.
    KANYOSAKI& Settings() { return *data_.GetKanyosaki()->GetData(); }
    CWQSisan& Table() { return *data_.GetSisan(); }
    SISANSYURUI* Type(const std::string& code) {
        return static_cast<SISANSYURUI*>(data_.GetSisanSyurui()->GetDataPtr(code));
    }

    static YMDDATA Date(int32_t ymd) { return fixture::Ymd(ymd); }
    // A date block as the table holds it: era fields only.
    static YMDDATA Stored(int32_t ymd) {
        YMDDATA d = Date(ymd);
        d.ymd = 0;
        return d;
    }

    // The settings hold the closing year wholly while the asset tables are carried.
    void ClosingYear(int32_t from, int32_t to) {
        from_ = from;
        to_ = to;
        Settings().JigyonendoFrom = Date(from);
        Settings().JigyonendoTo = Date(to);
        data_.GetYMDCalc()->SetFromToData(Settings().NendoMonth, Date(from), Date(to), YMDDATA{}, 0, 0);
    }

    // A depreciable tangible asset acquired and put in service on the day, with its
    // opening book value for the closing year, booked in full.
    SISAN Asset(int32_t syutoku, double cost, int32_t houhou, int32_t life, double opening) {
        SISAN s;
        s.SisanSyuruiRecord = Type("01");
        s.Shoukyakukubun = 1;
        s.CyutoKeisanKubun = 1;
        s.ShoukyakuHouhou = houhou;
        s.TaiyouNennsuu = life;
        s.SyutokuNengappi = Stored(syutoku);
        s.KyouyouNengappi = Stored(syutoku);
        s.KaiteiSyutokugaku = cost;
        s.Kisyuchoubokakaku = opening;
        s.ShoukyakuJishiritu = 100;
        s.SisanMeishou = "資産";
        return s;
    }

    // A straight-line desk of 1,000,000 over 10 years from April 2020, 700,000 at the
    // start of the closing year.
    SISAN Desk() { return Asset(20200401, 1000000, 2, 10, 700000); }

    // Stores the asset under code 000n (key 000n00) and returns the key.
    std::string Add(int32_t n, SISAN s) {
        s.SisanCode = "000" + std::to_string(n);
        const std::string key = s.SisanCode + "00";
        EXPECT_EQ(Table().Insert(key, s.SisanMeishou), 1);
        Table().SetSisanData(key, s);
        return key;
    }

    // A lease under the key, cancelled on the day (0: running).
    void AddLease(const std::string& key, int32_t kaiyaku) {
        CWQLeaseSisan& leases = *data_.GetLeaseSisan();
        ASSERT_EQ(leases.Insert(key, "リース"), 1);
        LEASESISAN l = leases.GetSisanData(key);
        l.SisanCode = key.substr(0, 4);
        l.SisanSyuruiRecord = Type("01");
        if (kaiyaku != 0) l.KaiyakuNengappi = Stored(kaiyaku);
        leases.SetSisanData(key, l);
    }

    // Carries the closing year into the year starting the day after it, inside a
    // committed transaction.
    void Carry(int32_t newStart = 0) {
        if (newStart == 0) newStart = NextDay(to_);
        db_->StartTransaction();
        Table().CopyData(nullptr, Date(from_), Date(to_), Date(newStart));
        db_->Commit();
    }

    bool Has(const std::string& key) { return Table().IsExist(key) == 1; }
    SISAN& Record(const std::string& key) { return *Table().GetDataFromCode(key); }

    static int32_t NextDay(int32_t ymd) {
        const int32_t y = ymd / 10000;
        const int32_t m = ymd / 100 % 100;
        static const int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        int32_t last = kDays[m - 1];
        if (m == 2 && (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0))) last = 29;
        if (ymd % 100 < last) return ymd + 1;
        return m == 12 ? (y + 1) * 10000 + 101 : y * 10000 + (m + 1) * 100 + 1;
    }

    CWQData data_;
    int32_t from_ = 0;
    int32_t to_ = 0;
};

}  // namespace sisancopy
}  // namespace wq
