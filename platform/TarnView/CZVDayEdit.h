// The day part of a date: two half-width digits. Whether the number fits the date
// is checked by the dialog that reads it.
#pragma once

#include "platform/TarnView/CZVLimitEdit.h"

namespace wq {

class CZVDayEdit : public CZVLimitEdit {
public:
    explicit CZVDayEdit(QWidget* parent = nullptr);
};

}  // namespace wq
