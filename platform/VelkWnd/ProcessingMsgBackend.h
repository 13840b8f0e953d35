// What shows a progress window: one backend object per window, made by a replaceable
// factory. The built-in factory prints a progress line on standard error; a person's run
// installs the Qt progress dialog, tests install the recording double.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/VelkWnd/CVelkWndProgressCtrl.h"

namespace wq {

class IProcessingMsgBackend {
public:
    virtual ~IProcessingMsgBackend() = default;
    virtual void Start(int32_t kind, int32_t style, int32_t flags) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetMessage(const std::string& message) = 0;
    // Every message the bar received, with the bar's state after it.
    virtual void OnProgressMessage(uint32_t message, uintptr_t wParam, intptr_t lParam, const ProgressState& state) = 0;
    virtual void End() = 0;
};

using ProcessingMsgBackendFactory = std::function<std::unique_ptr<IProcessingMsgBackend>()>;

std::unique_ptr<IProcessingMsgBackend> CreateProcessingMsgBackend();

// Installs a factory and returns the one it replaces; an empty factory restores the
// built-in one.
ProcessingMsgBackendFactory SetProcessingMsgBackendFactory(ProcessingMsgBackendFactory factory);

class ScopedProcessingMsgBackend {
public:
    explicit ScopedProcessingMsgBackend(ProcessingMsgBackendFactory factory)
        : previous_(SetProcessingMsgBackendFactory(std::move(factory))) {}
    ~ScopedProcessingMsgBackend() { SetProcessingMsgBackendFactory(std::move(previous_)); }
    ScopedProcessingMsgBackend(const ScopedProcessingMsgBackend&) = delete;
    ScopedProcessingMsgBackend& operator=(const ScopedProcessingMsgBackend&) = delete;

private:
    ProcessingMsgBackendFactory previous_;
};

}  // namespace wq
