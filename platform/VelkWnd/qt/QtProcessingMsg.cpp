// The Qt progress dialog behind the progress window.
#include "platform/VelkWnd/qt/QtProcessingMsg.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace wq {

// Defined here, as is the destructor, because the unique_ptr member needs the complete
// QProgressDialog type that the header only declares.
QtProcessingMsg::QtProcessingMsg() = default;

QtProcessingMsg::~QtProcessingMsg() {
    // Closes a dialog whose owner did not call End; after an earlier End this does nothing.
    End();
}

void QtProcessingMsg::Start(int32_t, int32_t, int32_t) {
    // A second Start keeps the dialog that is already open.
    if (dialog_) {
        return;
    }
    // No close button and no cancel button: the loader cannot be interrupted half-way.
    dialog_ = std::make_unique<QProgressDialog>(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog_->setCancelButton(nullptr);
    dialog_->setWindowModality(Qt::ApplicationModal);
    // Without this the dialog would wait for Qt's default delay before appearing.
    dialog_->setMinimumDuration(0);
    // Reaching the maximum must not hide or reset the dialog, since further messages and ranges
    // may follow; it stays until End.
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumWidth(360);
    // Brings in the caption, message and bar state that arrived before the dialog existed.
    Apply();
    dialog_->show();
    QCoreApplication::processEvents();
}

void QtProcessingMsg::SetCaption(const std::string& caption) {
    caption_ = caption;
    Apply();
}

void QtProcessingMsg::SetMessage(const std::string& message) {
    message_ = message;
    Apply();
}

void QtProcessingMsg::OnProgressMessage(uint32_t, uintptr_t, intptr_t, const ProgressState& state) {
    // Taken before state_ is overwritten, to tell below whether the percentage moved.
    int32_t before = state_.Percent();
    state_ = state;
    if (dialog_) {
        // An inverted range is shown as the single value min, matching where the control pins the
        // position.
        dialog_->setRange(state_.min, std::max(state_.min, state_.max));
        dialog_->setValue(state_.pos);
        // Repaint only when the shown percentage moves: the loader steps once per row.
        if (state_.Percent() != before) {
            QCoreApplication::processEvents();
        }
    }
}

void QtProcessingMsg::End() {
    if (dialog_) {
        dialog_->close();
        dialog_.reset();
    }
}

void QtProcessingMsg::Apply() {
    if (!dialog_) {
        return;
    }
    dialog_->setWindowTitle(QString::fromStdString(caption_));
    dialog_->setLabelText(QString::fromStdString(message_));
    dialog_->setRange(state_.min, std::max(state_.min, state_.max));
    dialog_->setValue(state_.pos);
    QCoreApplication::processEvents();
}

ProcessingMsgBackendFactory InstallQtProcessingMsgBackend() {
    // Making the backend opens no window; the dialog is created in Start.
    return SetProcessingMsgBackendFactory([]() -> std::unique_ptr<IProcessingMsgBackend> {
        return std::make_unique<QtProcessingMsg>();
    });
}

}  // namespace wq
