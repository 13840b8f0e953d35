// The chunks of a record pool and the list of records given back.
#include "model/RecordPool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// Room not handed out stays poisoned, so a record used after it was given back is
// still caught where the address sanitizer runs.
#define WQ_POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define WQ_POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define WQ_POOL_POISON(p, n) ((void)(p), (void)(n))
#define WQ_POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace wq {

namespace {

constexpr size_t kAlign = alignof(std::max_align_t);

size_t Rounded(size_t size) {
    const size_t least = size < sizeof(void*) ? sizeof(void*) : size;
    return (least + kAlign - 1) / kAlign * kAlign;
}

}  // namespace

RecordPool::RecordPool(size_t size, size_t perChunk) : size_(Rounded(size)), perChunk_(perChunk == 0 ? 1 : perChunk) {}

void* RecordPool::Take(size_t size) {
    if (Rounded(size) != size_) return ::operator new(size);
    std::lock_guard<std::mutex> lock(mutex_);
    if (free_ != nullptr) {
        FreeRecord* r = free_;
        WQ_POOL_UNPOISON(r, size_);
        free_ = r->next;
        ++live_;
        return r;
    }
    if (unused_ == 0) {
        // new[] of bytes is aligned for any object of the fundamental alignments.
        chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size_ * perChunk_));
        WQ_POOL_POISON(chunks_.back().get(), size_ * perChunk_);
        unused_ = perChunk_;
    }
    std::byte* chunk = chunks_.back().get();
    void* p = chunk + size_ * (perChunk_ - unused_);
    WQ_POOL_UNPOISON(p, size_);
    --unused_;
    ++live_;
    return p;
}

void RecordPool::Give(void* p, size_t size) noexcept {
    if (p == nullptr) return;
    if (Rounded(size) != size_) {
        ::operator delete(p);
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    --live_;
    if (live_ == 0) {
        // Nothing is out: the whole room goes back, so a closed data set keeps none.
        for (auto& chunk : chunks_) WQ_POOL_UNPOISON(chunk.get(), size_ * perChunk_);
        chunks_.clear();
        free_ = nullptr;
        unused_ = 0;
        return;
    }
    FreeRecord* r = ::new (p) FreeRecord{free_};
    free_ = r;
    WQ_POOL_POISON(static_cast<std::byte*>(p) + sizeof(FreeRecord), size_ - sizeof(FreeRecord));
}

size_t RecordPool::Live() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return live_;
}

size_t RecordPool::Chunks() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return chunks_.size();
}

}  // namespace wq
