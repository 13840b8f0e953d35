// Memory for the records a loaded business holds by the hundred thousand. A business of
// 100,000 fixed assets keeps about 450 MB of asset blocks and 120 MB of statement values;
// taken from the heap 4 KB page by page, the kernel's page faults alone cost nearly as
// much as reading the rows. These come instead from large regions the kernel is asked to
// back with huge pages, which it faults in 2 MB at a time when it can.
#pragma once

#include <cstddef>
#include <limits>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

namespace wq {

// Blocks carved from huge-page regions, kept by size once released. Safe to share between
// threads.
class BlockArena {
public:
    // Sizes are rounded up to the alignment of any record; a size above largestBlock does
    // not fit a region and is refused with std::bad_alloc.
    explicit BlockArena(std::size_t regionSize);
    ~BlockArena();
    BlockArena(const BlockArena&) = delete;
    BlockArena& operator=(const BlockArena&) = delete;

    void* Take(std::size_t size);
    void Give(void* block, std::size_t size) noexcept;
    std::size_t RegionCount() const;

    static std::size_t Rounded(std::size_t size);

private:
    const std::size_t m_RegionSize;
    mutable std::mutex m_Lock;
    std::unordered_map<std::size_t, void*> m_FreeBlocks;  // linked through the blocks
    std::vector<void*> m_Regions;
    char* m_Next = nullptr;
    char* m_End = nullptr;
};

namespace record_arena {

// A block of the given size, aligned for any record. Freed blocks are kept by size and
// handed out again (the next business read reuses them); the regions stay with the
// process. Throws std::bad_alloc.
void* Allocate(std::size_t size);
void Release(void* block, std::size_t size) noexcept;

// One region of its own for a large array, given back to the system when released.
// Throws std::bad_alloc.
void* AllocateLarge(std::size_t size);
void ReleaseLarge(void* block, std::size_t size) noexcept;

}  // namespace record_arena

// A standard allocator drawing on one of the two kinds of memory above.
template <class T, void* (*Take)(std::size_t), void (*Give)(void*, std::size_t) noexcept>
struct RecordArrayAllocator {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = RecordArrayAllocator<U, Take, Give>;
    };

    RecordArrayAllocator() = default;
    template <class U>
    RecordArrayAllocator(const RecordArrayAllocator<U, Take, Give>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(Take(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { Give(p, n * sizeof(T)); }

    template <class U>
    friend bool operator==(const RecordArrayAllocator&, const RecordArrayAllocator<U, Take, Give>&) noexcept {
        return true;
    }
};

// For the small arrays every line holds.
template <class T>
using ArenaAllocator = RecordArrayAllocator<T, record_arena::Allocate, record_arena::Release>;
// For a vector of many records.
template <class T>
using LargeArrayAllocator = RecordArrayAllocator<T, record_arena::AllocateLarge, record_arena::ReleaseLarge>;

}  // namespace wq
