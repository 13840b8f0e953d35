// The database-name edit.
#include "platform/VelkXQMDLG/qt/CVelkXQMDBEdit.h"

namespace wq {

// A read-only edit that shows a database name set by code; the settings pair it is given is just
// stored, and setup reports 1.
CVelkXQMDBEdit::CVelkXQMDBEdit(QWidget* parent) : CZVEdit(parent) {
    setReadOnly(true);
    setMinimumWidth(220);
}

int32_t CVelkXQMDBEdit::Initialize(const std::string& productKey, const std::string& programKey, const void*,
                                   int32_t) {
    productKey_ = productKey;
    programKey_ = programKey;
    return 1;
}

void CVelkXQMDBEdit::SetDatabaseName(const std::string& name) {
    SetWindowTextA(name);
}

}  // namespace wq
