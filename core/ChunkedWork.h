// Independent pieces of work spread over a few threads: the items [0, count) handed out
// in contiguous chunks, the calling thread waiting and reporting progress. An exception
// leaving a chunk stops the run; once every thread has ended, the one of the lowest
// chunk is raised again on the calling thread, as a loop over the items would raise it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace wq {

// Threads a recalculation uses: WQ_THREADS when it names a positive count (1 keeps the
// serial code path), else the machine's cores, at most kMaxWorkThreads, at least 1.
inline constexpr int32_t kMaxWorkThreads = 8;
int32_t WorkThreadCount();

// A chunk size that gives every thread several chunks, so an uneven one does not hold
// the others up, and at most `largest` items.
size_t ChunkSizeFor(size_t count, int32_t threads, size_t largest = 256);

class ChunkedWork {
public:
    // body(worker, begin, end) handles the items [begin, end) in order on the thread
    // numbered worker (0 .. threads-1); progress(done) runs on the calling thread only,
    // with the number of items finished so far.
    using Body = std::function<void(int32_t worker, size_t begin, size_t end)>;
    using Progress = std::function<void(size_t done)>;

    // Runs every chunk on `threads` threads (at least 1) and returns when all have ended.
    static void Run(size_t count, size_t chunk, int32_t threads, const Body& body, const Progress& progress = {});
};

}  // namespace wq
