#include "model/RecordArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "model/PRLINE.h"
#include "model/SISAN.h"
#include "model/SISANBLOCK.h"

namespace wq {
namespace {

constexpr std::size_t kSmallRegion = std::size_t{2} << 20;

struct Held {
    unsigned char* block;
    std::size_t size;
    unsigned char mark;
};

void Fill(const Held& h) { std::memset(h.block, h.mark, h.size); }

bool Intact(const Held& h) {
    for (std::size_t i = 0; i < h.size; ++i)
        if (h.block[i] != h.mark) return false;
    return true;
}

TEST(BlockArenaTest, LiveBlocksNeverOverlapAndKeepTheirBytesAcrossRegions) {
    BlockArena arena(kSmallRegion);
    std::vector<Held> held;
    // Three sizes, enough of them to need several regions; every third one released on
    // the way, so that taken and reused blocks mix.
    const std::size_t sizes[] = {4488, 200, 33};
    for (int i = 0; i < 3000; ++i) {
        const std::size_t size = sizes[i % 3];
        Held h{static_cast<unsigned char*>(arena.Take(size)), size, static_cast<unsigned char>(i % 251 + 1)};
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(h.block) % alignof(std::max_align_t), 0u);
        Fill(h);
        held.push_back(h);
        if (i % 3 == 2) {
            const Held gone = held[held.size() / 2];
            arena.Give(gone.block, gone.size);
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(held.size() / 2));
        }
    }
    EXPECT_GT(arena.RegionCount(), 1u);
    for (const Held& h : held) EXPECT_TRUE(Intact(h)) << "block of " << h.size << " bytes overwritten";
}

TEST(BlockArenaTest, AReleasedBlockServesTheNextRequestOfItsSizeOnly) {
    BlockArena arena(kSmallRegion);
    void* a = arena.Take(4488);
    arena.Give(a, 4488);
    void* other = arena.Take(200);
    EXPECT_NE(other, a);
    // 4481 rounds to the same size as 4488.
    EXPECT_EQ(arena.Take(4481), a);
}

TEST(BlockArenaTest, RefusesABlockLargerThanARegion) {
    BlockArena arena(kSmallRegion);
    EXPECT_THROW(arena.Take(kSmallRegion + 1), std::bad_alloc);
}

TEST(BlockArenaTest, ThreadsTakingAndGivingKeepEveryBlockTheirOwn) {
    BlockArena arena(kSmallRegion);
    std::vector<std::thread> threads;
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            std::vector<Held> mine;
            for (int i = 0; i < 2000; ++i) {
                Held h{static_cast<unsigned char*>(arena.Take(96)), 96, static_cast<unsigned char>(t + 1)};
                Fill(h);
                mine.push_back(h);
                if (i % 2 == 1) {
                    if (!Intact(mine.front())) ++failures[static_cast<size_t>(t)];
                    arena.Give(mine.front().block, 96);
                    mine.erase(mine.begin());
                }
            }
            for (const Held& h : mine)
                if (!Intact(h)) ++failures[static_cast<size_t>(t)];
        });
    }
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < 8; ++t) EXPECT_EQ(failures[static_cast<size_t>(t)], 0) << "thread " << t;
}

#if defined(__SANITIZE_ADDRESS__)
TEST(BlockArenaDeathTest, ABlockTouchedAfterItsReleaseIsCaught) {
    BlockArena arena(kSmallRegion);
    auto* block = static_cast<volatile char*>(arena.Take(64));
    arena.Give(const_cast<char*>(block), 64);
    EXPECT_DEATH(block[8] = 1, "use-after-poison");
}
#endif

TEST(RecordArenaTest, LargeArraysAndRecordBlocksComeFromTheRegions) {
    // A large array is a region of its own, aligned on a huge page.
    std::vector<SISANLINE, LargeArrayAllocator<SISANLINE>> lines(3000);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(lines.data()) % (std::uintptr_t{2} << 20), 0u);
    lines[2999].SisanCode = "A-2999";
    EXPECT_EQ(lines[2999].SisanCode, "A-2999");

    // Blocks are released through their header, as the tables hold them: with the size of
    // the whole block, so that it is the next block of its kind handed out. (The sanitized
    // build's heap holds a freed block back for a while; only the arena gives it at once.)
    std::unique_ptr<CODEHEADER> block = std::make_unique<SISANBLOCK<SISAN>>();
    void* at = block.get();
    block.reset();
    auto again = std::make_unique<SISANBLOCK<SISAN>>();
    EXPECT_EQ(static_cast<void*>(again.get()), at);
    EXPECT_TRUE(again->DataRecord.SisanMeishou.empty());

    auto line = std::make_unique<PRLINE>();
    void* lineAt = line.get();
    line.reset();
    EXPECT_EQ(static_cast<void*>(std::make_unique<PRLINE>().get()), lineAt);
}

}  // namespace
}  // namespace wq
