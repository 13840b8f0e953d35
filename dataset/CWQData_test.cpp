// The data set's creation, links and deletion of the objects it owns.
#include "dataset/CWQData.h"

#include <gtest/gtest.h>

#include "core/CWQDB.h"
#include "core/CWQYMDCalc.h"
#include "data/CWQBumon.h"
#include "data/CWQGensonGroup.h"
#include "data/CWQHonsiten.h"
#include "data/CWQKanyosaki.h"
#include "records/CWQRireki.h"
#include "data/CWQSisanSyurui.h"
#include "forms/CWQBeppyouForms.h"
#include "forms/CWQHoujinzei.h"
#include "platform/WinRegistry/WinRegistry.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"
#include "statutory/CWQTiiki.h"

namespace wq {
namespace {

// Uses EXPECT rather than ASSERT, so one run reports every pointer that is still set instead of
// stopping at the first. Of the form builders only GetBeppyou1606H37 is checked here.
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

TEST(CWQDataTest, NothingExistsBeforeCreateClassAndDeleteClassIsSafeThen) {
    // Declared before d, so it is in place when the data set is constructed and outlives its
    // destructor.
    testing::ScopedRegistryHome home;
    CWQData d;
    ExpectAllNull(d);
    // These two defaults come from the constructor alone, as CreateClass has not run.
    EXPECT_EQ(d.GetShowProgress(), 1);
    EXPECT_EQ(d.GetPrintMode(), 0);
    d.DeleteClass();
    ExpectAllNull(d);
}

TEST(CWQDataTest, CreateClassLinksEveryTableToTheDataSet) {
    testing::ScopedRegistryHome home;
    CWQData d;
    d.CreateClass();
    // Has to be fatal: with a null database, the GetDB comparisons below could pass as null equal
    // to null.
    ASSERT_NE(d.GetDB(), nullptr);
    EXPECT_EQ(d.GetKanyosaki()->GetDB(), d.GetDB());
    EXPECT_EQ(d.GetSisan()->GetDB(), d.GetDB());
    EXPECT_EQ(d.GetIkkatuGoukei()->GetDB(), d.GetDB());
    EXPECT_EQ(d.GetHonsiten()->GetDB(), d.GetDB());
    EXPECT_EQ(d.GetBumon()->GetDB(), d.GetDB());
    EXPECT_EQ(d.GetGensonGroup()->GetDB(), d.GetDB());
    EXPECT_EQ(d.GetSisanSyurui()->GetDB(), d.GetDB());
    ASSERT_NE(d.GetRireki(), nullptr);
    // Links are compared by address, so an equal but separate copy of a table would fail.
    EXPECT_EQ(d.GetIkkatuMeisai()->GetHonsiten(), d.GetHonsiten());
    EXPECT_EQ(d.GetIkkatuMeisai()->GetBumon(), d.GetBumon());
    ASSERT_NE(d.GetKanyosaki(), nullptr);
    EXPECT_EQ(d.GetKanyosaki()->GetYMDCalc(), d.GetYMDCalc());
    ASSERT_NE(d.GetYMDCalc(), nullptr);
    // The created objects point back at d itself, so d must stay at the same address while they
    // exist.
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
    ASSERT_NE(d.GetTiiki(), nullptr);
    EXPECT_EQ(d.GetTiiki()->GetDB(), d.GetDB());
    ASSERT_NE(d.GetHoujinzei(), nullptr);
    EXPECT_EQ(d.GetHoujinzei()->GetIkkatuGoukei(), d.GetIkkatuGoukei());
    // Every form builder knows the data set, the first and the last of the 22 alike.
    ASSERT_NE(d.GetBeppyou1601(), nullptr);
    EXPECT_EQ(d.GetBeppyou1601()->GetData(), &d);
    EXPECT_EQ(d.GetBeppyou1608H35()->GetData(), &d);
    EXPECT_EQ(d.GetBeppyou1606H37()->GetData(), &d);
    // The settings start all zero: a business is read into them.
    EXPECT_EQ(d.GetKanyosaki()->GetData()->SisanLength, 0);

    d.DeleteClass();
    ExpectAllNull(d);
    // The second call passes only if the first reset the pointers; otherwise the same objects
    // would be deleted twice.
    d.DeleteClass();
    ExpectAllNull(d);
}

// Returns void because the ASSERT macros need it. A failed ASSERT leaves only this helper, and the
// calling test carries on.
void SetOEMMode(DWORD mode) {
    HKEY key = nullptr;
    // Opens the key if it already exists, so repeated calls replace the same value.
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Velk\\InstInf", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, "OEMMode", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&mode), sizeof mode),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

TEST(CWQDataTest, CalculationBasesFollowTheEdition) {
    testing::ScopedRegistryHome home;
    CWQData d;
    // Must run before the loop, which leaves a value behind. A missing OEMMode gives 1, as mode 1
    // does, and is not treated as 0.
    EXPECT_EQ(d.IsKeisanSyoriHouhou(), 1) << "the standard edition";
    // Modes 1 and 2 give 1, while 0 and 3 give 0, so the result is neither the mode itself nor a
    // simple nonzero test.
    const struct {
        DWORD mode;
        int32_t houhou;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        SetOEMMode(c.mode);
        // The same d is asked after each write, so the answer has to follow the current registry
        // value and not one remembered from construction or an earlier call.
        EXPECT_EQ(d.IsKeisanSyoriHouhou(), c.houhou);
    }
}

}  // namespace
}  // namespace wq
