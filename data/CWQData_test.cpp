// The data set's creation, links and deletion of the objects it owns.
#include "data/CWQData.h"

#include <gtest/gtest.h>

#include "core/CWQYMDCalc.h"
#include "data/CWQKanyosaki.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"

namespace wq {
namespace {

// Follows the objects a data set owns through their life: none before CreateClass, a linked set
// after it, none again after DeleteClass. The helper holds the empty state to one list of fourteen
// getters and is used both before creation and after deletion, so a getter missing from the list
// goes unchecked in both. The second test compares addresses, since a table linked to another copy
// of the settings or calculator would not see changes made through the data set.
void ExpectAllNull(const CWQData& d) {
    EXPECT_EQ(d.GetDB(), nullptr);
    EXPECT_EQ(d.GetKanyosaki(), nullptr);
    EXPECT_EQ(d.GetHonsiten(), nullptr);
    EXPECT_EQ(d.GetTiiki(), nullptr);
    EXPECT_EQ(d.GetSisanSyurui(), nullptr);
    EXPECT_EQ(d.GetIkkatuMeisai(), nullptr);
    EXPECT_EQ(d.GetIkkatuGoukei(), nullptr);
    EXPECT_EQ(d.GetSisan(), nullptr);
    EXPECT_EQ(d.GetRireki(), nullptr);
    EXPECT_EQ(d.GetYMDCalc(), nullptr);
    EXPECT_EQ(d.GetHoujinzei(), nullptr);
    EXPECT_EQ(d.GetBeppyou1606H37(), nullptr);
    EXPECT_EQ(d.GetShougakuSisan(), nullptr);
    EXPECT_EQ(d.GetLeaseSisan(), nullptr);
}

// DeleteClass is called while every pointer is still null and must accept that. The values 1 and 0
// come from construction alone.
TEST(CWQDataTest, NothingExistsBeforeCreateClassAndDeleteClassIsSafeThen) {
    CWQData d;
    ExpectAllNull(d);
    EXPECT_EQ(d.GetShowProgress(), 1);
    EXPECT_EQ(d.GetPrintMode(), 0);
    d.DeleteClass();
    ExpectAllNull(d);
}

TEST(CWQDataTest, CreateClassLinksEveryTableToTheDataSet) {
    CWQData d;
    d.CreateClass();
    // ASSERT ends the test on a null pointer, because the next line dereferences it.
    ASSERT_NE(d.GetKanyosaki(), nullptr);
    EXPECT_EQ(d.GetKanyosaki()->GetWQData(), &d);
    ASSERT_NE(d.GetYMDCalc(), nullptr);
    EXPECT_EQ(d.GetYMDCalc()->GetWQData(), &d);
    ASSERT_NE(d.GetIkkatuMeisai(), nullptr);
    EXPECT_EQ(d.GetIkkatuMeisai()->GetKanyosaki(), d.GetKanyosaki());
    EXPECT_EQ(d.GetIkkatuMeisai()->GetYMDCalc(), d.GetYMDCalc());
    ASSERT_NE(d.GetIkkatuGoukei(), nullptr);
    EXPECT_EQ(d.GetIkkatuGoukei()->GetWQData(), &d);
    EXPECT_EQ(d.GetIkkatuGoukei()->GetIkkatuMeisai(), d.GetIkkatuMeisai());
    EXPECT_EQ(d.GetIkkatuGoukei()->GetKanyosaki(), d.GetKanyosaki());
    ASSERT_NE(d.GetSisan(), nullptr);
    EXPECT_EQ(d.GetSisan()->GetWQData(), &d);
    ASSERT_NE(d.GetShougakuSisan(), nullptr);
    EXPECT_EQ(d.GetShougakuSisan()->GetWQData(), &d);
    ASSERT_NE(d.GetLeaseSisan(), nullptr);
    EXPECT_EQ(d.GetLeaseSisan()->GetWQData(), &d);
    // The settings start all zero: a business is read into them.
    EXPECT_EQ(d.GetKanyosaki()->GetData()->SisanLength, 0);

    d.DeleteClass();
    ExpectAllNull(d);
    // The second call finds the pointers already reset; had the first left them set, the same
    // objects would be deleted twice.
    d.DeleteClass();
    ExpectAllNull(d);
}

}  // namespace
}  // namespace wq
