// The lump-sum detail table: the order of its lines and the end of a read.
#include "records/CWQIkkatuMeisai.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wq {
namespace {

// Pins two behaviours of the lump-sum detail table. Lines are added through NewBlock and AddBlock
// in a scrambled order, so each expected sequence must come from DataSort itself. The end of a
// read derives the code length from the lines already held, or throws when that length is out of
// range.
TEST(CWQIkkatuMeisaiTest, DateOrdersPutTheLatestFirstAndCodesAscending) {
    CWQIkkatuMeisai t;
    const struct {
        const char* code;
        int32_t syutoku, kyouyou;
    } lines[] = {{"0003", 20220101, 20220301}, {"0001", 20230101, 20220201}, {"0002", 20220101, 20220401}};
    for (const auto& l : lines) {
        auto b = t.NewBlock();
        b->Code = l.code;
        b->DataRecord.SyutokuNengappi.ymd = l.syutoku;
        b->DataRecord.KyouyouNengappi.ymd = l.kyouyou;
        t.AddBlock(std::move(b));
    }
    auto codes = [&t] {
        std::vector<std::string> c;
        for (int32_t i = 0; i < t.GetDataCount(); ++i) c.push_back(t.GetDataPtrFromIndex(i)->Code);
        return c;
    };
    t.DataSort(2);
    EXPECT_EQ(codes(), (std::vector<std::string>{"0001", "0002", "0003"}));
    t.DataSort(3);
    // The three Kyouyou dates all differ, so codes play no part: 20220401, 20220301, 20220201
    // gives 0002, 0003, 0001.
    EXPECT_EQ(codes(), (std::vector<std::string>{"0002", "0003", "0001"}));
    t.DataSort(1);
    EXPECT_EQ(codes(), (std::vector<std::string>{"0001", "0002", "0003"}));
    t.DataSort(3);
    // An unknown kind keeps the current order; sorting by 3 first makes a fallback to code order
    // visible.
    t.DataSort(9);
    EXPECT_EQ(codes(), (std::vector<std::string>{"0002", "0003", "0001"}));
}

TEST(CWQIkkatuMeisaiTest, EndOfReadTakesTheLastLinesCodeLengthWithinTheLimits) {
    CWQIkkatuMeisai t;
    for (const char* code : {"000001", "0002"}) {
        auto b = t.NewBlock();
        b->Code = code;
        t.AddBlock(std::move(b));
    }
    t._fnEndRead();
    EXPECT_EQ(t.GetCodeLength(), 4);
    EXPECT_EQ(t.GetDataPtrFromIndex(0)->Code, "000001") << "lines keep the database's order";
    EXPECT_EQ(t.IsExist("0002"), 1);

    auto b = t.NewBlock();
    b->Code = "123";
    t.AddBlock(std::move(b));
    try {
        t._fnEndRead();
        FAIL() << "no exception";
    } catch (CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "コードの桁数3は、4から12の範囲外です。\nテーブル[WqIkkatuMeisai]");
    }
    // The refused length 3 does not replace the 4 taken earlier.
    EXPECT_EQ(t.GetCodeLength(), 4);
}

}  // namespace
}  // namespace wq
