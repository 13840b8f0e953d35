// The asset-type item conversions: texts to codes by key order, codes to padded texts,
// unknown values with and without the strict flag, and modes.
#include "data/CWQSisanSyuruiChangeItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "text/Cp932.h"

namespace wq {
namespace {

// Checks the conversions in both directions, calling them through member pointers held in tables
// of cases so that one loop serves all five attributes. Texts go to codes in mode 0, codes to
// texts in mode 1 or 2, and the strict flag decides whether most unknown values give 99 or "不正" or
// else throw. Caught hands the exception back by value, so that a test can compare its message,
// code and trace. A call that throws nothing is recorded as a failure, and the default exception
// returned then keeps the test running.
CWQException Caught(const std::function<void()>& f) {
    try {
        f();
    } catch (CWQException& e) {
        return e;
    }
    ADD_FAILURE() << "no CWQException";
    return CWQException();
}

using TextToCode = int32_t (CWQSisanSyuruiChangeItem::*)(const std::string&, int32_t, int32_t);
using CodeToText = std::string (CWQSisanSyuruiChangeItem::*)(int32_t, int32_t, int32_t);

// The order in which keys are tried matters where one text holds another's key. "非償却資産" contains
// "償却資産" and still has to give 2, and "リース期間定額法" contains "定額法" and still has to give 5, not 2.
TEST(CWQSisanSyuruiChangeItemTest, TextsConvertToCodesByTheFirstKeyTheyHold) {
    struct Case {
        // The text and code forms share one name, so the address of a method is ambiguous by
        // itself. The type of this field is what picks the overload that takes a text.
        TextToCode f;
        const char* text;
        int32_t strict;
        int32_t code;
    };
    // The kind of depreciable asset goes by the leading digit alone: "2(機械及び装置)" gives 2, while
    // the same name without a digit, or an empty text, gives 0 even when strict. "7" has a digit
    // past the last kind, so it gives 99 when not strict.
    const Case cases[] = {
        {&CWQSisanSyuruiChangeItem::ChangeShoukyakuHouhou, "定額法", 1, 2},
        {&CWQSisanSyuruiChangeItem::ChangeShoukyakuHouhou, "リース期間定額法", 1, 5},
        {&CWQSisanSyuruiChangeItem::ChangeShoukyakuHouhou, "任意償却  ", 1, 6},
        {&CWQSisanSyuruiChangeItem::ChangeShoukyakuHouhou, "償却なし", 1, 0},
        {&CWQSisanSyuruiChangeItem::ChangeShoukyakuHouhou, "", 0, 99},
        {&CWQSisanSyuruiChangeItem::ChangeShoukyakukubun, "非償却資産", 1, 2},
        {&CWQSisanSyuruiChangeItem::ChangeShoukyakukubun, "償却資産", 1, 1},
        {&CWQSisanSyuruiChangeItem::ChangeFromStringJhokyakuHouhou, "除却なし", 1, 0},
        {&CWQSisanSyuruiChangeItem::ChangeFromStringJhokyakuHouhou, "無し", 1, 0},
        {&CWQSisanSyuruiChangeItem::ChangeFromStringJhokyakuHouhou, "期首簿価で除却", 1, 1},
        {&CWQSisanSyuruiChangeItem::ChangeFromStringJhokyakuHouhou, "除却日まで償却", 1, 2},
        {&CWQSisanSyuruiChangeItem::ChangeFromStringJhokyakuHouhou, "売却", 0, 99},
        {&CWQSisanSyuruiChangeItem::ChangeBunriuKubun, "無形固定資産", 1, 2},
        {&CWQSisanSyuruiChangeItem::ChangeBunriuKubun, "繰延資産", 0, 4},
        {&CWQSisanSyuruiChangeItem::ChangeItemShoukyakuSisanSyurui, "2(機械及び装置)", 1, 2},
        {&CWQSisanSyuruiChangeItem::ChangeItemShoukyakuSisanSyurui, "機械及び装置", 1, 0},
        {&CWQSisanSyuruiChangeItem::ChangeItemShoukyakuSisanSyurui, "", 1, 0},
        {&CWQSisanSyuruiChangeItem::ChangeItemShoukyakuSisanSyurui, "7", 0, 99},
    };
    CWQSisanSyuruiChangeItem item;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ((item.*c.f)(c.text, 0, c.strict), c.code);
    }
}

// Runs each valid code through its padded text and back with strict on, so that a clash of keys or
// a blank that disturbs the match shows up as another code or an exception. Mode 1 is needed here,
// because the mode 2 text of the depreciable-asset kind lacks the digit that the way back reads.
TEST(CWQSisanSyuruiChangeItemTest, EveryDisplayTextConvertsBackToItsCode) {
    struct Pair {
        TextToCode toCode;
        CodeToText toText;
        // Both ends are included. Two of the attributes start at 1, so 0 is no valid code for
        // them.
        int32_t first, last;
    };
    const Pair pairs[] = {
        {&CWQSisanSyuruiChangeItem::ChangeBunriuKubun, &CWQSisanSyuruiChangeItem::ChangeBunriuKubun, 1, 4},
        {&CWQSisanSyuruiChangeItem::ChangeFromStringJhokyakuHouhou,
         &CWQSisanSyuruiChangeItem::ChangeFromStringJhokyakuHouhou, 0, 2},
        {&CWQSisanSyuruiChangeItem::ChangeShoukyakuHouhou, &CWQSisanSyuruiChangeItem::ChangeShoukyakuHouhou, 0, 6},
        {&CWQSisanSyuruiChangeItem::ChangeItemShoukyakuSisanSyurui,
         &CWQSisanSyuruiChangeItem::ChangeItemShoukyakuSisanSyurui, 0, 6},
        {&CWQSisanSyuruiChangeItem::ChangeShoukyakukubun, &CWQSisanSyuruiChangeItem::ChangeShoukyakukubun, 1, 2},
    };
    CWQSisanSyuruiChangeItem item;
    for (const Pair& p : pairs) {
        for (int32_t code = p.first; code <= p.last; ++code) {
            const std::string text = (item.*p.toText)(code, 1, 1);
            SCOPED_TRACE(text);
            EXPECT_EQ((item.*p.toCode)(text, 0, 1), code);
        }
    }
}

TEST(CWQSisanSyuruiChangeItemTest, CodesGivePaddedTexts) {
    CWQSisanSyuruiChangeItem item;
    EXPECT_EQ(item.ChangeBunriuKubun(3, 1, 0), "投資等      ");  // 12 bytes
    // Widths count CP932 bytes, two for each of these characters: eight characters fill the 16
    // bytes and leave no room for a blank.
    EXPECT_EQ(item.ChangeShoukyakuHouhou(5, 1, 0), "リース期間定額法");
    EXPECT_EQ(item.ChangeFromStringJhokyakuHouhou(0, 1, 0), "除却なし      ");
    EXPECT_EQ(item.ChangeShoukyakukubun(1, 1, 0), "償却資産  ");
    EXPECT_EQ(item.ChangeItemShoukyakuSisanSyurui(6, 1, 0), "6(工具器具及び備品)");
    EXPECT_EQ(item.ChangeItemShoukyakuSisanSyurui(3, 2, 0), "船舶            ");
    // The digit, two brackets and six double-byte characters make 15 bytes, and four blanks bring
    // them to 19, the width of the longest text, that of code 6.
    EXPECT_EQ(Cp932Width(item.ChangeItemShoukyakuSisanSyurui(2, 1, 0)), 19u);
}

TEST(CWQSisanSyuruiChangeItemTest, UnknownValuesAreDataErrorsWhenStrictOrAlways) {
    CWQSisanSyuruiChangeItem item;
    // Unknown codes: "不正" padded, or an error with the strict flag.
    EXPECT_EQ(item.ChangeBunriuKubun(9, 1, 0), "不正        ");
    EXPECT_EQ(item.ChangeFromStringJhokyakuHouhou(3, 1, 0), "不正    ");
    EXPECT_EQ(item.ChangeShoukyakuHouhou(-1, 1, 0), "不正            ");
    EXPECT_EQ(item.ChangeItemShoukyakuSisanSyurui(7, 2, 0), "不正            ");
    EXPECT_EQ(item.ChangeShoukyakukubun(0, 1, 0), "不正      ");
    // The same code 9 gave "不正" above with strict 0; only the flag differs here.
    const CWQException strict = Caught([&] { item.ChangeBunriuKubun(9, 1, 1); });
    EXPECT_EQ(strict.GetMessage(), "ERROR DATA [9]");
    EXPECT_EQ(strict.GetCode(), 0);
    // The first trace entry names the public conversion the caller used, not a helper that raised
    // the error.
    EXPECT_EQ(strict.GetTrace(0).function, "ChangeBunriuKubun()");

    struct Case {
        std::function<void()> call;
        const char* message;
    };
    // The first two calls throw with strict 0, because these attributes have no 99 for an unknown
    // text; the others need strict 1. The second case also shows that the message carries the text
    // without its trailing blank.
    const Case cases[] = {
        {[&] { item.ChangeShoukyakukubun("土地", 0, 0); }, "償却区分 [土地]"},
        {[&] { item.ChangeBunriuKubun("土地 ", 0, 0); }, "資産分類区分 [土地]"},
        {[&] { item.ChangeShoukyakuHouhou("生産高比例法", 0, 1); }, "償却方法が不正です。 [生産高比例法]"},
        {[&] { item.ChangeFromStringJhokyakuHouhou("売却", 0, 1); }, "除却方法 [売却]"},
        {[&] { item.ChangeItemShoukyakuSisanSyurui("8(その他)", 0, 1); }, "償却資産用資産種類 [8(その他)]"},
        {[&] { item.ChangeShoukyakukubun(5, 1, 1); }, "ERROR DATA [5]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const CWQException e = Caught(c.call);
        EXPECT_EQ(e.GetMessage(), c.message);
        EXPECT_EQ(e.GetCode(), 0);
    }
}

TEST(CWQSisanSyuruiChangeItemTest, AModeTheConversionDoesNotHaveIsRefused) {
    CWQSisanSyuruiChangeItem item;
    // The values passed are all valid ones, so that nothing but mode 3 can cause the error.
    const std::function<void()> calls[] = {
        [&] { item.ChangeBunriuKubun(1, 3, 0); },     [&] { item.ChangeFromStringJhokyakuHouhou(1, 3, 0); },
        [&] { item.ChangeShoukyakuHouhou(1, 3, 0); }, [&] { item.ChangeItemShoukyakuSisanSyurui(1, 3, 0); },
        [&] { item.ChangeShoukyakukubun(1, 3, 0); },  [&] { item.ChangeShoukyakuHouhou("定額", 3, 0); },
    };
    for (const auto& call : calls) {
        const CWQException e = Caught(call);
        EXPECT_EQ(e.GetMessage(), "DATA CHANGE MODE ERROR [3]");
        // A wrong mode is a mistake of the calling program and carries 1, where the data errors
        // above carry 0.
        EXPECT_EQ(e.GetCode(), 1);
    }
    // Only the depreciable-asset kind has a second text form.
    EXPECT_EQ(Caught([&] { item.ChangeShoukyakuHouhou(1, 2, 0); }).GetMessage(), "DATA CHANGE MODE ERROR [2]");
    // Mode 1 belongs to the direction from code to text, so the overload that takes a text refuses
    // it even for a known text.
    EXPECT_EQ(Caught([&] { item.ChangeBunriuKubun("有形", 1, 0); }).GetMessage(), "DATA CHANGE MODE ERROR [1]");
}

}  // namespace
}  // namespace wq
