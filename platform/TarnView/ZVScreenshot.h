// Saves what a widget shows as a PNG file, for checking a dialog's layout without a
// screen (the offscreen platform renders it the same way).
#pragma once

#include <string>

class QWidget;

namespace wq {

// Creates the file's folder when needed; true when the file was written.
bool ZVSaveScreenshot(QWidget& widget, const std::string& pngPath);

}  // namespace wq
