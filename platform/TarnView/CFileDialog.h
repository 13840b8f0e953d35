// Open and save file dialog on QFileDialog (Qt's own, never the desktop's, so both runs
// look and behave alike), with the Windows arguments: default extension, default file
// name, OFN_* flags and the filter text "description|patterns|…||". Under the unattended
// driver it takes its path from the answers file instead of asking.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace wq {

constexpr uint32_t OFN_READONLY = 0x1;
constexpr uint32_t OFN_OVERWRITEPROMPT = 0x2;
constexpr uint32_t OFN_HIDEREADONLY = 0x4;
constexpr uint32_t OFN_PATHMUSTEXIST = 0x800;
constexpr uint32_t OFN_FILEMUSTEXIST = 0x1000;

class CFileDialog {
public:
    CFileDialog(int openFileDialog, const std::string& defaultExt = {}, const std::string& fileName = {},
                uint32_t flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const std::string& filter = {},
                QWidget* parent = nullptr);
    virtual ~CFileDialog() = default;

    // The section of the answers file.
    virtual const char* GetDialogClassName() const { return "CFileDialog"; }

    void SetInitialDir(const std::string& folder) { initialDir_ = folder; }
    const std::string& GetInitialDir() const { return initialDir_; }

    // IDOK with a path chosen, IDCANCEL otherwise.
    virtual int DoModal();

    std::string GetPathName() const { return path_; }
    std::string GetFileName() const;
    std::string GetFileExt() const;
    std::string GetFolderPath() const;

    bool IsOpenDialog() const { return open_; }
    uint32_t GetFlags() const { return flags_; }
    const std::string& GetDefaultExt() const { return defaultExt_; }
    const std::string& GetDefaultFileName() const { return fileName_; }

    // (description, patterns) pairs of a Windows filter text; patterns stay ";"-separated.
    static std::vector<std::pair<std::string, std::string>> ParseFilter(const std::string& filter);
    // The path a confirmed dialog gives when nobody changes the name: the default name
    // with the default extension added when it has none, in the initial folder (the
    // working folder when none is set). A relative name is taken in the same way.
    std::string ProposedPath(const std::string& name) const;
    std::string ProposedPath() const { return ProposedPath(fileName_); }

    // The path a confirmed dialog gives.
    void SetPathName(const std::string& path) { path_ = path; }

private:
    int RunQt();

    bool open_;
    std::string defaultExt_;
    std::string fileName_;
    uint32_t flags_;
    std::string filter_;
    QWidget* parent_;
    std::string initialDir_;
    std::string path_;
};

}  // namespace wq
