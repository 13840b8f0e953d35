// The chunked run: threads take the next chunk from one counter, so chunks start in item
// order; the calling thread only waits, reports progress and ends every thread before it
// returns or raises an error.
#include "core/ChunkedWork.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace wq {

namespace {

// A count beyond this in WQ_THREADS is a typing error rather than a wish.
constexpr long kMostThreadsAsked = 64;
constexpr size_t kNone = std::numeric_limits<size_t>::max();

struct RunState {
    size_t count = 0;
    size_t chunk = 0;
    size_t chunks = 0;
    std::atomic<size_t> next{0};
    // The lowest chunk that failed, readable without the lock: a thread takes no chunk
    // after it, since no error of a later chunk can be the one raised.
    std::atomic<size_t> failedChunk{kNone};
    std::atomic<bool> stop{false};

    std::mutex mutex;
    std::condition_variable changed;
    size_t done = 0;
    int32_t running = 0;
    std::exception_ptr error;
};

void Work(RunState& s, const ChunkedWork::Body& body, int32_t worker) {
    while (!s.stop.load()) {
        const size_t c = s.next.fetch_add(1);
        if (c >= s.chunks || c > s.failedChunk.load()) break;
        const size_t begin = c * s.chunk;
        const size_t end = std::min(s.count, begin + s.chunk);
        std::exception_ptr error;
        try {
            body(worker, begin, end);
        } catch (...) {
            error = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            if (error && c < s.failedChunk.load()) {
                s.failedChunk.store(c);
                s.error = error;
            }
            s.done += end - begin;
        }
        s.changed.notify_one();
    }
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        --s.running;
    }
    s.changed.notify_one();
}

// Every thread started ends before the run returns, however it returns.
class Threads {
public:
    explicit Threads(RunState& s) : m_State(s) {}
    ~Threads() { StopAndJoin(); }
    Threads(const Threads&) = delete;
    Threads& operator=(const Threads&) = delete;

    void Start(const ChunkedWork::Body& body, int32_t worker) {
        {
            std::lock_guard<std::mutex> lock(m_State.mutex);
            ++m_State.running;
        }
        try {
            m_Threads.emplace_back([this, &body, worker] { Work(m_State, body, worker); });
        } catch (...) {
            std::lock_guard<std::mutex> lock(m_State.mutex);
            --m_State.running;
            throw;
        }
    }
    void StopAndJoin() {
        m_State.stop.store(true);
        Join();
    }
    void Join() {
        for (std::thread& t : m_Threads) {
            if (t.joinable()) t.join();
        }
    }

private:
    RunState& m_State;
    std::vector<std::thread> m_Threads;
};

}  // namespace

int32_t WorkThreadCount() {
    if (const char* text = std::getenv("WQ_THREADS"); text != nullptr && *text != '\0') {
        char* end = nullptr;
        const long asked = std::strtol(text, &end, 10);
        if (*end == '\0' && asked > 0) return static_cast<int32_t>(std::min(asked, kMostThreadsAsked));
    }
    const auto cores = static_cast<int32_t>(std::thread::hardware_concurrency());
    return std::clamp(cores, int32_t{1}, kMaxWorkThreads);
}

size_t ChunkSizeFor(size_t count, int32_t threads, size_t largest) {
    const size_t perThread = count / (static_cast<size_t>(std::max(threads, int32_t{1})) * 4);
    return std::clamp(perThread, size_t{1}, std::max(largest, size_t{1}));
}

void ChunkedWork::Run(size_t count, size_t chunk, int32_t threads, const Body& body, const Progress& progress) {
    if (count == 0) return;
    chunk = std::max(chunk, size_t{1});
    const size_t chunks = count / chunk + (count % chunk != 0 ? 1 : 0);
    const auto workers = static_cast<int32_t>(std::min(static_cast<size_t>(std::max(threads, int32_t{1})), chunks));

    // One thread would only wait for the calling one.
    if (workers == 1) {
        for (size_t begin = 0; begin < count; begin += chunk) {
            const size_t end = std::min(count, begin + chunk);
            body(0, begin, end);
            if (progress) progress(end);
        }
        return;
    }

    RunState s;
    s.count = count;
    s.chunk = chunk;
    s.chunks = chunks;
    Threads pool(s);
    for (int32_t w = 0; w < workers; ++w) pool.Start(body, w);

    size_t reported = 0;
    std::unique_lock<std::mutex> lock(s.mutex);
    while (true) {
        s.changed.wait(lock, [&] { return s.running == 0 || s.done != reported; });
        if (s.done != reported && progress) {
            reported = s.done;
            lock.unlock();
            // An error of the window's own ends the threads (the pool's destructor) first.
            progress(reported);
            lock.lock();
            continue;
        }
        reported = s.done;
        if (s.running == 0) break;
    }
    std::exception_ptr error = s.error;
    lock.unlock();
    pool.Join();
    if (error) std::rethrow_exception(error);
}

}  // namespace wq
