/*
 * Runs the chunked work with one thread and with several and expects the same outcome from both:
 * every item handled once, the lowest failing chunk's error raised, and progress reported on the
 * calling thread up to the full count. Counters raised on entering a body and lowered on leaving
 * it show whether a thread was still working when Run came back. The remaining tests cover how the
 * thread count is read from WQ_THREADS and how the chunk size follows from it.
 */
#include "core/ChunkedWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/TarnView/testing/ZVTestFiles.h"

namespace wq {
namespace {

using testing::ZVScopedEnv;

TEST(ChunkedWork, EveryItemIsHandledOnceInItsChunkInOrder) {
    for (int32_t threads : {1, 2, 5}) {
        SCOPED_TRACE(threads);
        // Not a multiple of 10, so the last chunk holds only 3 items.
        constexpr size_t kCount = 1003;
        std::vector<std::atomic<int>> seen(kCount);
        std::vector<int32_t> workerOf(kCount, -1);
        ChunkedWork::Run(kCount, 10, threads, [&](int32_t worker, size_t begin, size_t end) {
            EXPECT_LT(begin, end);
            EXPECT_LE(end - begin, 10u);
            EXPECT_EQ(begin % 10, 0u);
            EXPECT_GE(worker, 0);
            EXPECT_LT(worker, threads);
            for (size_t i = begin; i < end; ++i) {
                seen[i]++;
                workerOf[i] = worker;
            }
        });
        for (size_t i = 0; i < kCount; ++i) ASSERT_EQ(seen[i].load(), 1) << i;
    }
}

// Of several failing chunks the lowest one's error is raised, after every thread has
// ended: no chunk is still being worked on when Run returns.
TEST(ChunkedWork, TheErrorOfTheLowestFailingChunkIsRaisedOnceAllThreadsEnded) {
    for (int32_t threads : {1, 4}) {
        SCOPED_TRACE(threads);
        std::atomic<int> inside{0};
        std::atomic<int> afterwards{0};
        try {
            ChunkedWork::Run(400, 4, threads, [&](int32_t, size_t begin, size_t end) {
                inside++;
                for (size_t i = begin; i < end; ++i) {
                    // Items 150 and 151 share the chunk 148..151, so 150 is thrown first and 151
                    // is never reached. Item 397 fails in a much later chunk, whose error must not
                    // win even if it comes first.
                    if (i == 397 || i == 150 || i == 151) {
                        // The throw skips the decrement at the end of the body, so it is done
                        // here.
                        inside--;
                        throw std::runtime_error("item " + std::to_string(i));
                    }
                }
                std::this_thread::yield();
                inside--;
            });
            FAIL() << "no error";
        } catch (const std::runtime_error& e) {
            // Read as soon as Run has thrown; a chunk still being worked on would leave it above
            // 0.
            afterwards = inside.load();
            EXPECT_EQ(std::string(e.what()), "item 150");
        }
        EXPECT_EQ(afterwards.load(), 0);
    }
}

TEST(ChunkedWork, ProgressComesFromTheCallingThreadUpToTheCount) {
    for (int32_t threads : {1, 3}) {
        SCOPED_TRACE(threads);
        const std::thread::id caller = std::this_thread::get_id();
        std::vector<size_t> reported;
        ChunkedWork::Run(
            100, 7, threads, [](int32_t, size_t, size_t) {},
            [&](size_t done) {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                reported.push_back(done);
            });
        ASSERT_FALSE(reported.empty());
        // Chunks finishing close together may share one report, so only rising values are
        // required, not a fixed number of reports.
        for (size_t i = 1; i < reported.size(); ++i) EXPECT_LT(reported[i - 1], reported[i]);
        EXPECT_EQ(reported.back(), 100u);
    }
}

// An error of the progress report itself ends the run too, with every thread ended.
TEST(ChunkedWork, AnErrorWhileReportingProgressEndsTheThreadsFirst) {
    std::atomic<int> running{0};
    EXPECT_THROW(ChunkedWork::Run(
                     1000, 1, 4,
                     [&](int32_t, size_t, size_t) {
                         running++;
                         std::this_thread::yield();
                         running--;
                     },
                     [](size_t) { throw std::logic_error("window gone"); }),
                 std::logic_error);
    // The exception leaves Run only after its threads are joined, so no body can still be counted.
    EXPECT_EQ(running.load(), 0);
}

TEST(ChunkedWork, WqThreadsForcesTheCountAndAnythingElseTakesTheCores) {
    const int32_t cores = [] {
        // An empty value counts as unset, which gives the machine's own count to compare with
        // below.
        ZVScopedEnv unset("WQ_THREADS", "");
        return WorkThreadCount();
    }();
    EXPECT_GE(cores, 1);
    EXPECT_LE(cores, kMaxWorkThreads);
    // A count asked for may exceed kMaxWorkThreads, as 12 does; only the limit of 64 applies. Text
    // after the number, as in "4x", makes the whole value invalid.
    struct Case {
        const char* text;
        int32_t threads;
    } cases[] = {{"1", 1}, {"3", 3}, {"12", 12}, {"1000", 64}, {"0", cores}, {"-2", cores}, {"4x", cores}, {"x", cores}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ZVScopedEnv env("WQ_THREADS", c.text);
        EXPECT_EQ(WorkThreadCount(), c.threads);
    }
}

TEST(ChunkedWork, ChunksGiveEveryThreadSeveralAndStayWithinTheLargest) {
    // The size is count / (threads * 4), held between 1 and the largest: 100000 / 32 = 3125 is cut
    // to 256, 1000 / 32 gives 31, and 13 / 16 gives 0, raised to 1.
    EXPECT_EQ(ChunkSizeFor(100000, 8), 256u);
    EXPECT_EQ(ChunkSizeFor(1000, 8), 31u);
    EXPECT_EQ(ChunkSizeFor(13, 4), 1u);
    EXPECT_EQ(ChunkSizeFor(0, 4), 1u);
}

}  // namespace
}  // namespace wq
