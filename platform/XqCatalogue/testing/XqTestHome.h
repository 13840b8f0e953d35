// Test helpers of the data-management stand-in: a private temporary TOLVE_HOME for the life
// of the object, and a database with data sets written straight into its master.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/XqCatalogue/XqCatalogue.h"

namespace wq {

class XqTestHome {
public:
    XqTestHome();
    ~XqTestHome();
    XqTestHome(const XqTestHome&) = delete;
    XqTestHome& operator=(const XqTestHome&) = delete;

    const std::filesystem::path& Path() const { return dir_; }

private:
    std::filesystem::path dir_;
    std::optional<std::string> previous_;
};

struct XqTestDataSet {
    std::string code = "0001";
    std::string name = "テスト商店";
    std::string from = "2023-01-01";
    std::string to = "2023-12-31";
    int32_t kubun = 2;
};

// Adds the master rows (the name stored encoded, as the platform keeps it) and creates the
// data set's file; returns the new data key.
int64_t XqTestAddDataSet(const XqDatabaseInfo& database, const XqTestDataSet& data = {});

}  // namespace wq
