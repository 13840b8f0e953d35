/*
 * Checks reference counting and the error record through a small subclass that sets a caller's
 * flag when it is destroyed. One test releases by hand until deletion; the other reads a recorded
 * error back from the object and from the process-wide record, which it clears before and after.
 */
#include "platform/TarnBase/CTarnBaseClass.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

class Probe : public CTarnBaseClass {
public:
    explicit Probe(bool* destroyed) : destroyed_(destroyed) {}
    ~Probe() override { *destroyed_ = true; }
    void Fail(const char* code) { SetTarnErrorInfo("Mod", "File", 12, "失敗", code); }

private:
    // Must outlive the object, since the destructor writes through it.
    bool* destroyed_;
};

TEST(CTarnBaseClass, LastReleaseDeletes) {
    bool destroyed = false;
    auto* p = new Probe(&destroyed);
    // The new object already holds one reference, so deletion takes two releases here.
    EXPECT_EQ(p->AddRef(), 2);
    EXPECT_EQ(p->Release(), 1);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(p->Release(), 0);
    EXPECT_TRUE(destroyed);
}

TEST(CTarnBaseClass, ErrorRecordFeedsTheProcessWideFacility) {
    TarnClearErrorInfo();
    bool destroyed = false;
    {
        TarnPtr<Probe> p(new Probe(&destroyed));
        p->Fail("ETR040");
        EXPECT_EQ(p->GetTarnErrorInfo().code, "ETR040");
        TarnErrorInfo last = TarnCreateErrorInfo();
        EXPECT_EQ(last.code, "ETR040");
        EXPECT_EQ(last.module, "Mod");
        EXPECT_EQ(last.line, 12);
        EXPECT_EQ(last.message, "失敗");
    }
    EXPECT_TRUE(destroyed);  // the holder released it
    TarnClearErrorInfo();
    EXPECT_EQ(TarnCreateErrorInfo().code, "");
}

}  // namespace
}  // namespace wq
