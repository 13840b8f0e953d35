// The small-amount asset forms 1606H18 and 1607H19: which items each admits, the cost sum,
// the printed columns worked by hand, the order by type and code, the blank rows that
// complete the last page of 15, and the current form's recalculation of the leases.
#include "forms/CWQBeppyouShougaku.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "text/WqFormat.h"
#include "forms/CWQBeppyou1606H18.h"
#include "forms/CWQBeppyou1607H19.h"
#include "forms/testing/BeppyouTestData.h"
#include "model/LEASESISAN.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQShougakuSisan.h"

namespace wq {
namespace {

class CWQBeppyouShougakuTest : public testing::BeppyouTest {
protected:
    // An item acquired and put into service on the given days, written off in full.
    SHOUGAKUSISAN Item(const std::string& code, int32_t syutoku, int32_t kyouyou, double cost,
                       SISANSYURUI* syurui = nullptr) {
        SHOUGAKUSISAN s;
        s.SisanCode = code;
        s.SisanBukatuCode = "000";
        s.SisanSyuruiRecord = syurui;
        s.SyutokuNengappi = Date(syutoku);
        s.KyouyouNengappi = Date(kyouyou);
        s.Syutokukakaku = cost;
        s.ToukiShoukyakugaku = cost;
        return s;
    }

    SHOUGAKUSISAN* AddItem(const SHOUGAKUSISAN& s) {
        auto block = data.GetShougakuSisan()->NewBlock();
        block->DataRecord = s;
        return &data.GetShougakuSisan()->AddBlock(std::move(block))->DataRecord;
    }

    static std::vector<const SHOUGAKULINE*> Rows(const CWQBeppyou& builder) {
        std::vector<const SHOUGAKULINE*> rows;
        for (const BEPPYOULINE* line : *builder.GetDataArray(0)) rows.push_back(static_cast<const SHOUGAKULINE*>(line));
        return rows;
    }

    // The listed items' codes in order; blank rows are left out.
    static std::string Codes(const CWQBeppyou& builder) {
        std::string text;
        for (const SHOUGAKULINE* row : Rows(builder)) {
            if (row->LineKubun != 1) continue;
            if (!text.empty()) text += " ";
            text += row->MotoData.SisanCode;
        }
        return text;
    }

    static int32_t Count(const CWQBeppyou& builder, int32_t lineKubun) {
        int32_t n = 0;
        for (const SHOUGAKULINE* row : Rows(builder)) n += row->LineKubun == lineKubun ? 1 : 0;
        return n;
    }

    // These forms' settings are an output case only.
    void Form(BEPPYOU_KUBUN form, int32_t outputCase) {
        BEPINFO& record = *data.GetHoujinzei()->GetBepInfo(form)->GetDataPtr();
        record.OutputCase = outputCase;
        record.YuukouFlag = 1;
    }

    CWQBeppyou1607H19& Current() { return *data.GetBeppyou1607H19(); }
    CWQBeppyou1606H18& Oldest() { return *data.GetBeppyou1606H18(); }
};

TEST_F(CWQBeppyouShougakuTest, EachFormAdmitsTheItemsOfItsOwnDatesAndSumsTheirCost) {
    // Fiscal year 2023-04-01 to 2024-03-31, forms calculated on 2024-03-31. Each item's
    // cost is its own power of two, so the sum names the admitted ones.
    struct Case {
        const char* code;
        int32_t syutoku;
        int32_t kyouyou;
        double touki;
        double cost;
        bool current;
        bool oldest;
    };
    const Case cases[] = {
        {"A", 20230601, 20230601, 1, 1, true, true},             // both dates in the year
        {"B", 20230401, 20230401, 1, 2, true, true},             // both on the year's first day
        {"C", 20240331, 20240331, 1, 4, true, true},             // both on the calculation date
        {"D", 20240301, 20240401, 1, 8, false, true},            // in service after the calculation date
        {"E", 20230501, 20230331, 1, 16, false, true},           // in service before the year
        {"F", 20230601, 20230601, 0, 32, false, true},           // no depreciation this period
        {"G", 20240401, 20240301, 1, 64, false, false},          // acquired after the calculation date
        {"H", 20060331, 20230601, 1, 128, false, false},         // acquired before the small-amount rule
        {"I", 20060401, 20230601, 1, 256, true, false},          // acquired on its first day, long ago
        {"J", 20230331, 20230401, 1, 512, true, false},          // acquired the day before the year
        {"K", 20230601, 20230601, 1, 0, false, false},           // admitted, but no cost to list
    };
    for (const Case& c : cases) {
        SHOUGAKUSISAN s = Item(c.code, c.syutoku, c.kyouyou, c.cost);
        s.ToukiShoukyakugaku = c.touki;
        AddItem(s);
    }
    Form(BK_1607H19, 2);
    Form(BK_1606H18, 2);
    Current().ReCalcData();
    Oldest().ReCalcData();
    // Current: A B C I J = 1 + 2 + 4 + 256 + 512 = 775; K passes but costs 0.
    EXPECT_EQ(Codes(Current()), "A B C I J");
    EXPECT_EQ(Current().GetSyutokukakakuGoukei(), 775);
    // Oldest: acquired in the year by the calculation date: A B C D E F = 63 (K adds 0).
    EXPECT_EQ(Codes(Oldest()), "A B C D E F");
    EXPECT_EQ(Oldest().GetSyutokukakakuGoukei(), 63);

    // The sum is the last build's, not added onto the one before.
    Current().ReCalcData();
    EXPECT_EQ(Current().GetSyutokukakakuGoukei(), 775);
}

TEST_F(CWQBeppyouShougakuTest, BlankRowsCompleteTheLastPageOfFifteen) {
    // Details (case 2) pad to a multiple of 15, an empty form to one page; the totals
    // table (case 1) has no blank rows, and a part page still counts as a page.
    struct Case {
        int32_t outputCase;
        int32_t items;
        int32_t blanks;
        int32_t pages;
    };
    const Case cases[] = {
        {2, 0, 15, 1}, {2, 1, 14, 1}, {2, 15, 0, 1}, {2, 16, 14, 2}, {2, 30, 0, 2},
        {1, 0, 0, 0},  {1, 16, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case " << c.outputCase << ", " << c.items << " items");
        data.GetShougakuSisan()->ClearData();
        for (int32_t i = 0; i < c.items; ++i) AddItem(Item(Format("S%02d", i + 1), 20230601, 20230601, 100000));
        Form(BK_1607H19, c.outputCase);
        Current().ReCalcData();
        EXPECT_EQ(Count(Current(), 1), c.items);
        EXPECT_EQ(Count(Current(), 4), c.blanks);
        EXPECT_EQ(Current().GetDataArray(0)->size(), static_cast<size_t>(c.items + c.blanks));
        EXPECT_EQ(Current().GetTotalPage(), c.pages);
        // Blank rows come last and are all zero.
        const std::vector<const SHOUGAKULINE*> rows = Rows(Current());
        for (size_t i = static_cast<size_t>(c.items); i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->MotoRecord, nullptr);
            EXPECT_EQ(rows[i]->Syutokukakaku, 0);
            EXPECT_EQ(rows[i]->SyuruiName[1], "");
        }
    }
}

TEST_F(CWQBeppyouShougakuTest, TheColumnsOfAnItem) {
    // Cost 250,000: no deduction, 250,000 after it. The structure and the 19-byte detail
    // keep their first 16 bytes on line 2.
    SHOUGAKUSISAN s = Item("P1", 20230510, 20230601, 250000, &kikai);
    s.Kouzou = "金属製";
    s.Saimoku = "パーソナルコンピュ1";  // 9 double-byte characters and one byte: 19 bytes
    SHOUGAKUSISAN* record = AddItem(s);
    Form(BK_1607H19, 2);
    Current().ReCalcData();
    const SHOUGAKULINE& row = *Rows(Current())[0];
    EXPECT_EQ(row.LineKubun, 1);
    EXPECT_EQ(row.MotoRecord, record);
    EXPECT_EQ(row.SyuruiName, (std::array<std::string, 3>{"", "機械装置", ""}));
    EXPECT_EQ(row.Kouzou, (std::array<std::string, 3>{"", "金属製", ""}));
    EXPECT_EQ(row.Saimoku, (std::array<std::string, 3>{"", "パーソナルコンピ", ""}));
    // The current form prints the service date.
    EXPECT_EQ(row.Hiduke, "令 5・ 6・ 1");
    EXPECT_EQ(row.Syutokukakaku, 250000);
    EXPECT_EQ(row.Koujyogaku, 0);
    EXPECT_EQ(row.KoujyogoSyutokukakaku, 250000);

    // The oldest form prints the acquisition date.
    Form(BK_1606H18, 2);
    Oldest().ReCalcData();
    EXPECT_EQ(Rows(Oldest())[0]->Hiduke, "令 5・ 5・10");
}

TEST_F(CWQBeppyouShougakuTest, ATypeNameOverSixteenBytesTakesTwoLines) {
    struct Case {
        const char* name;
        const char* line1;
        const char* line2;
    };
    const Case cases[] = {
        {"建物", "", "建物"},
        // 8 double-byte characters: exactly 16 bytes stand on line 2 alone.
        {"器具及び備品工具", "", "器具及び備品工具"},
        // 17 bytes: 16 on line 1, the rest on line 2.
        {"器具及び備品工具A", "器具及び備品工具", "A"},
        // 17 bytes whose bytes 16 and 17 are one character: 15 bytes stay on line 1.
        {"A器具及び備品工具", "A器具及び備品工", "具"},
        // 40 bytes: line 2 keeps 16 of the 24 left over.
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd", "ABCDEFGHIJKLMNOP", "QRSTUVWXYZ012345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data.GetShougakuSisan()->ClearData();
        SISANSYURUI syurui;
        syurui.Code = "03";
        syurui.Name = c.name;
        AddItem(Item("T1", 20230601, 20230601, 100000, &syurui));
        Form(BK_1607H19, 2);
        Current().ReCalcData();
        EXPECT_EQ(Rows(Current())[0]->SyuruiName, (std::array<std::string, 3>{c.line1, c.line2, ""}));
    }

    // Without a type the type lines stay empty.
    data.GetShougakuSisan()->ClearData();
    AddItem(Item("T2", 20230601, 20230601, 100000));
    Current().ReCalcData();
    EXPECT_EQ(Rows(Current())[0]->SyuruiName, (std::array<std::string, 3>{"", "", ""}));
}

TEST_F(CWQBeppyouShougakuTest, EachDateShowsItsOwnEra) {
    // Fiscal year 2019-04-01 to 2020-03-31, across the change of era on 2019-05-01:
    // acquired 2019-04-10 (平成31), in service 2019-05-10 (令和1). A service date without
    // a day prints era, year and month.
    Year(20190401, 20200331);
    AddItem(Item("E1", 20190410, 20190510, 100000));
    SHOUGAKUSISAN noDay = Item("E2", 20190601, 20190701, 100000);
    noDay.KyouyouNengappi.day = 0;
    noDay.KyouyouNengappi.ymd = 20190700;
    AddItem(noDay);
    Form(BK_1607H19, 2);
    Form(BK_1606H18, 2);
    Current().ReCalcData();
    Oldest().ReCalcData();
    EXPECT_EQ(Rows(Current())[0]->Hiduke, "令 1・ 5・10");
    EXPECT_EQ(Rows(Current())[1]->Hiduke, "令 1・ 7");
    EXPECT_EQ(Rows(Oldest())[0]->Hiduke, "平31・ 4・10");
    // The oldest form once printed every date as 平成; a 令和 date keeps its era.
    EXPECT_EQ(Rows(Oldest())[1]->Hiduke, "令 1・ 6・ 1");
}

TEST_F(CWQBeppyouShougakuTest, RowsByTypeCodeThenAssetCodeWithUntypedItemsUnderAt) {
    // Type codes "01", "02" and "A1"; type codes are three characters long, so items
    // without a type sort under "@@@": after the digits, before the letters. Two items
    // of one key keep their table order.
    Business().SisanSyuruiLength = 3;
    SISANSYURUI letter;
    letter.Code = "A1";
    letter.Name = "器具";
    AddItem(Item("X3", 20230601, 20230601, 1, &letter));
    AddItem(Item("X2", 20230601, 20230601, 2));
    AddItem(Item("X9", 20230601, 20230601, 3, &kikai));
    AddItem(Item("X1", 20230601, 20230601, 4));
    AddItem(Item("X5", 20230601, 20230601, 5, &tatemono));
    AddItem(Item("X5", 20230601, 20230601, 6, &tatemono));
    AddItem(Item("X4", 20230601, 20230601, 7, &tatemono));
    Form(BK_1607H19, 2);
    Current().ReCalcData();
    EXPECT_EQ(Codes(Current()), "X4 X5 X5 X9 X1 X2 X3");
    const std::vector<const SHOUGAKULINE*> rows = Rows(Current());
    EXPECT_EQ(rows[1]->Syutokukakaku, 5);
    EXPECT_EQ(rows[2]->Syutokukakaku, 6);
}

TEST_F(CWQBeppyouShougakuTest, OnlyTheCurrentFormBringsTheLeasesToThisYear) {
    // A capitalised lease of three yearly payments of 100,000 in arrears at 10% a year,
    // each step rounded half up: 90,909 + 82,645 + 75,132 = 248,686. The stored present
    // value 7 is what an earlier year left. The small-amount items are only read.
    LEASESISAN lease;
    lease.SisanCode = "L001";
    lease.LeaseSisanKubun = 1;
    lease.ShiharaiKankaku = 6;
    lease.ShiharaiKaisuu = 3;
    lease.ShiharaiKubun = 2;
    lease.ShiharaiLease = 100000;
    lease.Waribikiritu = 100000;
    lease.LeaseHasuu1Genzaikati = 0;
    lease.LeaseHasuu2Genzaikati = 3;
    lease.KeiyakuKaisibi = Date(20230401);
    lease.KeiyakuSyuuryoubi = Date(20260331);
    lease.ShiharaiKaisibi = Date(20240331);
    lease.Genzaikati = 7;
    auto block = data.GetLeaseSisan()->NewBlock();
    block->DataRecord = lease;
    LEASESISAN* record = &data.GetLeaseSisan()->AddBlock(std::move(block))->DataRecord;
    SHOUGAKUSISAN* item = AddItem(Item("S1", 20230601, 20230601, 120000));

    Form(BK_1606H18, 2);
    Oldest().ReCalcData();
    EXPECT_EQ(record->Genzaikati, 7);

    Form(BK_1607H19, 2);
    Current().ReCalcData();
    EXPECT_EQ(record->Genzaikati, 248686);
    EXPECT_EQ(item->Syutokukakaku, 120000);
    EXPECT_EQ(item->ToukiShoukyakugaku, 120000);
}

TEST_F(CWQBeppyouShougakuTest, ABadIndexAndAMissingCalendarAreReported) {
    AddItem(Item("S1", 20230601, 20230601, 100000));
    Form(BK_1607H19, 2);
    Current().ReCalcData();
    EXPECT_THROW(Current().DeleteItem(15, 0), std::out_of_range);

    // A form that cannot print its dates fails, naming the step.
    CWQBeppyou1607H19 builder;
    struct NoCalendar : IFormContext {
        CWQData& data;
        explicit NoCalendar(CWQData& d) : data(d) {}
        CWQKanyosaki* GetKanyosaki() const override { return data.GetKanyosaki(); }
        CWQHoujinzei* GetHoujinzei() const override { return data.GetHoujinzei(); }
        CWQSisan* GetSisan() const override { return data.GetSisan(); }
        CWQLeaseSisan* GetLeaseSisan() const override { return data.GetLeaseSisan(); }
        CWQShougakuSisan* GetShougakuSisan() const override { return data.GetShougakuSisan(); }
        CWQIkkatuGoukei* GetIkkatuGoukei() const override { return data.GetIkkatuGoukei(); }
        CWQYMDCalc* GetYMDCalc() const override { return nullptr; }
        ICalcContext* GetCalcContext() override { return data.GetCalcContext(); }
    } context(data);
    builder.SetData(&context);
    try {
        builder.ReCalcData();
        ADD_FAILURE() << "no CWQException";
    } catch (const CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "LPYMDCALC NULL POINTER ERROR");
        ASSERT_GE(e.GetTraceCount(), 1);
        EXPECT_EQ(e.GetTrace(0).className, "CWQBeppyou1607H19");
        EXPECT_EQ(e.GetTrace(0).function, "AddMeisaihyou()");
    }
}

}  // namespace
}  // namespace wq
