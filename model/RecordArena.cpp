#include "model/RecordArena.h"

#include <sys/mman.h>

#include <cstdint>

// Under AddressSanitizer a released block is poisoned until it is handed out again, so
// that a record used after its release, or released twice, is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define WQ_ARENA_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WQ_ARENA_POISON 1
#endif
#endif
#ifdef WQ_ARENA_POISON
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(block, size) ((void)(block), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(block, size) ((void)(block), (void)(size))
#endif

namespace wq {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// A region holds about seven thousand asset blocks.
constexpr std::size_t kRegion = std::size_t{32} << 20;
// Larger blocks are rare and go to the ordinary heap.
constexpr std::size_t kLargestBlock = std::size_t{1} << 20;

constexpr std::size_t RoundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

// Whole huge pages aligned on a huge page, so that the kernel can back every one of them;
// the advice is a wish, and without it the region works as ordinary memory.
void* MapRegion(std::size_t size) {
    const std::size_t mapped = size + kHugePage;
    void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto base = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t start = RoundUp(base, kHugePage);
    if (start > base) munmap(raw, start - base);
    const std::uintptr_t tail = start + size;
    if (base + mapped > tail) munmap(reinterpret_cast<void*>(tail), base + mapped - tail);
    madvise(reinterpret_cast<void*>(start), size, MADV_HUGEPAGE);
    // The addresses may have held an arena before, whose released blocks were poisoned.
    ASAN_UNPOISON_MEMORY_REGION(reinterpret_cast<void*>(start), size);
    return reinterpret_cast<void*>(start);
}

// Never destroyed: blocks may still be released while the program ends.
BlockArena& TheArena() {
    static BlockArena* arena = new BlockArena(kRegion);
    return *arena;
}

}  // namespace

BlockArena::BlockArena(std::size_t regionSize) : m_RegionSize(RoundUp(regionSize, kHugePage)) {}

BlockArena::~BlockArena() {
    for (void* region : m_Regions) munmap(region, m_RegionSize);
}

std::size_t BlockArena::Rounded(std::size_t size) { return RoundUp(size == 0 ? 1 : size, alignof(std::max_align_t)); }

void* BlockArena::Take(std::size_t size) {
    const std::size_t rounded = Rounded(size);
    if (rounded > m_RegionSize) throw std::bad_alloc();
    std::lock_guard<std::mutex> hold(m_Lock);
    void*& head = m_FreeBlocks[rounded];
    if (head != nullptr) {
        void* block = head;
        ASAN_UNPOISON_MEMORY_REGION(block, rounded);
        head = *static_cast<void**>(block);
        return block;
    }
    if (static_cast<std::size_t>(m_End - m_Next) < rounded) {
        m_Regions.reserve(m_Regions.size() + 1);
        m_Next = static_cast<char*>(MapRegion(m_RegionSize));
        m_End = m_Next + m_RegionSize;
        m_Regions.push_back(m_Next);
    }
    void* block = m_Next;
    m_Next += rounded;
    return block;
}

void BlockArena::Give(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    const std::size_t rounded = Rounded(size);
    std::lock_guard<std::mutex> hold(m_Lock);
    // The list heads exist for every size a block was taken at.
    void*& head = m_FreeBlocks[rounded];
    *static_cast<void**>(block) = head;
    head = block;
    ASAN_POISON_MEMORY_REGION(block, rounded);
}

std::size_t BlockArena::RegionCount() const {
    std::lock_guard<std::mutex> hold(m_Lock);
    return m_Regions.size();
}

namespace record_arena {

void* Allocate(std::size_t size) {
    if (BlockArena::Rounded(size) > kLargestBlock) return ::operator new(size);
    return TheArena().Take(size);
}

void Release(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (BlockArena::Rounded(size) > kLargestBlock) {
        ::operator delete(block);
        return;
    }
    TheArena().Give(block, size);
}

void* AllocateLarge(std::size_t size) {
    if (size < kHugePage) return ::operator new(size);
    return MapRegion(RoundUp(size, kHugePage));
}

void ReleaseLarge(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (size < kHugePage) {
        ::operator delete(block);
        return;
    }
    munmap(block, RoundUp(size, kHugePage));
}

}  // namespace record_arena

}  // namespace wq
