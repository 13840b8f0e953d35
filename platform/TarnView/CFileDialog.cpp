// The file dialog.
#include "platform/TarnView/CFileDialog.h"

#include <QFileDialog>
#include <filesystem>

#include "platform/TarnView/CZVDialog.h"
#include "platform/TarnView/ZVUnattended.h"
#include "platform/Windows/MessageBox.h"

namespace wq {

CFileDialog::CFileDialog(int openFileDialog, const std::string& defaultExt, const std::string& fileName, uint32_t flags,
                         const std::string& filter, QWidget* parent)
    : open_(openFileDialog != 0),
      defaultExt_(defaultExt),
      fileName_(fileName),
      flags_(flags),
      filter_(filter),
      parent_(parent) {}

// Splits at the bars, then takes the parts two by two as description and patterns. "Text|*.txt||"
// gives Text, *.txt and one empty part. That last part has no partner, so the pair loop leaves it
// out.
std::vector<std::pair<std::string, std::string>> CFileDialog::ParseFilter(const std::string& filter) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < filter.size()) {
        size_t bar = filter.find('|', start);
        if (bar == std::string::npos) {
            // Text after the last bar still counts as a part. start then moves past the end, which
            // finishes the loop.
            bar = filter.size();
        }
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty() && parts[i + 1].empty()) {
            break;  // the closing "||"
        }
        pairs.emplace_back(parts[i], parts[i + 1]);
    }
    return pairs;
}

std::string CFileDialog::ProposedPath(const std::string& name) const {
    std::filesystem::path file(name);
    // The default extension is added only to a name that has none: with "txt", "report" becomes
    // "report.txt" and "report.csv" stays.
    if (!defaultExt_.empty() && !file.has_extension()) {
        file += "." + defaultExt_;
    }
    if (file.is_absolute()) {
        return file.string();
    }
    // A relative name is placed in the initial folder, or in the process's current folder when
    // none is set.
    std::filesystem::path folder = initialDir_.empty() ? std::filesystem::current_path() : std::filesystem::path(initialDir_);
    return (folder / file).string();
}

std::string CFileDialog::GetFileName() const {
    return std::filesystem::path(path_).filename().string();
}

std::string CFileDialog::GetFileExt() const {
    std::string ext = std::filesystem::path(path_).extension().string();
    // extension() includes the dot, which is cut off here. The empty case is returned first
    // because substr(1) on an empty string throws.
    return ext.empty() ? ext : ext.substr(1);
}

std::string CFileDialog::GetFolderPath() const {
    return std::filesystem::path(path_).parent_path().string();
}

int CFileDialog::DoModal() {
    // While a driver is current, it answers in place of the user and no Qt dialog is built. Its
    // result is passed on unchanged.
    if (ZVUnattended* driver = ZVUnattended::Current()) {
        return driver->RunFileDialog(*this);
    }
    return RunQt();
}

int CFileDialog::RunQt() {
    QWidget* parent = parent_ != nullptr ? parent_ : CZVDialog::GetActiveDialog();
    QFileDialog dialog(parent, QString::fromUtf8(open_ ? "開く" : "名前を付けて保存"),
                       QString::fromStdString(initialDir_));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(open_ ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Only opening with OFN_FILEMUSTEXIST demands an existing file. Saving needs AnyFile, since
    // the name may be new.
    dialog.setFileMode(open_ && (flags_ & OFN_FILEMUSTEXIST) != 0 ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The Qt option is the reverse of the flag: without OFN_OVERWRITEPROMPT the question about
    // replacing a file is switched off.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, (flags_ & OFN_OVERWRITEPROMPT) == 0);
    QStringList filters;
    for (const auto& [description, patterns] : ParseFilter(filter_)) {
        QString text = QString::fromStdString(description);
        // Qt reads the patterns from the description's closing brackets.
        if (!text.endsWith(QLatin1Char(')'))) {
            // "Text" with "*.txt;*.csv" becomes "Text (*.txt *.csv)", as Qt separates patterns by
            // spaces. A description already ending in a bracket is passed as it is, so the
            // patterns inside it are the ones that apply.
            text += QStringLiteral(" (") + QString::fromStdString(patterns).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                    QLatin1Char(')');
        }
        filters << text;
    }
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
    }
    if (!defaultExt_.empty()) {
        dialog.setDefaultSuffix(QString::fromStdString(defaultExt_));
    }
    if (!fileName_.empty()) {
        dialog.selectFile(QString::fromStdString(fileName_));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        // Returns before path_ is written, so after a cancel the getters still give the path from
        // before.
        return IDCANCEL;
    }
    path_ = dialog.selectedFiles().constFirst().toStdString();
    return IDOK;
}

}  // namespace wq
