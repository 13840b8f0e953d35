// The era combo box, on the era table of the date library.
#include "platform/TarnView/CZVEraCombo.h"

#include "platform/TarnTool/CFmDate.h"

namespace wq {

// Entries run against the era numbers: with five eras, index 1 holds era 5 and index 5 holds era
// 1. The number is therefore kept as item data, 0 for the empty entry.
CZVEraCombo::CZVEraCombo(QWidget* parent) : CZVComboBox(parent) {
    SetItemData(AddString(""), 0);
    for (int era = EraCount(); era >= 1; --era) {
        SetItemData(AddString(EraName(era)), era);
    }
    setMinimumContentsLength(3);
    SetCurSel(0);
}

// The date library counts eras from 0, so its latest index plus one is their number.
int CZVEraCombo::EraCount() {
    return CFmDate::GetLatestEra() + 1;
}

std::string CZVEraCombo::EraName(int era) {
    const FmEraInfo* info = CFmDate::GetEraInfo(era - 1);
    return info != nullptr ? info->name : std::string();
}

int CZVEraCombo::GetEraMode() const {
    int index = GetCurSel();
    return index < 0 ? 0 : static_cast<int>(GetItemData(index));
}

// The search skips entry 0, so era 0 matches nothing and falls through to the empty entry.
int CZVEraCombo::SetEraMode(int era) {
    for (int i = 1; i < GetCount(); ++i) {
        if (GetItemData(i) == era) {
            SetCurSel(i);
            return 1;
        }
    }
    SetCurSel(0);
    return 0;
}

}  // namespace wq
