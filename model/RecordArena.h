// Memory for the records a loaded business holds by the hundred thousand. A business of
// 100,000 fixed assets keeps about 450 MB of asset blocks and 120 MB of statement values;
// taken from the heap 4 KB page by page, the kernel's page faults alone cost more than
// reading the rows. These come instead from large regions the kernel is asked to back
// with huge pages, which it faults in 2 MB at a time when it can.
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

// False when every block comes from the ordinary heap, as under AddressSanitizer.
bool UsesRegions();

// One region of its own for a large array, given back to the system when released.
// Throws std::bad_alloc.
void* AllocateLarge(std::size_t size);
void ReleaseLarge(void* block, std::size_t size) noexcept;

}  // namespace record_arena

// A standard allocator over the arena's blocks, for the small arrays every line holds.
template <class T>
struct ArenaAllocator {
    using value_type = T;

    ArenaAllocator() = default;
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(record_arena::Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { record_arena::Release(p, n * sizeof(T)); }

    template <class U>
    friend bool operator==(const ArenaAllocator&, const ArenaAllocator<U>&) noexcept {
        return true;
    }
};

// A standard allocator over the large regions, for a vector of many records.
template <class T>
struct LargeArrayAllocator {
    using value_type = T;

    LargeArrayAllocator() = default;
    template <class U>
    LargeArrayAllocator(const LargeArrayAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(record_arena::AllocateLarge(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { record_arena::ReleaseLarge(p, n * sizeof(T)); }

    template <class U>
    friend bool operator==(const LargeArrayAllocator&, const LargeArrayAllocator<U>&) noexcept {
        return true;
    }
};

}  // namespace wq
