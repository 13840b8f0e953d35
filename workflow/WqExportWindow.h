// The window side of the export run of step 3: what the run asks the person (the file to
// save under) and tells them (message boxes), and how the run ended. The asset-type
// dialog answers with the save dialog and the program's boxes; tests answer without any
// window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace wq {

class IWqExportWindow {
public:
    virtual ~IWqExportWindow() = default;
    // The path chosen for the file, offered as proposedName in folder ("" leaves the
    // folder to the chooser); nothing when the person cancelled.
    virtual std::optional<std::string> ChooseExportFile(const std::string& proposedName, const std::string& folder) = 0;
    // A message box (MB_* style); the answer.
    virtual int ShowMessage(const std::string& text, uint32_t style) = 0;
};

enum class WqExportResult {
    kWritten,     // the file was written
    kNoLines,     // nothing to export (shown): the dialog stays for another choice
    kNotChosen,   // the person cancelled the file chooser: the dialog stays
    kNotWritten,  // the access log or the file failed (shown): the step failed
};

}  // namespace wq
