// The common shape of the asset tables: keys, the end of a read, the sort frame and the
// refusal of maintenance operations.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"

#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
namespace wq {
namespace {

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

TEST(SisanKeyTest, CodeThenSplitCodeOrZeros) {
    const struct {
        const char* code;
        const char* bunkatu;
        int32_t bukatsuLength;
        const char* key;
    } cases[] = {
        {"000123", "", 2, "00012300"},  {"000123", "01", 2, "00012301"}, {"000123", "1", 2, "0001231"},
        {"1234  ", "", 4, "12340000"},  {"1234", "01  ", 4, "123401"},   {"1234", "", 9, "12340000"},
        {"1234", "", -1, "1234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(CWQSisanCodeData::MakeSisanKey(c.code, c.bunkatu, c.bukatsuLength), c.key);
    }
}

class AssetTableTest : public ::testing::Test {
protected:
    // The settings object reads the registry store; each test gets an empty one.
    testing::ScopedRegistryHome home;
    void SetUp() override {
        data.CreateClass();
        data.GetKanyosaki()->GetData()->BukatsuLength = 2;
        types.push_back(std::make_unique<SISANSYURUI>());
        types.back()->Code = "02";
        types.push_back(std::make_unique<SISANSYURUI>());
        types.back()->Code = "01";
    }

    // Appends a fixed asset as a reader would: key from code and split code.
    SISAN* AddSisan(const std::string& code, const std::string& bunkatu, int32_t syutoku = 0, int32_t kyouyou = 0,
                    SISANSYURUI* type = nullptr) {
        CWQSisan& t = *data.GetSisan();
        auto b = t.NewBlock();
        b->DataRecord.SisanCode = TrimRightBlanks(code);
        b->DataRecord.SisanBukatuCode = TrimRightBlanks(bunkatu);
        b->Code = t.MakeSisanKey(code, bunkatu);
        b->DataRecord.SyutokuNengappi.ymd = syutoku;
        b->DataRecord.KyouyouNengappi.ymd = kyouyou;
        b->DataRecord.SisanSyuruiRecord = type;
        return &t.AddBlock(std::move(b))->DataRecord;
    }

    std::vector<std::string> Keys(const CWQCodeData& t) {
        std::vector<std::string> keys;
        for (int32_t i = 0; i < t.GetDataCount(); ++i) keys.push_back(t.GetDataPtrFromIndex(i)->Code);
        return keys;
    }

    CWQData data;
    std::vector<std::unique_ptr<SISANSYURUI>> types;
};

TEST_F(AssetTableTest, EndOfReadTakesTheFirstRowsCodeLengthThenSortsAndMaps) {
    CWQSisan& t = *data.GetSisan();
    t.SetCodeLength(4);
    t._fnEndRead();
    EXPECT_EQ(t.GetCodeLength(), 4) << "an empty table keeps what the loader set";

    AddSisan("12345678", "");
    SISAN* first = AddSisan("000123", "");
    SISAN* second = AddSisan("000123", "  ");
    t._fnEndRead();
    EXPECT_EQ(t.GetCodeLength(), 8);
    EXPECT_EQ(Keys(t), (std::vector<std::string>{"00012300", "00012300", "1234567800"}));
    EXPECT_EQ(t.GetDataFromIndex(0), first);
    EXPECT_EQ(t.GetDataFromIndex(1), second);
    EXPECT_EQ(t.GetDataFromCode("00012300"), second);
}

TEST_F(AssetTableTest, CodeLengthAfterReadIsNotHeldToTheLimits) {
    CWQSisan& t = *data.GetSisan();
    AddSisan("12", "");
    t._fnEndRead();
    EXPECT_EQ(t.GetCodeLength(), 2);
}

TEST_F(AssetTableTest, FixedAssetOrders) {
    CWQSisan& t = *data.GetSisan();
    AddSisan("0003", "", 20200401, 20200501, types[0].get());
    AddSisan("0002", "", 20210401, 20200401, types[1].get());
    AddSisan("0001", "", 20200401, 20200601, types[0].get());
    t.SetData(&data);
    const struct {
        int32_t kind, grouping;
        std::vector<std::string> keys;
    } cases[] = {
        {1, 0, {"000100", "000200", "000300"}},
        {2, 0, {"000200", "000100", "000300"}},
        {3, 0, {"000100", "000300", "000200"}},
        {1, 1, {"000200", "000100", "000300"}},
        {2, 1, {"000200", "000100", "000300"}},
        {3, 1, {"000200", "000100", "000300"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << "," << c.grouping);
        t.DataSort(c.kind, c.grouping);
        EXPECT_EQ(Keys(t), c.keys);
    }
    t.DataSort(2, 0);
    t.DataSort(1, 2);
    EXPECT_EQ(Keys(t), (std::vector<std::string>{"000200", "000100", "000300"})) << "grouping 2 changes nothing";
    EXPECT_EQ(Caught([&] { t.DataSort(4, 0); }).GetMessage(), "[NARABIJYUN]の内容が不正です。");
    EXPECT_EQ(Caught([&] { t.SortByKind(7); }).GetMessage(), "[SISAN_SORT_KUBUN]の内容が不正です。");
}

TEST_F(AssetTableTest, LeaseAndSmallAmountOrders) {
    CWQLeaseSisan& lease = *data.GetLeaseSisan();
    for (auto [code, start, pay] : {std::tuple{"0001", 20200101, 20200301}, std::tuple{"0002", 20210101, 20200201}}) {
        auto b = lease.NewBlock();
        b->Code = code;
        b->DataRecord.KeiyakuKaisibi.ymd = start;
        b->DataRecord.ShiharaiKaisibi.ymd = pay;
        lease.AddBlock(std::move(b));
    }
    lease.DataSort(5, 0);
    EXPECT_EQ(Keys(lease), (std::vector<std::string>{"0002", "0001"}));
    lease.DataSort(6, 0);
    EXPECT_EQ(Keys(lease), (std::vector<std::string>{"0001", "0002"}));
    EXPECT_EQ(Caught([&] { lease.DataSort(2, 0); }).GetMessage(), "[NARABIJYUN]の内容が不正です。");
    EXPECT_EQ(Caught([&] { lease.SortByKind(0); }).GetMessage(), "[LEASESISAN_SORT_KUBUN]の内容が不正です。");

    CWQShougakuSisan& small = *data.GetShougakuSisan();
    for (auto [code, syutoku] : {std::tuple{"0001", 20200101}, std::tuple{"0002", 20210101}}) {
        auto b = small.NewBlock();
        b->Code = code;
        b->DataRecord.SyutokuNengappi.ymd = syutoku;
        small.AddBlock(std::move(b));
    }
    small.DataSort(2, 7);
    EXPECT_EQ(Keys(small), (std::vector<std::string>{"0002", "0001"}));
    small.DataSort(1, 1);
    EXPECT_EQ(Keys(small), (std::vector<std::string>{"0001", "0002"}));
    // Small-amount assets are never grouped by asset type.
    EXPECT_EQ(Caught([&] { small.SortByKind(3); }).GetMessage(), "[SISAN_SORT_KUBUN]の内容が不正です。");
    EXPECT_EQ(Caught([&] { small.DataSort(4, 0); }).GetMessage(), "[NARABIJYUN]の内容が不正です。");
}

TEST_F(AssetTableTest, MaintenanceOperationsRefuseInsteadOfPretending) {
    CWQSisan& t = *data.GetSisan();
    AddSisan("0001", "");
    t._fnEndRead();
    const struct {
        const char* label;
        std::function<void()> call;
    } cases[] = {
        {"Insert()", [&] { t.Insert("0002", ""); }},
        {"Update()", [&] { t.Update("000100", "000200", ""); }},
        {"Delete()", [&] { t.Delete("000100"); }},
        {"Write()", [&] { t.Write(nullptr); }},
        {"CopyData()", [&] { t.CopyData(nullptr, YMDDATA{}, YMDDATA{}); }},
        {"ChangeCDLength()", [&] { t.ChangeCDLength(4, 6, 0, 0); }},
        {"ChangeBunkatuCDLength()", [&] { t.ChangeBunkatuCDLength(2, 4, 0); }},
        {"AddBunkatuCDLengthRight()", [&] { t.AddBunkatuCDLengthRight(2, 4); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CWQException e = Caught(c.call);
        EXPECT_NE(e.GetMessage().find("not available"), std::string::npos) << e.GetMessage();
        EXPECT_EQ(e.GetTrace(0).className, "CWQSisan");
        EXPECT_EQ(e.GetTrace(0).function, c.label);
    }
    EXPECT_EQ(t.GetDataCount(), 1);
    EXPECT_EQ(t.GetDataPtrFromIndex(0)->Code, "000100");
}

}  // namespace
}  // namespace wq
