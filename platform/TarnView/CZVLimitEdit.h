// Edit with its input rules set in one call: limit in CP932 bytes, character class,
// further characters allowed and edit mode (see CZVEdit).
#pragma once

#include "platform/TarnView/CZVEdit.h"

namespace wq {

class CZVLimitEdit : public CZVEdit {
public:
    explicit CZVLimitEdit(QWidget* parent = nullptr);

    void InitEdit(int limitBytes, int charClass = kAnyChar, const std::string& extraChars = {}, int editMode = 1);
};

}  // namespace wq
