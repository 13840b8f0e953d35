// Base of every dialog of the program, on QDialog. A derived dialog places its controls
// in code under integer ids (Bind, AddRow, BeginGroup), fills them in OnInitDialog and
// answers the function-key bar through the Notify… events. Keys are Windows virtual-key
// codes. A dialog runs modally with DoModal, for a person or, under the unattended
// driver, from an answers file, through the same code.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/TarnView/CZVFuncBar.h"
#include "platform/TarnView/ZVNotify.h"
#include "platform/TarnView/ZVVirtualKey.h"

class QGridLayout;
class QGroupBox;
class QVBoxLayout;

namespace wq {

class CZVRadioButton;

// Direction of a data exchange: false fills the controls, true reads them back.
class CDataExchange {
public:
    explicit CDataExchange(bool saveAndValidate) : m_bSaveAndValidate(saveAndValidate) {}
    bool m_bSaveAndValidate;
};

class CZVDialog : public QDialog {
public:
    // DoModal's result when a handler raised an error or the unattended driver gave up;
    // the error itself is thrown on from DoModal.
    static constexpr int kAborted = -1;

    explicit CZVDialog(int templateId, QWidget* parent = nullptr);
    ~CZVDialog() override;

    // The name the unattended driver finds the dialog's answers under. Every derived
    // dialog names itself with WQ_ZV_DIALOG_CLASS.
    virtual const char* GetDialogClassName() const { return "CZVDialog"; }
    int GetTemplateId() const { return templateId_; }

    // 1 (IDOK) when confirmed, 2 (IDCANCEL) when cancelled. An exception raised by one
    // of the dialog's handlers closes the dialog and is thrown on from here, so it never
    // crosses Qt's event loop.
    virtual int DoModal();
    void EndDialog(int result);
    // Creates the dialog as a child window of parent (a page of another dialog) and runs
    // its OnInitDialog; 1. Its keys are those of the dialog it sits in.
    int CreateChild(QWidget* parent);
    bool IsRunning() const { return phase_ == Phase::Running; }

    // Called before the dialog is shown; a non-zero result puts the focus on the first
    // control that takes it. Overrides call the base first.
    virtual int OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    int UpdateData(int saveAndValidate = 1);

    // Function-key bar.
    virtual void SetFuncStyle(int style);
    virtual int SetFuncBtn(int key, const std::string& caption, int style);
    virtual void SetFuncAutoArrange(int arrange);
    virtual int ChangeAttribute(int key, int attr);
    virtual int ChangeFuncName(int key, const std::string& caption);
    CZVFuncBar* GetFuncBar() const { return funcBar_; }

    // Focus movement. Full move mode moves the focus on when an edit has been typed
    // full; Enter-as-Tab moves it on with Enter, except in a control excluded by
    // DisableEnterTabEmulate and in the last control, where Enter confirms. Ctrl+Enter
    // always confirms. Both are off by default.
    void DisableFullMoveMode(int disable);
    void SetEnterTabEmulate(int on);
    void DisableEnterTabEmulate(int id, int disable);
    bool IsFullMoveMode() const { return fullMove_; }
    bool IsEnterTabEmulate(int id) const;
    // Moves the focus to the control after w, as Tab does.
    void MoveFocusOn(QWidget* w);

    // Presses a key as the keyboard and the bar do: a key on the bar that is disabled
    // does nothing; a key not on the bar does nothing, except Esc, which cancels as the
    // window's close button does. 1 when the key reached the dialog's events.
    int PressKey(int key);

    // Controls.
    QWidget* GetDlgItem(int id) const;
    // The id of a control of this dialog (not of its pages); 0 for none.
    int GetDlgCtrlID(const QWidget* control) const;
    // Ids in the order the controls were bound: the order a person fills the dialog in.
    std::vector<int> GetControlIds() const;
    // An optional second name of a control, for answers files.
    void SetControlName(int id, const std::string& name);
    int FindControlId(const std::string& idOrName) const;
    std::string GetDlgItemTextA(int id) const;
    void SetDlgItemTextA(int id, const std::string& text);
    int IsDlgButtonChecked(int id) const;
    void CheckDlgButton(int id, int check);
    void GotoDlgCtrl(QWidget* control);
    void SetWindowTextA(const std::string& title);
    std::string GetWindowTextA() const;
    // The pages created inside this dialog with CreateChild.
    std::vector<CZVDialog*> GetChildDialogs() const;
    // The box of the message-box port, shown over this dialog.
    int MessageBox(const std::string& text, const std::string& caption, uint32_t type);

    // Layout: rows of a label and its controls, optionally inside framed groups.
    // Bind registers a control under its id and returns it, so rows read like the form:
    //   AddRow("計算指定日", {Bind(1012, m_era), Bind(1065, m_year), Text("年")});
    QWidget* Bind(int id, QWidget& control, const std::string& name = {});
    QWidget* Bind(int id, QWidget* control, const std::string& name = {});
    QLabel* Text(const std::string& text);
    QGroupBox* BeginGroup(const std::string& title);
    void EndGroup();
    // An empty label lets the controls take the whole row.
    void AddRow(const std::string& label, std::initializer_list<QWidget*> controls);
    // A control across the whole width that takes the height left over (a list).
    void AddWide(QWidget* control, int stretch = 1);
    QLabel* AddNote(const std::string& text);
    // Radio buttons that exclude each other.
    void GroupRadios(std::initializer_list<CZVRadioButton*> radios);

    // The message map: every notification of a bound control (BN_CLICKED, CBN_SELCHANGE,
    // EN_KILLFOCUS, …). Clicks reach NotifyClickedEvent first and a full edit
    // NotifyMaxTextEvent first.
    virtual void OnControlNotify(int id, int code);

    // Events, in the library's order.
    // The focus entered control id (0 for one without id): the place to enable the keys
    // that only work in that control.
    virtual void LocalizeFunc(int id);
    // A key on the bar other than the confirm and cancel keys (F1 only when
    // NotifyHelpPreEvent names no help).
    virtual int NotifyFunctionEvent(int key);
    // A right click on a key of the bar.
    virtual int NotifyFuncMenuEvent(int key);
    // The confirm key: 1 ends the dialog with IDOK, 0 keeps it open.
    virtual int NotifyOkEvent();
    // The cancel key or the window's close button: non-zero ends it with IDCANCEL.
    virtual int NotifyCancelEvent();
    // Tab (backward 1 for Shift+Tab) in control id: 1 when the dialog moved the focus
    // itself.
    virtual int NotifyTabEvent(int id, int backward);
    // An edit refused a character because it is full.
    virtual void NotifyMaxTextEvent(int id);
    virtual void NotifyClickedEvent(int id);
    // F1 asks with 1: the help id to show, 0 for none.
    virtual int NotifyHelpPreEvent(int kind);
    // The help the last F1 asked for; this stand-in has no help viewer.
    int GetLastHelpId() const { return lastHelpId_; }

    // Runs a handler on behalf of a control of this dialog or of its pages: directly
    // while the dialog is being set up, guarded while it runs (an error closes it and
    // DoModal throws it on), not at all when it does not run, so that focus changes of
    // a closing window never reach the program.
    void RunHandler(const std::function<void()>& handler);
    // Delivers a control's notification to the dialog it is bound in.
    static void NotifyControl(QWidget* control, int code);
    // Runs a control's own handler under the rules of RunHandler of its dialog.
    static void RunControlHandler(QWidget* control, const std::function<void()>& handler);
    // The nearest dialog that contains w (w itself included).
    static CZVDialog* FromWidget(QWidget* w);
    // The dialog that runs modally on top, if any.
    static CZVDialog* GetActiveDialog();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void accept() override;
    void reject() override;

private:
    enum class Phase { Idle, Init, Running };
    struct Control {
        int id;
        QPointer<QWidget> widget;
        std::string name;
    };

    void PrepareWindow();
    void FocusFirstControl();
    bool HandleKey(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers);
    bool IsLastFocusable(QWidget* w) const;
    int DispatchKey(int key);
    void Dispatch(int id, int code);
    CZVDialog* RunningOwner();
    void Abort(std::exception_ptr error);
    QGridLayout* CurrentGrid() const;
    int NextRow(QGridLayout* grid);

    int templateId_;
    Phase phase_ = Phase::Idle;
    std::exception_ptr pending_;
    bool endedDuringInit_ = false;
    bool titleSet_ = false;
    bool fullMove_ = false;
    bool enterTab_ = false;
    std::set<int> enterTabExcluded_;
    int lastHelpId_ = 0;
    std::vector<Control> controls_;
    std::vector<QPointer<CZVDialog>> children_;
    QVBoxLayout* root_;
    QWidget* body_;
    QGridLayout* bodyGrid_;
    std::vector<QGridLayout*> groups_;
    std::map<QGridLayout*, int> rows_;
    CZVFuncBar* funcBar_;
};

}  // namespace wq

// Inside a class derived from CZVDialog: names the dialog for the unattended driver.
#define WQ_ZV_DIALOG_CLASS(ClassName) \
    const char* GetDialogClassName() const override { return #ClassName; }
