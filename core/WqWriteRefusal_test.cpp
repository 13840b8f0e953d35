#include "core/WqWriteRefusal.h"

#include <gtest/gtest.h>

#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/VelkDBAccess/VelkDBAErrors.h"
#include "platform/VelkXQManage/VelkXQMErrors.h"

namespace wq {
namespace {

// A refused write or open is shown in the frame of whoever must act: the person's disk and
// files, the person's data, or the program.
TEST(WqWriteRefusal, EachCauseIsFramedForWhoeverMustAct) {
    using Kind = CWQException::Kind;
    const struct {
        const char* code;
        Kind kind;
    } cases[] = {
        {kEVB087, Kind::Environment}, {kEVB088, Kind::Environment}, {kEVB089, Kind::Environment},
        {kEVB085, Kind::Environment}, {kEVB086, Kind::Environment}, {kEVB080, Kind::Environment},
        {kEVX130, Kind::Data},        {kEVX330, Kind::Internal},    {kEVB040, Kind::Internal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        TarnSetErrorInfo(TarnErrorInfo{"test", "", 0, "refused", c.code});
        EXPECT_EQ(WqWriteRefusal("WqSisan").GetKind(), c.kind);
        EXPECT_EQ(WqOpenRefusalError().GetKind(), c.kind);
    }
    EXPECT_EQ(WqWriteRefusal(WqWriteCause::DiskFull, "WqSisan").GetKind(), Kind::Environment);
}

}  // namespace
}  // namespace wq
