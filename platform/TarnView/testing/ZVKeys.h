// Sends a key to a widget as the keyboard does: press and release through QApplication,
// so application-wide event filters see it first.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>

namespace wq::testing {

inline void SendKey(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(target, &release);
}

inline void TypeText(QWidget* target, const QString& text) {
    for (QChar c : text) {
        SendKey(target, Qt::Key_unknown, Qt::NoModifier, QString(c));
    }
}

}  // namespace wq::testing
