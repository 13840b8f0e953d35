// Drop-down list of the dialog library on QComboBox, with the list calls of a Windows
// combo box (indexes from 0, -1 for none). A selection made by a person reaches
// OnSelchange; selections made by the program do not.
#pragma once

#include <QComboBox>
#include <cstdint>
#include <string>

namespace wq {

constexpr int CB_ERR = -1;

class CZVComboBox : public QComboBox {
public:
    explicit CZVComboBox(QWidget* parent = nullptr);

    int AddString(const std::string& text);
    int InsertString(int index, const std::string& text);
    // The count left; CB_ERR for an index outside the list.
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const { return count(); }
    int GetCurSel() const { return currentIndex(); }
    // -1 clears the selection; an index outside the list clears it and gives CB_ERR.
    int SetCurSel(int index);
    std::string GetLBText(int index) const;
    int FindStringExact(int startAfter, const std::string& text) const;
    int SetItemData(int index, intptr_t value);
    intptr_t GetItemData(int index) const;
    // With the extended interface the Down arrow opens the list instead of stepping the
    // selection.
    int SetExtendedUI(int extended);
    int GetExtendedUI() const { return extendedUI_ ? 1 : 0; }
    std::string GetWindowTextA() const;

    // A person changed the selection (also to the entry already selected). The base
    // tells the dialog (CBN_SELCHANGE); overrides decide whether to call it.
    virtual void OnSelchange();

    // Selects an entry as a person would, through OnSelchange.
    void SelectAsUser(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool extendedUI_ = false;
};

}  // namespace wq
