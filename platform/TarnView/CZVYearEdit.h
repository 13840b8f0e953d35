// The era year part of a date: two half-width digits. Whether the number fits the date
// is checked by the dialog that reads it.
#pragma once

#include "platform/TarnView/CZVLimitEdit.h"

namespace wq {

class CZVYearEdit : public CZVLimitEdit {
public:
    explicit CZVYearEdit(QWidget* parent = nullptr);
};

}  // namespace wq
