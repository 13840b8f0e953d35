#include "model/ItemIdMap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace wq {
namespace {

std::vector<int32_t> Ids(const ItemIdMap<std::string>& map) {
    std::vector<int32_t> ids;
    for (const auto& [id, text] : map) ids.push_back(id);
    return ids;
}

// Builders add most items in id order, but titles and totals come back to earlier ids
// and a later item of an id replaces the earlier one: the line still reads in id order.
TEST(ItemIdMapTest, KeepsIdOrderAndOneValuePerIdWhateverTheOrderOfInsertion) {
    ItemIdMap<std::string> map;
    map[20000] = "cost";
    map[41000] = "closing";
    map[9300] = "name";
    map[34000] = "ordinary";
    map[20000] = "cost again";
    EXPECT_EQ(Ids(map), (std::vector<int32_t>{9300, 20000, 34000, 41000}));
    EXPECT_EQ(map.size(), 4u);
    EXPECT_EQ(map.at(20000), "cost again");
    EXPECT_EQ(map.find(34000)->second, "ordinary");
}

TEST(ItemIdMapTest, AnIdItDoesNotHoldIsNotFound) {
    ItemIdMap<std::string> map;
    EXPECT_EQ(map.find(1), map.end());
    map[5] = "five";
    const ItemIdMap<std::string>& held = map;
    for (int32_t id : {1, 4, 6}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(held.count(id), 0u);
        EXPECT_EQ(held.find(id), held.end());
        EXPECT_THROW(held.at(id), std::out_of_range);
    }
    EXPECT_EQ(held.count(5), 1u);
}

// A line's values are gathered in one map and handed over to a map of their own; the
// gathering map is left empty for the next line.
TEST(ItemIdMapTest, TakeCompactHandsOverEveryValueAndLeavesTheMapEmpty) {
    ItemIdMap<std::string> gathering;
    for (int line = 0; line < 2; ++line) {
        gathering[300] = "long enough to live outside the string " + std::to_string(line);
        gathering[100] = "a";
        const ItemIdMap<std::string> kept = gathering.TakeCompact();
        EXPECT_TRUE(gathering.empty());
        EXPECT_EQ(Ids(kept), (std::vector<int32_t>{100, 300}));
        EXPECT_EQ(kept.at(300), "long enough to live outside the string " + std::to_string(line));
        EXPECT_EQ(kept.at(100), "a");
    }
}

}  // namespace
}  // namespace wq
