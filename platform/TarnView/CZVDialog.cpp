// The dialog base: layout helpers, the function-key bar, key dispatch and the guarded
// delivery of control notifications.
#include "platform/TarnView/CZVDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/TarnView/AfxMessageBox.h"
#include "platform/TarnView/CZVButton.h"
#include "platform/TarnView/ZVUnattended.h"
#include "platform/Windows/MessageBox.h"

namespace wq {
namespace {

// The dialogs now inside DoModal, the innermost last. The pointers are not owned; DoModal and the
// destructor take them out again.
std::vector<CZVDialog*>& ModalStack() {
    static std::vector<CZVDialog*> stack;
    return stack;
}

// The bound control that w is or lies in, with the dialog it is bound in.
int FindBound(QWidget* w, CZVDialog** dialog) {
    // Climbs outward and asks the dialog around each widget whether it has that widget bound. The
    // inner line edit of a bound combo box thus gives the id of the combo box.
    for (QWidget* c = w; c != nullptr; c = c->parentWidget()) {
        CZVDialog* d = CZVDialog::FromWidget(c->parentWidget());
        if (d == nullptr) {
            break;
        }
        if (int id = d->GetDlgCtrlID(c); id != 0) {
            *dialog = d;
            return id;
        }
    }
    *dialog = CZVDialog::FromWidget(w);
    // Nothing is bound here: the id is 0 and the dialog is the nearest one, or null when w lies in
    // none.
    return 0;
}

bool TakesTabFocus(const QWidget* w, const QWidget* window) {
    // isVisibleTo asks whether the widget would show once the window does, so the answer does not
    // depend on the window being on screen.
    return w->window() == window && w->isEnabled() && w->isVisibleTo(window) && (w->focusPolicy() & Qt::TabFocus) != 0;
}

}  // namespace

CZVDialog::CZVDialog(int templateId, QWidget* parent)
    : QDialog(parent),
      templateId_(templateId),
      root_(new QVBoxLayout(this)),
      body_(new QWidget(this)),
      bodyGrid_(new QGridLayout(body_)),
      funcBar_(new CZVFuncBar(this)) {
    root_->setContentsMargins(8, 8, 8, 6);
    root_->addWidget(body_, 1);
    root_->addWidget(funcBar_);
    bodyGrid_->setContentsMargins(0, 0, 0, 0);
    bodyGrid_->setColumnStretch(1, 1);
    // PressKey guards its own handlers, while the menu event has to be wrapped in RunHandler here.
    funcBar_->SetKeyHandler([this](int key) { PressKey(key); });
    funcBar_->SetMenuHandler([this](int key) { RunHandler([this, key] { NotifyFuncMenuEvent(key); }); });
}

CZVDialog::~CZVDialog() {
    auto& stack = ModalStack();
    // For a dialog that is not on the stack this removes nothing.
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

// ---- running -------------------------------------------------------------------------

int CZVDialog::DoModal() {
    // Both checks come before any state changes, so there is nothing to undo when they throw.
    if (dynamic_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        throw std::logic_error("CZVDialog::DoModal needs a QApplication");
    }
    if (phase_ != Phase::Idle) {
        throw std::logic_error(std::string("CZVDialog::DoModal: ") + GetDialogClassName() + " is already running");
    }
    PrepareWindow();
    // Clears what an earlier run left, so the same object can be run again.
    pending_ = nullptr;
    endedDuringInit_ = false;
    setResult(0);
    ZVUnattended* driver = ZVUnattended::Current();
    ModalStack().push_back(this);
    if (driver != nullptr) {
        driver->EnterDialog(*this);
    }
    // Stays kAborted when OnInitDialog throws, and the driver is then told so.
    int result = kAborted;
    // Whatever way DoModal is left, the dialog stops running and leaves the stack.
    struct Leave {
        CZVDialog* self;
        ZVUnattended* driver;
        // Held by pointer because it is read only on leaving, when it has its final value.
        int* result;
        ~Leave() {
            QCoreApplication::instance()->removeEventFilter(self);
            self->phase_ = Phase::Idle;
            auto& stack = ModalStack();
            stack.erase(std::remove(stack.begin(), stack.end(), self), stack.end());
            if (driver != nullptr) {
                driver->LeaveDialog(*self, *result);
            }
        }
    } leave{this, driver, &result};

    // In this phase EndDialog only notes the result, and exceptions from handlers pass straight to
    // the caller of DoModal.
    phase_ = Phase::Init;
    // A return of 0 leaves the focus where OnInitDialog put it.
    if (OnInitDialog() != 0 && !endedDuringInit_) {
        FocusFirstControl();
    }
    if (endedDuringInit_) {
        // The dialog was ended before it was shown, so exec is skipped and the result noted by
        // EndDialog counts.
        result = this->result();
    } else {
        phase_ = Phase::Running;
        // The filter sits on the application because key and focus events go to the single
        // controls, not to the dialog.
        QCoreApplication::instance()->installEventFilter(this);
        if (driver != nullptr) {
            // The timer fires once exec runs its event loop, so the driver works on a dialog that
            // is already running.
            QTimer::singleShot(0, this, [this, driver] { driver->Drive(*this); });
        }
        result = exec();
    }
    // Exceptions must not pass through Qt's event loop. RunHandler has kept the first one and
    // closed the dialog; here it goes on to the caller, and pending_ is emptied on the way.
    if (pending_) {
        result = kAborted;
        std::exception_ptr error = std::exchange(pending_, nullptr);
        std::rethrow_exception(error);
    }
    return result;
}

void CZVDialog::EndDialog(int result) {
    // exec has not started and would reset the result, so calling done now could not end the
    // dialog.
    if (phase_ == Phase::Init) {
        endedDuringInit_ = true;
        setResult(result);
        return;
    }
    done(result);
}

int CZVDialog::CreateChild(QWidget* parent) {
    // Qt::Widget turns the dialog from a window into a plain child of parent. setParent also hides
    // it, hence the show below.
    setParent(parent, Qt::Widget);
    if (CZVDialog* host = FromWidget(parent)) {
        host->children_.push_back(this);
    }
    Phase before = phase_;
    // The page counts as initializing only inside this call. Afterwards it is back in its earlier
    // phase, normally Idle, so that RunningOwner climbs past it to the host dialog.
    phase_ = Phase::Init;
    struct Restore {
        CZVDialog* self;
        Phase phase;
        ~Restore() { self->phase_ = phase; }
    } restore{this, before};
    OnInitDialog();
    show();
    return 1;
}

std::vector<CZVDialog*> CZVDialog::GetChildDialogs() const {
    std::vector<CZVDialog*> pages;
    for (const QPointer<CZVDialog>& page : children_) {
        // Pages that have been destroyed since leave a null pointer behind and are skipped.
        if (page) {
            pages.push_back(page.data());
        }
    }
    return pages;
}

int CZVDialog::OnInitDialog() {
    UpdateData(0);
    return 1;
}

void CZVDialog::DoDataExchange(CDataExchange*) {}

int CZVDialog::UpdateData(int saveAndValidate) {
    // The one DoDataExchange serves both directions and learns from this flag which one is wanted.
    // The result is 1 unless it throws.
    CDataExchange dx(saveAndValidate != 0);
    DoDataExchange(&dx);
    return 1;
}

void CZVDialog::PrepareWindow() {
    // A title given through SetWindowTextA wins over the application title.
    if (!titleSet_) {
        setWindowTitle(QString::fromStdString(AfxGetAppTitle()));
    }
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    adjustSize();
}

void CZVDialog::FocusFirstControl() {
    // Goes by the order of the Bind calls, not by the layout. isVisibleTo is needed because the
    // window is not shown yet.
    for (const Control& c : controls_) {
        if (c.widget && c.widget->isEnabled() && (c.widget->focusPolicy() & Qt::TabFocus) != 0 &&
            c.widget->isVisibleTo(this)) {
            c.widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// ---- guarded handlers ----------------------------------------------------------------

CZVDialog* CZVDialog::RunningOwner() {
    // Starts with this dialog itself. A page embedded with CreateChild is idle, so the search goes
    // on to the dialog that hosts it.
    for (QWidget* w = this; w != nullptr; w = w->parentWidget()) {
        if (auto* d = dynamic_cast<CZVDialog*>(w); d != nullptr && d->phase_ != Phase::Idle) {
            return d;
        }
    }
    return nullptr;
}

void CZVDialog::Abort(std::exception_ptr error) {
    // Only the first error is kept; later ones that arise while the dialog closes are dropped.
    if (!pending_) {
        pending_ = std::move(error);
    }
    done(kAborted);
}

void CZVDialog::RunHandler(const std::function<void()>& handler) {
    CZVDialog* owner = RunningOwner();
    // Without a running dialog here or further out the handler is dropped, so controls changed
    // before DoModal set off no events.
    if (owner == nullptr) {
        return;
    }
    if (owner->phase_ == Phase::Init) {
        handler();
        return;
    }
    try {
        // Runs inside exec, so whatever is thrown must be caught here; Abort keeps it for DoModal.
        handler();
    } catch (...) {
        owner->Abort(std::current_exception());
    }
}

void CZVDialog::NotifyControl(QWidget* control, int code) {
    // The nearest dialog outward that has the control bound gets the notification. A control bound
    // nowhere stays silent.
    for (QWidget* p = control->parentWidget(); p != nullptr; p = p->parentWidget()) {
        if (auto* d = dynamic_cast<CZVDialog*>(p)) {
            if (int id = d->GetDlgCtrlID(control); id != 0) {
                d->RunHandler([d, id, code] { d->Dispatch(id, code); });
                return;
            }
        }
    }
}

void CZVDialog::RunControlHandler(QWidget* control, const std::function<void()>& handler) {
    // Takes the nearest dialog, whether or not the control is bound in it.
    if (CZVDialog* d = FromWidget(control->parentWidget())) {
        d->RunHandler(handler);
    }
}

CZVDialog* CZVDialog::FromWidget(QWidget* w) {
    // A dialog passed in counts as its own dialog.
    for (; w != nullptr; w = w->parentWidget()) {
        if (auto* d = dynamic_cast<CZVDialog*>(w)) {
            return d;
        }
    }
    return nullptr;
}

CZVDialog* CZVDialog::GetActiveDialog() {
    auto& stack = ModalStack();
    return stack.empty() ? nullptr : stack.back();
}

void CZVDialog::Dispatch(int id, int code) {
    // Clicks and full edits get their own event first; OnControlNotify then receives these codes
    // as well as the others.
    if (code == BN_CLICKED) {
        NotifyClickedEvent(id);
    } else if (code == EN_MAXTEXT) {
        NotifyMaxTextEvent(id);
    }
    OnControlNotify(id, code);
}

// ---- keys ----------------------------------------------------------------------------

int CZVDialog::PressKey(int key) {
    // A key on the bar must be enabled. One that is not on the bar is refused, except Escape,
    // which works without an entry. A disabled Escape on the bar is refused too.
    if (funcBar_->HasKey(key) ? !funcBar_->IsKeyEnabled(key) : key != VK_ESCAPE) {
        return 0;
    }
    CZVDialog* owner = RunningOwner();
    // Called directly here, so that exceptions reach the caller; with no running dialog RunHandler
    // would drop the key.
    if (owner == nullptr || owner->phase_ == Phase::Init) {
        return DispatchKey(key);
    }
    // Stays 0 when the handler throws.
    int handled = 0;
    RunHandler([this, key, &handled] { handled = DispatchKey(key); });
    return handled;
}

int CZVDialog::DispatchKey(int key) {
    switch (key) {
    case VK_RETURN:
        // Only exactly 1 closes the dialog with OK, while Cancel below accepts a result other than
        // 0. Both keys count as handled even when the dialog stays open.
        if (NotifyOkEvent() == 1) {
            EndDialog(IDOK);
        }
        return 1;
    case VK_ESCAPE:
        if (NotifyCancelEvent() != 0) {
            EndDialog(IDCANCEL);
        }
        return 1;
    case VK_F1:
        // A help id other than 0 is kept and ends the matter; with 0, F1 goes on to
        // NotifyFunctionEvent like the other function keys.
        if (int help = NotifyHelpPreEvent(1); help != 0) {
            lastHelpId_ = help;
            return 1;
        }
        break;
    default:
        break;
    }
    NotifyFunctionEvent(key);
    return 1;
}

bool CZVDialog::eventFilter(QObject* watched, QEvent* event) {
    if (phase_ != Phase::Running || (event->type() != QEvent::KeyPress && event->type() != QEvent::FocusIn)) {
        return false;
    }
    auto* w = dynamic_cast<QWidget*>(watched);
    // The filter sees the events of the whole application. Those of another window, such as a
    // dialog opened from this one, are left alone.
    if (w == nullptr || w->window() != this) {
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        CZVDialog* d = nullptr;
        int id = FindBound(w, &d);
        if (d != nullptr) {
            // An unbound control gives id 0. The event itself is only watched, so the control
            // still receives it.
            d->RunHandler([d, id] { d->LocalizeFunc(id); });
        }
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // A result of true swallows the key before the control sees it.
    return HandleKey(w, key->key(), key->modifiers());
}

bool CZVDialog::HandleKey(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers) {
    CZVDialog* owner = nullptr;
    int id = FindBound(target, &owner);
    if (qtKey == Qt::Key_Tab || qtKey == Qt::Key_Backtab) {
        // On an unbound control Qt's own Tab order applies.
        if (id == 0 || owner == nullptr) {
            return false;
        }
        int done = 0;
        // Shift+Tab may arrive as Backtab or as Tab with Shift held.
        int backward = qtKey == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier) ? 1 : 0;
        owner->RunHandler([owner, id, backward, &done] { done = owner->NotifyTabEvent(id, backward); });
        // With 0, also after an exception, Tab is left to Qt.
        return done != 0;
    }
    int vk = VirtualKeyFromQtKey(qtKey);
    // Keys without a virtual key code go to the control, and combinations with Alt keep their
    // usual meaning.
    if (vk == 0 || (modifiers & Qt::AltModifier)) {
        return false;
    }
    // Ctrl+Enter skips both the button press and the move to the next control and goes to PressKey
    // as VK_RETURN.
    if (vk == VK_RETURN && !(modifiers & Qt::ControlModifier)) {
        // Enter on a push button of the form presses that button, as in any dialog.
        if (auto* button = dynamic_cast<QPushButton*>(target);
            button != nullptr && dynamic_cast<CZVFuncBar*>(button->parentWidget()) == nullptr) {
            button->click();
            return true;
        }
        // For a control on a page, the settings of the page decide and not those of the running
        // dialog. On the last control Enter no longer moves on but counts as the Enter key.
        CZVDialog* settings = owner != nullptr ? owner : this;
        if (settings->IsEnterTabEmulate(id) && !IsLastFocusable(target)) {
            MoveFocusOn(target);
            return true;
        }
    }
    if (vk != VK_RETURN && vk != VK_ESCAPE && !funcBar_->HasKey(vk)) {
        return false;  // F4 still opens a combo box when the bar has no F4
    }
    // The key is swallowed even when PressKey refuses it, so a function key disabled on the bar
    // does not reach the control.
    PressKey(vk);
    return true;
}

bool CZVDialog::IsLastFocusable(QWidget* w) const {
    QWidget* last = nullptr;
    // The focus chain is a ring that starts and ends at the dialog, so the last widget found that
    // takes Tab is the end of the order.
    for (QWidget* n = nextInFocusChain(); n != nullptr && n != this; n = n->nextInFocusChain()) {
        if (TakesTabFocus(n, this)) {
            last = n;
        }
    }
    // The focus may be on a part inside the last control.
    return last != nullptr && (last == w || last->isAncestorOf(w));
}

void CZVDialog::MoveFocusOn(QWidget* w) {
    // focusNextPrevChild starts from the widget that has the focus, so w must have it first.
    if (w != nullptr && QApplication::focusWidget() != w) {
        w->setFocus(Qt::TabFocusReason);
    }
    focusNextPrevChild(true);
}

void CZVDialog::accept() {
    // Asks the same question as Enter, but without looking at the key on the bar.
    RunHandler([this] {
        if (NotifyOkEvent() == 1) {
            EndDialog(IDOK);
        }
    });
}

void CZVDialog::reject() {
    // Qt also calls reject when the window is closed, so closing goes through NotifyCancelEvent
    // too, and the dialog stays open when that gives 0.
    PressKey(VK_ESCAPE);
}

// ---- function-key bar and focus settings ---------------------------------------------

void CZVDialog::SetFuncStyle(int style) {
    funcBar_->SetFuncStyle(style);
}

int CZVDialog::SetFuncBtn(int key, const std::string& caption, int style) {
    return funcBar_->SetFuncBtn(key, caption, style);
}

void CZVDialog::SetFuncAutoArrange(int arrange) {
    funcBar_->SetFuncAutoArrange(arrange);
}

int CZVDialog::ChangeAttribute(int key, int attr) {
    return funcBar_->ChangeAttribute(key, attr);
}

int CZVDialog::ChangeFuncName(int key, const std::string& caption) {
    return funcBar_->ChangeFuncName(key, caption);
}

void CZVDialog::DisableFullMoveMode(int disable) {
    fullMove_ = disable == 0;
}

void CZVDialog::SetEnterTabEmulate(int on) {
    enterTab_ = on != 0;
}

void CZVDialog::DisableEnterTabEmulate(int id, int disable) {
    if (disable != 0) {
        enterTabExcluded_.insert(id);
    } else {
        enterTabExcluded_.erase(id);
    }
}

bool CZVDialog::IsEnterTabEmulate(int id) const {
    // Unbound controls come with id 0 and follow the general switch.
    return enterTab_ && enterTabExcluded_.count(id) == 0;
}

// ---- events (all empty or accepting in the base) -------------------------------------

void CZVDialog::OnControlNotify(int, int) {}
void CZVDialog::LocalizeFunc(int) {}
int CZVDialog::NotifyFunctionEvent(int) { return 0; }
int CZVDialog::NotifyFuncMenuEvent(int) { return 0; }
int CZVDialog::NotifyOkEvent() { return 1; }
int CZVDialog::NotifyCancelEvent() { return 1; }
// 0 lets Tab move the focus as usual.
int CZVDialog::NotifyTabEvent(int, int) { return 0; }
void CZVDialog::NotifyMaxTextEvent(int) {}
void CZVDialog::NotifyClickedEvent(int) {}
int CZVDialog::NotifyHelpPreEvent(int) { return 0; }

// ---- controls ------------------------------------------------------------------------

QWidget* CZVDialog::Bind(int id, QWidget& control, const std::string& name) {
    return Bind(id, &control, name);
}

QWidget* CZVDialog::Bind(int id, QWidget* control, const std::string& name) {
    // 0 is what GetDlgCtrlID and FindBound give for no control, so it cannot be an id.
    if (id == 0 || control == nullptr) {
        throw std::logic_error("CZVDialog::Bind: a control needs an id other than 0");
    }
    if (GetDlgItem(id) != nullptr) {
        throw std::logic_error(std::string("CZVDialog::Bind: ") + GetDialogClassName() + " has control " +
                               std::to_string(id) + " twice");
    }
    // A control that already has a parent keeps it; a loose one goes to the body, which lets
    // NotifyControl climb from it to this dialog.
    if (control->parentWidget() == nullptr) {
        control->setParent(body_);
    }
    controls_.push_back({id, control, name});
    return control;
}

QWidget* CZVDialog::GetDlgItem(int id) const {
    for (const Control& c : controls_) {
        if (c.id == id) {
            return c.widget.data();
        }
    }
    return nullptr;
}

int CZVDialog::GetDlgCtrlID(const QWidget* control) const {
    for (const Control& c : controls_) {
        if (c.widget == control) {
            return c.id;
        }
    }
    return 0;
}

std::vector<int> CZVDialog::GetControlIds() const {
    std::vector<int> ids;
    for (const Control& c : controls_) {
        if (c.widget) {
            ids.push_back(c.id);
        }
    }
    return ids;
}

void CZVDialog::SetControlName(int id, const std::string& name) {
    for (Control& c : controls_) {
        if (c.id == id) {
            c.name = name;
        }
    }
}

int CZVDialog::FindControlId(const std::string& idOrName) const {
    for (const Control& c : controls_) {
        // The first match in the order of binding wins, by name or by decimal id: the text 100
        // fits a control with id 100 and also one named 100.
        if ((!c.name.empty() && c.name == idOrName) || std::to_string(c.id) == idOrName) {
            return c.widget ? c.id : 0;
        }
    }
    return 0;
}

std::string CZVDialog::GetDlgItemTextA(int id) const {
    QWidget* w = GetDlgItem(id);
    QString text;
    if (auto* edit = dynamic_cast<QLineEdit*>(w)) {
        text = edit->text();
    } else if (auto* combo = dynamic_cast<QComboBox*>(w)) {
        text = combo->currentText();
    } else if (auto* button = dynamic_cast<QAbstractButton*>(w)) {
        text = button->text();
    } else if (auto* label = dynamic_cast<QLabel*>(w)) {
        text = label->text();
    } else if (auto* group = dynamic_cast<QGroupBox*>(w)) {
        text = group->title();
    }
    // Stays empty for an unknown id or a control of another kind.
    return text.toStdString();
}

void CZVDialog::SetDlgItemTextA(int id, const std::string& text) {
    QWidget* w = GetDlgItem(id);
    QString value = QString::fromStdString(text);
    if (auto* edit = dynamic_cast<QLineEdit*>(w)) {
        edit->setText(value);
    } else if (auto* combo = dynamic_cast<QComboBox*>(w); combo != nullptr && combo->isEditable()) {
        // A combo box that only offers its list is left unchanged.
        combo->setEditText(value);
    } else if (auto* button = dynamic_cast<QAbstractButton*>(w)) {
        button->setText(value);
    } else if (auto* label = dynamic_cast<QLabel*>(w)) {
        label->setText(value);
    } else if (auto* group = dynamic_cast<QGroupBox*>(w)) {
        group->setTitle(value);
    }
}

int CZVDialog::IsDlgButtonChecked(int id) const {
    auto* button = dynamic_cast<QAbstractButton*>(GetDlgItem(id));
    return button != nullptr && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CZVDialog::CheckDlgButton(int id, int check) {
    if (auto* button = dynamic_cast<QAbstractButton*>(GetDlgItem(id))) {
        // Sends no BN_CLICKED, since setChecked does not emit clicked.
        button->setChecked(check != 0);
    }
}

void CZVDialog::GotoDlgCtrl(QWidget* control) {
    if (control != nullptr) {
        control->setFocus(Qt::OtherFocusReason);
    }
}

void CZVDialog::SetWindowTextA(const std::string& title) {
    // Keeps PrepareWindow from putting the application title over this one, even when it is empty.
    titleSet_ = true;
    setWindowTitle(QString::fromStdString(title));
}

std::string CZVDialog::GetWindowTextA() const {
    return windowTitle().toStdString();
}

int CZVDialog::MessageBox(const std::string& text, const std::string& caption, uint32_t type) {
    return ShowMessageBox(text, caption, type);
}

// ---- layout --------------------------------------------------------------------------

QGridLayout* CZVDialog::CurrentGrid() const {
    // Rows go into the innermost open group, or into the body when none is open.
    return groups_.empty() ? bodyGrid_ : groups_.back();
}

int CZVDialog::NextRow(QGridLayout* grid) {
    // A grid not seen before starts at row 0, the next call gives 1.
    return rows_[grid]++;
}

QLabel* CZVDialog::Text(const std::string& text) {
    return new QLabel(QString::fromStdString(text), body_);
}

QGroupBox* CZVDialog::BeginGroup(const std::string& title) {
    // Taken before the new grid is pushed, since CurrentGrid gives the new one from then on.
    // Groups can be nested, and each needs its EndGroup.
    QGridLayout* outer = CurrentGrid();
    auto* group = new QGroupBox(QString::fromStdString(title), body_);
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    outer->addWidget(group, NextRow(outer), 0, 1, 2);
    groups_.push_back(grid);
    return group;
}

void CZVDialog::EndGroup() {
    // An EndGroup too many is ignored.
    if (!groups_.empty()) {
        groups_.pop_back();
    }
}

void CZVDialog::AddRow(const std::string& label, std::initializer_list<QWidget*> controls) {
    QGridLayout* grid = CurrentGrid();
    int row = NextRow(grid);
    auto* box = new QHBoxLayout;
    box->setSpacing(4);
    QWidget* first = nullptr;
    for (QWidget* w : controls) {
        // Null entries are skipped and take no place in the row.
        if (w != nullptr) {
            box->addWidget(w);
            first = first != nullptr ? first : w;
        }
    }
    box->addStretch(1);
    if (label.empty()) {
        // Without a label the controls span the label column too.
        grid->addLayout(box, row, 0, 1, 2);
        return;
    }
    auto* caption = new QLabel(QString::fromStdString(label), body_);
    // A mnemonic in the label then moves the focus to the first control of the row.
    caption->setBuddy(first);
    grid->addWidget(caption, row, 0);
    grid->addLayout(box, row, 1);
}

void CZVDialog::AddWide(QWidget* control, int stretch) {
    QGridLayout* grid = CurrentGrid();
    int row = NextRow(grid);
    grid->addWidget(control, row, 0, 1, 2);
    // With 0 the row gets no share of extra height as long as another row has a stretch.
    grid->setRowStretch(row, stretch);
}

QLabel* CZVDialog::AddNote(const std::string& text) {
    auto* note = new QLabel(QString::fromStdString(text), body_);
    // Without wrapping, a long note would widen the whole dialog.
    note->setWordWrap(true);
    AddWide(note, 0);
    return note;
}

void CZVDialog::GroupRadios(std::initializer_list<CZVRadioButton*> radios) {
    // Qt by itself makes radio buttons with the same parent exclude each other. A button group of
    // their own keeps several sets in the body independent.
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (CZVRadioButton* radio : radios) {
        group->addButton(radio);
    }
}

}  // namespace wq
