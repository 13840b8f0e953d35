// The process's Qt application and the ports of one run. An unattended run needs no
// display: without a platform chosen it runs on Qt's offscreen platform, where the
// Japanese font of the font package is used so that texts and screenshots render.
#pragma once

#include <memory>

#include "platform/VelkWnd/ProcessingMsgBackend.h"
#include "platform/Windows/MessageBox.h"

class QApplication;

namespace wq {

class ZVUnattended;

// The QApplication, created on first use when the process has none. One created here
// lives until ZVDestroyApplication, which must run before the process's static
// destructors (the end of main); left alone, it is simply never destroyed.
QApplication& ZVEnsureApplication();
void ZVDestroyApplication();

// Sets up the ports for the whole run and takes them back when it ends: with
// TOLVE_UNATTENDED, the unattended driver answers dialogs and message boxes and progress
// goes to standard error; without, message boxes and the progress window are Qt windows
// for a person. Throws ZVUnattendedError when the answers file cannot be read.
class ZVRunUi {
public:
    ZVRunUi();
    ~ZVRunUi();
    ZVRunUi(const ZVRunUi&) = delete;
    ZVRunUi& operator=(const ZVRunUi&) = delete;

    bool IsUnattended() const { return driver_ != nullptr; }
    ZVUnattended* Driver() const { return driver_.get(); }

private:
    std::unique_ptr<ZVUnattended> driver_;
    std::unique_ptr<ScopedMessageBoxHandler> boxes_;
    std::unique_ptr<ScopedProcessingMsgBackend> progress_;
};

}  // namespace wq
