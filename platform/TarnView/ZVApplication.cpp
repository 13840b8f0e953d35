// The Qt application and the run's ports.
#include "platform/TarnView/ZVApplication.h"

#include <QApplication>
#include <QFontDatabase>
#include <cstdio>
#include <cstdlib>

#include "platform/TarnView/QtMessageBoxHandler.h"
#include "platform/TarnView/ZVUnattended.h"
#include "platform/VelkWnd/StderrProcessingMsg.h"
#include "platform/VelkWnd/qt/QtProcessingMsg.h"

namespace wq {
namespace {

QtMessageHandler g_qtHandler = nullptr;
QApplication* g_created = nullptr;

// The offscreen platform reports every window call it leaves out ("This plugin does not
// support raise()"); in an unattended run standard error is the run's log, so those go.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    if (g_qtHandler != nullptr) {
        g_qtHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

void PreferJapaneseFont(QApplication& app) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        return;  // a desktop brings its own fonts
    }
    for (const char* family : {"IPAexGothic", "IPAGothic", "Noto Sans CJK JP"}) {
        if (QFontDatabase::families().contains(QLatin1String(family))) {
            QFont font{QString::fromLatin1(family)};
            font.setPointSize(10);
            app.setFont(font);
            return;
        }
    }
}

}  // namespace

QApplication& ZVEnsureApplication() {
    if (auto* existing = dynamic_cast<QApplication*>(QCoreApplication::instance())) {
        return *existing;
    }
    const char* answers = std::getenv(ZVUnattended::kEnvironmentVariable);
    if (answers != nullptr && *answers != '\0' && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    static int argc = 1;
    static char name[] = "WQ70toPV70";
    static char* argv[] = {name, nullptr};
    // Never destroyed by a static destructor: Qt's own statics may be gone by then.
    g_created = new QApplication(argc, argv);
    QApplication* app = g_created;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        g_qtHandler = qInstallMessageHandler(QuietOffscreen);
    }
    PreferJapaneseFont(*app);
    return *app;
}

void ZVDestroyApplication() {
    delete g_created;
    g_created = nullptr;
}

ZVRunUi::ZVRunUi() : driver_(ZVUnattended::FromEnvironment()) {
    if (driver_) {
        progress_ = std::make_unique<ScopedProcessingMsgBackend>(
            []() -> std::unique_ptr<IProcessingMsgBackend> { return std::make_unique<StderrProcessingMsg>(); });
        return;
    }
    boxes_ = std::make_unique<ScopedMessageBoxHandler>(ShowQtMessageBox);
    progress_ = std::make_unique<ScopedProcessingMsgBackend>(
        []() -> std::unique_ptr<IProcessingMsgBackend> { return std::make_unique<QtProcessingMsg>(); });
}

ZVRunUi::~ZVRunUi() = default;

}  // namespace wq
