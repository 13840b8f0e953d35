// Screenshots of widgets.
#include "platform/TarnView/ZVScreenshot.h"

#include <QCoreApplication>
#include <QLayout>
#include <QPixmap>
#include <QWidget>
#include <filesystem>
#include <system_error>

namespace wq {

bool ZVSaveScreenshot(QWidget& widget, const std::string& pngPath) {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::path(pngPath).parent_path();
    // A bare name such as "shot.png" has no parent folder, and there is nothing to create.
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
        if (error) {
            return false;
        }
    }
    // Applies pending layout changes and events first, so the picture shows the final geometry
    // even of a widget just changed.
    if (widget.layout() != nullptr) {
        widget.layout()->activate();
    }
    QCoreApplication::processEvents();
    QPixmap picture = widget.grab();
    // A widget without area gives a null picture, which counts as failure.
    return !picture.isNull() && picture.save(QString::fromStdString(pngPath), "PNG");
}

}  // namespace wq
