// The record pool: records handed out are distinct and aligned, records given back are
// handed out again, the chunks go when the last record is given back, and the asset
// blocks a table frees through their header come back to their own pool.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "model/RecordPool.h"
#include "model/SISAN.h"
#include "model/SISANBLOCK.h"

namespace wq {
namespace {

TEST(RecordPoolTest, RecordsAreDistinctAlignedAndReusedUntilTheLastGoesBack) {
    RecordPool pool(40, 4);
    std::vector<void*> taken;
    for (int i = 0; i < 9; ++i) taken.push_back(pool.Take(40));
    EXPECT_EQ(std::set<void*>(taken.begin(), taken.end()).size(), taken.size());
    for (void* p : taken) EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(std::max_align_t), 0u);
    EXPECT_EQ(pool.Chunks(), 3u);
    EXPECT_EQ(pool.Live(), 9u);

    pool.Give(taken[4], 40);
    EXPECT_EQ(pool.Take(40), taken[4]) << "a record given back is handed out first";
    for (void* p : taken) pool.Give(p, 40);
    EXPECT_EQ(pool.Live(), 0u);
    EXPECT_EQ(pool.Chunks(), 0u) << "no record out, no room kept";
}

TEST(RecordPoolTest, AnotherSizeGoesToTheHeap) {
    RecordPool pool(40, 4);
    void* p = pool.Take(200);
    EXPECT_EQ(pool.Chunks(), 0u);
    EXPECT_EQ(pool.Live(), 0u);
    pool.Give(p, 200);
}

TEST(RecordPoolTest, AssetBlocksFreedThroughTheirHeaderGoBackToTheirPool) {
    RecordPool& pool = SISANBLOCK<SISAN>::Pool();
    const size_t before = pool.Live();
    {
        std::vector<std::unique_ptr<CODEHEADER>> table;
        for (int i = 0; i < 100; ++i) {
            auto block = std::make_unique<SISANBLOCK<SISAN>>();
            block->DataRecord.SisanMeishou = "建物" + std::to_string(i);
            block->DataRecord.Idou.Edit(3).IdouBumonCode = "01";
            table.push_back(std::move(block));
        }
        EXPECT_EQ(pool.Live(), before + 100);
        EXPECT_EQ(static_cast<SISANBLOCK<SISAN>*>(table[42].get())->DataRecord.SisanMeishou, "建物42");
        EXPECT_EQ(static_cast<SISANBLOCK<SISAN>*>(table[42].get())->DataRecord.TaiyouNennsuu, 0);
        table.erase(table.begin() + 10);
        EXPECT_EQ(pool.Live(), before + 99);
    }
    EXPECT_EQ(pool.Live(), before);
}

}  // namespace
}  // namespace wq
