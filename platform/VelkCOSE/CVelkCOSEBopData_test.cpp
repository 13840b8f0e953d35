// The partner component's business-record object: what it keeps of an update, and the
// record it refuses.
#include "platform/VelkCOSE/CVelkCOSEBopData.h"

#include <gtest/gtest.h>

#include "platform/TarnBase/CTarnBaseClass.h"

namespace wq {
namespace {

// The kept record belongs to the process, not to the object, so the test resets it at both ends.
TEST(CVelkCOSEBopData, KeepsTheLastUpdateAndRefusesARecordWithoutABusiness) {
    VelkCOSEResetBopDataState();
    TarnPtr<CVelkCOSEBopData> partner;
    // 3 is the id of the load object; the overload chosen by this pointer type accepts only 1.
    EXPECT_EQ(VelkCOSECreateInstance(3, partner.out()), 0);
    ASSERT_EQ(VelkCOSECreateInstance(CIDVELKCOSE_BOPDATA, partner.out()), 1);

    COSEBOPDATAHEADER header;
    // A default header has an empty KomonsakiCode, so the update is refused before the count is
    // touched.
    EXPECT_EQ(partner->UpdateBopData(header, {}, "DB"), 0);
    EXPECT_EQ(TarnCreateErrorInfo().code, "ECS040");
    EXPECT_EQ(VelkCOSEGetBopDataState().updates, 0);

    header.KomonsakiCode = "000123";
    ASSERT_EQ(partner->UpdateBopData(header, {COSEBOPDATAITEM{"Cd", 1, "事業者コード", true, "000123"}}, "DB", 1), 1);
    const COSEBopDataState state = VelkCOSEGetBopDataState();
    // One, not two, because the refused update was not counted.
    EXPECT_EQ(state.updates, 1);
    EXPECT_EQ(state.header.KomonsakiCode, "000123");
    ASSERT_EQ(state.items.size(), 1u);
    EXPECT_EQ(state.items[0].Value, "000123");
    EXPECT_EQ(state.databaseKey, "DB");
    EXPECT_EQ(state.option, 1);
    VelkCOSEResetBopDataState();
}

}  // namespace
}  // namespace wq
