// The wait cursor.
#include "platform/TarnView/CWaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace wq {

CWaitCursor::CWaitCursor() {
    // The cast tells a graphical application from a plain QCoreApplication or none.
    if (dynamic_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        set_ = true;
    }
}

CWaitCursor::~CWaitCursor() {
    // Qt keeps overrides on a stack, so only an object that pushed one may pop.
    if (set_ && dynamic_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace wq
