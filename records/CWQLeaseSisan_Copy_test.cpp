// The lease table's carry-forward out of the calendar year 2023 on a real data-set file:
// which cancelled leases leave, what a carried lease opens the next year with, and a
// carry refused before anything is dropped or carried.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/CWQDB.h"
#include "data/CWQKanyosaki.h"
#include "data/CWQSisanSyurui.h"
#include "data/TableTestFixture.h"
#include "dataset/CWQData.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQSisan.h"

namespace wq {
namespace {

using fixture::Ymd;

class CWQLeaseSisanCopyTest : public TableTestFixture {
protected:
    void SetUp() override {
        TableTestFixture::SetUp();
        data_.CreateClass();
        KANYOSAKI& k = *data_.GetKanyosaki()->GetData();
        k.BukatsuLength = 2;
        k.HojinKojinKubun = 2;
        k.HasuuLease = 3;
        // The closing year wholly in the settings; the next one's start is handed over.
        k.JigyonendoFrom = Ymd(20230101);
        k.JigyonendoTo = Ymd(20231231);
        data_.GetYMDCalc()->SetFromToData(k.NendoMonth, k.JigyonendoFrom, k.JigyonendoTo, YMDDATA{}, 0, 0);
        data_.GetSisanSyurui()->Insert("06", "工具器具備品");
        for (CWQCodeData* t : {static_cast<CWQCodeData*>(data_.GetSisan()),
                               static_cast<CWQCodeData*>(data_.GetLeaseSisan())}) {
            t->SetDB(db_.get());
            t->SetCodeLength(4);
        }
    }

    // A date as the table holds it: era fields only, the calculator fills YYYYMMDD.
    static YMDDATA Stored(int32_t ymd) {
        YMDDATA d = Ymd(ymd);
        d.ymd = 0;
        return d;
    }

    // Four quarterly payments of 100,000 (tax 10,000) from 31 May 2023 under a contract
    // from 1 May 2023 to 30 April 2024; cancelled on the given day unless 0.
    LEASESISAN& AddLease(const std::string& code, int32_t kaiyaku = 0) {
        CWQLeaseSisan& t = *data_.GetLeaseSisan();
        const std::string key = code + "00";
        EXPECT_EQ(t.Insert(key, ""), 1);
        LEASESISAN& l = *t.GetDataFromCode(key);
        l.SisanCode = code;
        l.SisanSyuruiRecord = static_cast<SISANSYURUI*>(data_.GetSisanSyurui()->GetDataPtr("06"));
        l.LeaseSisanKubun = 3;
        l.SisanMeishou = "複合機";
        l.ShiharaiKankaku = 3;
        l.ShiharaiKaisuu = 4;
        l.ShiharaiKubun = 2;
        l.ShiharaiLease = 100000;
        l.ShouhizeiShiharaiLease = 10000;
        l.RisokuKubun = 2;
        l.KeiyakuKaisibi = Stored(20230501);
        l.KeiyakuSyuuryoubi = Stored(20240430);
        l.ShiharaiKaisibi = Stored(20230531);
        if (kaiyaku != 0) l.KaiyakuNengappi = Stored(kaiyaku);
        return l;
    }

    std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (int32_t i = 0; i < data_.GetLeaseSisan()->GetDataCount(); ++i) {
            keys.push_back(data_.GetLeaseSisan()->GetDataPtrFromIndex(i)->Code);
        }
        return keys;
    }

    void Carry() {
        db_->StartTransaction();
        data_.GetLeaseSisan()->CopyData(nullptr, Ymd(20230101), Ymd(20231231), Ymd(20240101));
        db_->Commit();
    }

    CWQData data_;
};

TEST_F(CWQLeaseSisanCopyTest, CancelledLeasesLeaveUnlessAFixedAssetHoldsTheirKey) {
    struct Case {
        const char* code;
        int32_t kaiyaku;
        bool fixedAsset;
        bool kept;
    };
    const Case cases[] = {
        {"0001", 20231231, false, false},  // cancelled on the last day of the year
        {"0002", 20240101, false, true},   // cancelled the day after
        {"0003", 20230815, true, true},    // a fixed asset goes on under its key
        {"0004", 0, false, true},          // never cancelled
        {"0005", 20230601, false, false},
    };
    for (const Case& c : cases) {
        AddLease(c.code, c.kaiyaku);
        if (c.fixedAsset) data_.GetSisan()->Insert(std::string(c.code) + "00", "");
    }
    data_.GetLeaseSisan()->RemakeMapTable();
    Carry();

    std::vector<std::string> kept;
    std::vector<std::vector<std::string>> rows;
    for (const Case& c : cases) {
        if (!c.kept) continue;
        kept.push_back(std::string(c.code) + "00");
        rows.push_back({std::to_string(rows.size()), c.code});
    }
    EXPECT_EQ(Keys(), kept);
    EXPECT_EQ(data_.GetLeaseSisan()->IsExist("000100"), 0) << "the maps follow the array";
    EXPECT_EQ(Rows("WqLeaseSisan", {"DataCounter", "SisanCode"}), rows);
}

// Three of the four payments fall in 2023 (May, August, November): the next year opens
// with three made and one of 100,000 (tax 10,000) outstanding, and nothing entered for
// this year's months or transfers.
TEST_F(CWQLeaseSisanCopyTest, ClosingValuesOpenTheNextYearAndInputsAreCleared) {
    LEASESISAN& l = AddLease("0001");
    l.Getuji[7].InputKubun = 1;
    l.Getuji[7].ShiharaiLease = 100000;
    l.Getuji[7].ShouhizeiShiharaiLease = 10000;
    l.Getuji[7].GanponSoutougaku = 90000;
    l.Getuji[7].ShouhizeiSaimu = 10000;
    l.IdouJissiFlag = 1;
    l.IdouMaeHonsitenCode = "0001";
    l.Idou.Edit(8).IdouInputFlag = 1;
    l.Idou.Edit(8).IdouNengappi = Ymd(20230901);
    l.Idou.Edit(8).IdouHonsitenCode = "0002";
    l.IdouTukiKeijyou = 1;
    data_.GetLeaseSisan()->RemakeMapTable();
    Carry();

    const LEASESISAN& c = *data_.GetLeaseSisan()->GetDataFromCode("000100");
    EXPECT_EQ(c.KisyuShiharaiKaisuu, 3);
    EXPECT_EQ(c.KisyuShiharaiLeaseZandaka, 100000);
    EXPECT_EQ(c.ShouhizeiKisyuShiharaiLeaseZandaka, 10000);
    EXPECT_EQ(c.KisyuGanponSoutougaku, c.KimatuGanponSoutougaku);
    EXPECT_EQ(c.KisyuShouhizeiSaimu, c.KimatuShouhizeiSaimu);
    for (const LEASEGETUJI& m : c.Getuji) {
        EXPECT_EQ(m.InputKubun, 0);
        EXPECT_EQ(m.ShiharaiLease, 0);
        EXPECT_EQ(m.GanponSoutougaku, 0);
        EXPECT_EQ(m.ShouhizeiSaimu, 0);
    }
    EXPECT_EQ(c.IdouJissiFlag, 0);
    EXPECT_EQ(c.IdouMaeHonsitenCode, "");
    EXPECT_EQ(c.Idou[8].IdouInputFlag, 0);
    EXPECT_EQ(c.Idou[8].IdouHonsitenCode, "");
    EXPECT_EQ(c.IdouTukiKeijyou, 0);
    EXPECT_EQ(Rows("WqLeaseSisan", {"KisyuShiharaiKaisuu", "KisyuShiharaiLeaseZandaka", "InputKubun8",
                                    "ShiharaiLease8", "IdouJissiFlag", "IdouInputFlag9", "IdouTukiKeijyou"}),
              (std::vector<std::vector<std::string>>{{"3", "100000.0", "0", "0.0", "0", "0", "0"}}));
}

// The fixed assets are carried first: a lease whose fixed asset has just left them must
// not point at the freed record.
TEST_F(CWQLeaseSisanCopyTest, ALeaseWhoseFixedAssetLeftNoLongerPointsAtIt) {
    LEASESISAN& l = AddLease("0001");
    l.LeaseSisanKubun = 1;
    data_.GetSisan()->Insert("000100", "");
    l.SisanRecord = data_.GetSisan()->GetDataFromCode("000100");
    data_.GetLeaseSisan()->RemakeMapTable();
    ASSERT_EQ(data_.GetSisan()->Delete("000100"), 1);
    Carry();
    EXPECT_EQ(data_.GetLeaseSisan()->GetDataFromCode("000100")->SisanRecord, nullptr);
}

// A carry that cannot recalculate the closing year stops before any lease is dropped or
// carried, and the rows stay as they were.
TEST_F(CWQLeaseSisanCopyTest, ACarryThatCannotRecalculateChangesNothing) {
    struct Case {
        const char* what;
        int32_t to;
        bool linked;
        const char* message;
    };
    const Case cases[] = {
        {"the year ends before it begins", 20221231, true, "翌期繰越の対象期間が正しくありません。"},
        {"no settings to recalculate by", 20231231, false,
         "関与先情報が読み込まれていないため、リース資産を翌期へ繰り越せません。"},
    };
    AddRow("WqLeaseSisan", {{"SisanNaibuCode", "000000000001"}, {"SisanCode", "0009"}});
    AddLease("0001", 20230601);
    AddLease("0002");
    data_.GetLeaseSisan()->RemakeMapTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CWQLeaseSisan& t = *data_.GetLeaseSisan();
        t.SetData(c.linked ? &data_ : nullptr);
        db_->StartTransaction();
        const CWQException e = CaughtWQ([&] { t.CopyData(nullptr, Ymd(20230101), Ymd(c.to), Ymd(20240101)); });
        db_->Rollback();
        t.SetData(&data_);
        EXPECT_EQ(e.GetMessage(), c.message);
        EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).function, "CopyData()");
        EXPECT_EQ(Keys(), (std::vector<std::string>{"000100", "000200"}));
        EXPECT_EQ(t.GetDataFromCode("000100")->KaiyakuNengappi.ymd, 0) << "not recalculated";
        EXPECT_EQ(Rows("WqLeaseSisan", {"SisanCode"}), (std::vector<std::vector<std::string>>{{"0009"}}));
    }
}

}  // namespace
}  // namespace wq
