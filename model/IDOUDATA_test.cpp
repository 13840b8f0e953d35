// The transfer entries a record holds apart from itself: reading never makes room,
// writing does, copies are deep and clearing gives the room back.
#include <gtest/gtest.h>

#include "model/IDOUDATA.h"
#include "model/SISAN.h"

namespace wq {
namespace {

TEST(IdouSlotsTest, ReadingARecordWithoutEntriesMakesNoRoom) {
    SISAN s;
    EXPECT_FALSE(s.Idou.Held());
    int32_t count = 0;
    for (const IDOUDATA& e : s.Idou) {
        EXPECT_EQ(e.IdouInputFlag, 0);
        EXPECT_TRUE(e.IdouHonsitenCode.empty());
        EXPECT_EQ(e.IdouTiikiRecord, nullptr);
        ++count;
    }
    EXPECT_EQ(count, kIdouCount);
    EXPECT_EQ(s.Idou[11].IdouNengappi, YMDDATA{});
    EXPECT_FALSE(s.Idou.Held()) << "reading through a record that may be written";
}

TEST(IdouSlotsTest, WritingOneEntryLeavesTheOthersEmpty) {
    SISAN s;
    s.Idou.Edit(4).IdouHonsitenCode = "0002";
    ASSERT_TRUE(s.Idou.Held());
    EXPECT_EQ(s.Idou[4].IdouHonsitenCode, "0002");
    EXPECT_TRUE(s.Idou[3].IdouHonsitenCode.empty());
    EXPECT_EQ(&s.Idou[4], &s.Idou.Edit(4)) << "the entries are made once";
    s.Idou.Clear();
    EXPECT_FALSE(s.Idou.Held());
    EXPECT_TRUE(s.Idou[4].IdouHonsitenCode.empty());
}

TEST(IdouSlotsTest, CopiesOfARecordKeepTheirOwnEntries) {
    SISAN a;
    a.Idou.Edit(0).IdouInputFlag = 1;
    SISAN b = a;
    b.Idou.Edit(0).IdouInputFlag = 2;
    EXPECT_EQ(a.Idou[0].IdouInputFlag, 1);
    EXPECT_EQ(b.Idou[0].IdouInputFlag, 2);

    // Assigning a record without entries empties them; one with entries fills them.
    SISAN none;
    b = none;
    EXPECT_FALSE(b.Idou.Held());
    none = a;
    EXPECT_EQ(none.Idou[0].IdouInputFlag, 1);
    none.Idou.Edit(0).IdouInputFlag = 3;
    EXPECT_EQ(a.Idou[0].IdouInputFlag, 1);

    IKKATUIDOUDATA lumpSum;
    lumpSum.IdouBumonCode = "02";
    IdouSlots<IKKATUIDOUDATA> line;
    line.Edit(9) = lumpSum;
    IdouSlots<IKKATUIDOUDATA> moved = std::move(line);
    EXPECT_EQ(moved[9].IdouBumonCode, "02");
}

}  // namespace
}  // namespace wq
