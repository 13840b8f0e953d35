// The order of the asset lines: by code or date, grouped by type first, ties by code,
// texts in CP932 byte order, lump-sum rows left behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/CWQOutPutBaseB30.h"
#include "export/testing/ExportFixture.h"

namespace wq {
namespace {

using testing::ExportFixture;
using testing::KeptFiguresBuilder;

// Runs whole builds over five assets that are loaded in an order none of the sorted cases returns,
// changes the grouping and order settings between builds, and compares the codes line by line. The
// comparison function is then called directly with a mode it does not know. The settings live in
// the fixture's data, so they must be set before the build or sort that should see them.
class SortTest : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        Business().BepSyuukeiUmu1 = 0;
        // Only the value 1 lets the small-amount summary add its lines, which would show up as
        // further "*" entries.
        Business().BepPRShougakuKubun = 0;
        SISANSYURUI* t1 = Type("01", "建物");
        SISANSYURUI* t2 = Type("02", "車両運搬具");
        // "Ａ" is 82 60 in CP932 and "あ" 82 A0, but in UTF-8 "あ" comes first.
        PlainAsset("B01", t2, 20150401);
        PlainAsset("A02", t1, 20160101);
        PlainAsset("A01", t2, 20160101);
        PlainAsset("Ａ1", t1, 20140101);
        PlainAsset("あ1", t1, 20170101);
        PlainIkkatu();
        IkkatuSonota(1);
    }

    // The codes of the lines in their order, "*" for a lump-sum row.
    std::vector<std::string> Order() {
        KeptFiguresBuilder builder;
        builder.SetData(&data);
        builder.MakeData();
        std::vector<std::string> codes;
        for (int32_t i = 0; i < builder.GetLineCount(); ++i) {
            const PRLINE* line = builder.GetLineDataPtr(i);
            codes.push_back(line->GyouKubun == GYOU_SISAN ? line->SisanData->SisanCode : "*");
        }
        return codes;
    }
};

TEST_F(SortTest, OrdersByTheChosenKeyWithTiesByCode) {
    struct Case {
        int32_t grouping;
        int32_t order;
        int32_t descending;
        std::vector<std::string> expected;
    };
    // Grouping 0 with order 3 and grouping 1 with order 0 pick no sort mode, so DataSort returns 0
    // and the lines stay as collected. Descending turns round the dates alone: A01 and A02 share
    // 20160101 and stay in code order, and type 01 still comes before 02.
    const Case cases[] = {
        {0, 1, 0, {"A01", "A02", "B01", "Ａ1", "あ1", "*"}},
        {0, 2, 0, {"Ａ1", "B01", "A01", "A02", "あ1", "*"}},
        {0, 2, 1, {"あ1", "A01", "A02", "B01", "Ａ1", "*"}},
        {0, 3, 0, {"B01", "A02", "A01", "Ａ1", "あ1", "*"}},
        {1, 1, 0, {"A02", "Ａ1", "あ1", "A01", "B01", "*"}},
        {1, 2, 0, {"Ａ1", "A02", "あ1", "B01", "A01", "*"}},
        {1, 2, 1, {"あ1", "A02", "Ａ1", "A01", "B01", "*"}},
        {1, 0, 0, {"B01", "A02", "A01", "Ａ1", "あ1", "*"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "grouping " << c.grouping << " order " << c.order << " descending "
                                          << c.descending);
        Business().BepSyuukeiKubun1 = c.grouping;
        Business().BepSyuturyokujyun = c.order;
        Business().BepSyutuYmdSort = c.descending;
        EXPECT_EQ(Order(), c.expected);
    }
}

class SortProbe : public KeptFiguresBuilder {
public:
    using CWQOutPutBaseB30::_SortCompara;
};

TEST_F(SortTest, RefusesAnUnknownGroupingOrSortMode) {
    SortProbe builder;
    builder.SetData(&data);
    builder.MakeData();
    try {
        builder._SortCompara(0, 1, 5, 0);
        FAIL() << "no CWQException";
    } catch (CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "[SISAN_SORT_KUBUN]の内容が不正です。");
        EXPECT_EQ(e.GetTrace(0).function, "_SortCompara()");
    }
    // Set after the build, since MakeData itself stops at an unknown grouping in
    // _fnGetStatusDataCut() and the check in DataSort would not be reached.
    Business().BepSyuukeiKubun1 = 3;
    try {
        builder.DataSort();
        FAIL() << "no CWQException";
    } catch (CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "集計条件の設定が不正です。");
    }
}

}  // namespace
}  // namespace wq
