// Room for records of one size, carved from chunks that hold many of them: a table that
// reads a hundred thousand records asks the heap once per chunk rather than once per
// record. A record given back is handed out again; when the last one is given back the
// chunks go back to the heap. Safe to use from several threads.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace wq {

class RecordPool {
public:
    // Records of size bytes (rounded up to the strictest alignment), perChunk a chunk.
    RecordPool(size_t size, size_t perChunk);
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;

    // Room for one record of size bytes; another size goes to the heap as usual.
    void* Take(size_t size);
    // Gives back what Take handed out for the same size.
    void Give(void* p, size_t size) noexcept;

    // Records handed out and not given back, and the chunks held; for tests.
    size_t Live() const;
    size_t Chunks() const;

private:
    struct FreeRecord {
        FreeRecord* next;
    };

    const size_t size_;
    const size_t perChunk_;
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    // Records never handed out in the last chunk, then those given back.
    size_t unused_ = 0;
    FreeRecord* free_ = nullptr;
    size_t live_ = 0;
};

}  // namespace wq
