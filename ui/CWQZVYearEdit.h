// The year part of a search date: shows its number with two digits ("5" becomes "05")
// and zero as an empty field, also when the person leaves the field.
#pragma once

#include <string>

#include "platform/TarnView/CZVYearEdit.h"

namespace wq {

class CWQZVYearEdit : public CZVYearEdit {
public:
    explicit CWQZVYearEdit(QWidget* parent = nullptr);

    virtual void SetValue(int value);
    virtual void SetValueText(const char* text);
    // The number the field shows; 0 for an empty field or one without leading digits.
    int GetValue() const;

    void OnKillFocus() override;
};

}  // namespace wq
