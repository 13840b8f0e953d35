// The program's settings by name: a typed getter and setter for each single value the
// program reads or writes, all under the settings pair below, which is written only
// here. The stored sections, names and formats are those earlier versions wrote, so an
// installation's settings keep working. The asset-type lists and the first-run check
// stay with CWQRegist, reached through Registry().
#pragma once

#include <cstdint>
#include <string>

#include "core/CWQRegist.h"

namespace wq {

// The settings pair: the product's key and this program's key under it. Objects that
// talk to the data-management platform pass the same pair.
inline constexpr char kWqProductKey[] = "TOLVE";
inline constexpr char kWqProgramKey[] = "Wq70";

class CWQSettings {
public:
    // redirect 1 follows the installation's key redirection, as the single values are
    // read; 0 reaches the pair's own copy (the asset-type lists). Throws CWQException
    // when the settings cannot be opened.
    explicit CWQSettings(int redirect = 1);
    // Another program of the product, whose settings share the layout (the search filter
    // serves two programs).
    CWQSettings(const std::string& programKey, int redirect);
    CWQSettings(const CWQSettings&) = delete;
    CWQSettings& operator=(const CWQSettings&) = delete;

    // A value that is missing reads as "" or 0; a store that cannot be read throws.

    // The folder the last export file was saved in.
    std::string GetExportFolder();
    void SetExportFolder(const std::string& folder);
    // How monthly amounts are rounded for a new business.
    int32_t GetGetujiHasuuSyori();

    // The server and database the data-set list opens on.
    bool HasDefaultServer();
    std::string GetDefaultServer();
    void SetDefaultServer(const std::string& server);
    bool HasDefaultDatabase();
    void SetDefaultDatabase(const std::string& database);
    // The business database of the master-data service the search filter used last.
    std::string GetDefaultBopDatabase();
    void SetDefaultBopDatabase(const std::string& name);
    // The owner the program's databases are created under.
    void SetOwnerName(const std::string& owner);

    // Dialog behaviour: moving the whole window, Enter as Tab.
    uint32_t GetFullMoveMode();
    uint32_t GetEnterMoveMode();

    // The installation's folder and the program's folder below it.
    std::string GetCurrentFolder();
    std::string GetProgramFolder();

    CWQRegist& Registry() { return regist_; }

private:
    std::string Text(const char* section, const char* name);

    CWQRegist regist_;
};

}  // namespace wq
