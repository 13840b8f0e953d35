// The month part of a date: two half-width digits. Whether the number fits the date
// is checked by the dialog that reads it.
#pragma once

#include "platform/TarnView/CZVLimitEdit.h"

namespace wq {

class CZVMonthEdit : public CZVLimitEdit {
public:
    explicit CZVMonthEdit(QWidget* parent = nullptr);
};

}  // namespace wq
