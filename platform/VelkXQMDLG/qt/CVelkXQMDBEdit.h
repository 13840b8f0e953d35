// The platform's database-name edit: shows the name of the chosen database and is not
// typed into; the dialog that owns it chooses the database (its reference key or button).
#pragma once

#include <cstdint>
#include <string>

#include "platform/TarnView/CZVEdit.h"

namespace wq {

class CVelkXQMDBEdit : public CZVEdit {
public:
    explicit CVelkXQMDBEdit(QWidget* parent = nullptr);

    // The settings pair of the owning program; the list and flag are accepted as the
    // platform's callers pass them. 1 when done.
    int32_t Initialize(const std::string& productKey, const std::string& programKey, const void* list, int32_t flag);
    void SetDatabaseName(const std::string& name);

private:
    std::string productKey_;
    std::string programKey_;
};

}  // namespace wq
