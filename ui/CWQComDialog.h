// Common base of the program's search and selection dialogs: a table of coded messages
// shown in message boxes captioned with the program title, a record of the function keys
// placed on the bar (enabled state and caption, with a saved copy to go back to), four
// set-up hooks the dialogs fill in, the two focus-movement settings of the registry and
// small control utilities. Widths are pixels; the layout utilities count in width units.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/CWQException.h"
#include "core/CWQUty.h"
#include "platform/TarnView/CZVDialog.h"
#include "platform/Windows/MessageBox.h"

namespace wq {

class CWQComDialog : public CZVDialog {
public:
    WQ_ZV_DIALOG_CLASS(CWQComDialog)

    explicit CWQComDialog(int templateId, QWidget* parent = nullptr);
    ~CWQComDialog() override;

    int OnInitDialog() override;

    // Set-up hooks, empty here; a dialog calls them from its OnInitDialog.
    virtual void SetFunction();
    virtual void SetEditStyle();
    virtual void SetDisplayMessage();
    virtual void SetInitData();

    // ----- Messages -----
    // A code registered twice raises "処理メッセージが重複しています。".
    void AddMessage(const std::string& code, const std::string& text, uint32_t type);
    // The box's answer. The owner is accepted for the callers' sake: the box port places
    // every box over the dialog that runs on top.
    int DisplayMessage(const std::string& code, QWidget* owner = nullptr);
    bool HasMessage(const std::string& code) const { return m_Messages.count(code) != 0; }

    // ----- Function keys -----
    int SetFuncBtn(int key, const std::string& caption, int style) override;
    // 0 from the bar stops there; a key the bar took but that was never registered here
    // raises "ファンクションキーが未登録です。".
    int ChangeAttribute(int key, int state) override;
    void ChangeAttributeAll(int state);
    int ChangeFuncName(int key, const std::string& caption) override;
    std::string GerFucnName(int key);
    std::string GetFuncNameDef(int key);
    // The enabled state of a registered key (-1 for one that is not).
    int GetFuncAttribute(int key) const;
    void SaveFuctionAttribute();
    void RestoreFunctionAttribute();

    // ----- Registry settings ("WinInf" of the settings pair) -----
    // 1 when "FullMoveMode" is 0, missing or unreadable.
    int GetSystemDisableFullMoveMode();
    // "EnterMoveMode"; 0 when missing or unreadable.
    int GetSystemEnterTabEmulateMode();

    // ----- Control utilities -----
    void YMDAddZero(int id);
    void ZeroPading(int id, int width);
    double GetDlgItemValue(int id);
    // 1 when the system names a default printer; else 0, after telling the person when
    // show is 1.
    int PrinterCheck(int show);
    void SetUnitWidth(int id, int n);
    void ResizeControl(int id, int a, int b, int type);
    void SetControlWidth(int id, int base, int a, int b);
    void MoveControl(int id, int n);
    int GetUnitWidth() const { return m_UnitWidth; }

    const std::string& GetText1() const { return m_Text1; }
    const std::string& GetText2() const { return m_Text2; }

    CWQException CreateException(const std::string& message) const;
    void AddTrace(CWQException& e, const char* label) const;

protected:
    CWQUty m_Uty;

private:
    struct FuncEntry {
        int key = 0;
        int state = 1;
        std::string caption;
    };
    struct MessageEntry {
        std::string code;
        std::string text;
        uint32_t type = 0;
    };

    QWidget* ExistingControl(int id);

    int m_UnitWidth = 0;
    std::string m_Text1;
    std::string m_Text2;
    std::map<int, FuncEntry> m_FuncKeys;
    std::map<int, FuncEntry> m_SavedFuncKeys;
    std::map<std::string, MessageEntry> m_Messages;
    int m_Saved = 0;
};

}  // namespace wq
