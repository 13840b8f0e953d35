// Era drop-down of a date: an empty first entry (no era) and the eras of the date
// library, newest first. Eras are addressed by their era number, counted from 1 for the
// first era as YMDDATA holds it; 0 is no era. A combo index is never an era number.
#pragma once

#include <string>

#include "platform/TarnView/CZVComboBox.h"

namespace wq {

class CZVEraCombo : public CZVComboBox {
public:
    explicit CZVEraCombo(QWidget* parent = nullptr);

    // The selected era's number, 0 when none is chosen.
    int GetEraMode() const;
    // Selects the era with that number; 0 or a number outside the table selects the
    // empty entry. 1 when an era was selected.
    int SetEraMode(int era);

    // Era names by number (index 0 is the empty "no era").
    static std::string EraName(int era);
    static int EraCount();
};

}  // namespace wq
