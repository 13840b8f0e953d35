// The progress window of a person's run: a QProgressDialog without a cancel button,
// modal over the application while the loader works on the user-interface thread.
#pragma once

#include <memory>

#include "platform/VelkWnd/ProcessingMsgBackend.h"

class QProgressDialog;

namespace wq {

class QtProcessingMsg : public IProcessingMsgBackend {
public:
    QtProcessingMsg();
    ~QtProcessingMsg() override;

    void Start(int32_t kind, int32_t style, int32_t flags) override;
    void SetCaption(const std::string& caption) override;
    void SetMessage(const std::string& message) override;
    void OnProgressMessage(uint32_t message, uintptr_t wParam, intptr_t lParam, const ProgressState& state) override;
    void End() override;

private:
    void Apply();

    std::unique_ptr<QProgressDialog> dialog_;
    std::string caption_;
    std::string message_;
    ProgressState state_;
};

// Makes every progress window from now on a Qt one; returns the factory it replaces.
ProcessingMsgBackendFactory InstallQtProcessingMsgBackend();

}  // namespace wq
