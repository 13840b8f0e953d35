// Test helpers of the data-management stand-in.
#include "platform/XqCatalogue/testing/XqTestHome.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/TarnBase/TarnBpStringEncode16.h"

namespace wq {

XqTestHome::XqTestHome() {
    // mkdtemp writes the chosen name over the six X characters, so it needs a string of our own
    // that it can change.
    std::string pattern = (std::filesystem::temp_directory_path() / "wq-xqm-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    // Copied before setenv replaces the value; left empty when the variable was not set, so that
    // the destructor removes it again.
    if (const char* old = std::getenv("TOLVE_HOME")) previous_ = old;
    ::setenv("TOLVE_HOME", dir_.c_str(), 1);
}

XqTestHome::~XqTestHome() {
    if (previous_)
        ::setenv("TOLVE_HOME", previous_->c_str(), 1);
    else
        ::unsetenv("TOLVE_HOME");
    // The error code overload reports a failed removal without throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

// Adds the two rows that describe a data set in one transaction, joined by the key, then makes its
// file.
int64_t XqTestAddDataSet(const XqDatabaseInfo& database, const XqTestDataSet& data) {
    XqSqliteDb m = XqCatalogue::OpenMaster(database.id);
    m.Exec("BEGIN IMMEDIATE");
    XqSqliteStmt cm(m.get(),
                    "INSERT INTO CmDataManage (KomonsakiCode, CmEN16_KomonsakiName, HojinKojinKubun, CompletionFlag, "
                    "DataUpdateDate) VALUES (?1, ?2, ?3, 0, '2024-01-10 09:30:00')");
    cm.BindText(1, data.code);
    cm.BindText(2, TarnBpStringEncode16(data.name));
    cm.BindInt(3, data.kubun);
    cm.Step();
    // Read before the second insert, which could change the last row id.
    int64_t key = m.LastInsertRowId();
    XqSqliteStmt wq(m.get(), "INSERT INTO WqDataManage (VqDataKey, JigyonendoFrom, JigyonendoTo) VALUES (?1, ?2, ?3)");
    wq.BindInt(1, key);
    wq.BindText(2, data.from);
    wq.BindText(3, data.to);
    wq.Step();
    m.Exec("COMMIT");
    XqCatalogue::CreateDataSetFile(database.id, key);
    return key;
}

}  // namespace wq
