// The backend factory of the progress window.
#include "platform/VelkWnd/ProcessingMsgBackend.h"

#include <mutex>

#include "platform/VelkWnd/StderrProcessingMsg.h"

namespace wq {
namespace {

// Held for each read or change of the factory that Current() returns.
std::mutex g_mutex;

std::unique_ptr<IProcessingMsgBackend> MakeStderrBackend() {
    return std::make_unique<StderrProcessingMsg>();
}

// A local static is set up on first use, so the built-in factory is in place however early a
// caller arrives.
ProcessingMsgBackendFactory& Current() {
    static ProcessingMsgBackendFactory factory = MakeStderrBackend;
    return factory;
}

}  // namespace

std::unique_ptr<IProcessingMsgBackend> CreateProcessingMsgBackend() {
    ProcessingMsgBackendFactory factory;
    {
        std::lock_guard lock(g_mutex);
        // Copied under the lock but called after it is released, so a factory that calls back into
        // these functions does not deadlock.
        factory = Current();
    }
    return factory();
}

ProcessingMsgBackendFactory SetProcessingMsgBackendFactory(ProcessingMsgBackendFactory factory) {
    std::lock_guard lock(g_mutex);
    ProcessingMsgBackendFactory previous = std::move(Current());
    Current() = factory ? std::move(factory) : ProcessingMsgBackendFactory(MakeStderrBackend);
    return previous;
}

}  // namespace wq
