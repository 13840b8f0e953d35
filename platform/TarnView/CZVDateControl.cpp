// The date control.
#include "platform/TarnView/CZVDateControl.h"

#include <QWidget>

#include "platform/TarnView/CZVDayEdit.h"
#include "platform/TarnView/CZVEraCombo.h"
#include "platform/TarnView/CZVMonthEdit.h"
#include "platform/TarnView/CZVYearEdit.h"

namespace wq {
namespace {

int Number(const CZVEdit* edit) {
    if (edit == nullptr) {
        return 0;
    }
    bool ok = false;
    int value = edit->text().toInt(&ok);
    return ok ? value : 0;
}

void Show(CZVEdit* edit, int value) {
    if (edit != nullptr) {
        // Pads to two digits: 5 is shown as 05, 12 as 12.
        edit->SetWindowTextA(value != 0 ? QString::asprintf("%02d", value).toStdString() : std::string());
    }
}

}  // namespace

CZVDateControl::~CZVDateControl() {
    Disconnect();
}

void CZVDateControl::Disconnect() {
    for (const QMetaObject::Connection& c : connections_) {
        QObject::disconnect(c);
    }
    connections_.clear();
}

void CZVDateControl::SetDateEdit(CZVEraCombo* era, CZVYearEdit* year, CZVMonthEdit* month, CZVDayEdit* day,
                                 int autoMove) {
    // Connections of an earlier call must go first, or the old controls would still pass the focus
    // on.
    Disconnect();
    era_ = era;
    year_ = year;
    month_ = month;
    day_ = day;
    if (autoMove == 0) {
        return;
    }
    // textEdited reports a person's edits and not setText. The next part is captured as a plain
    // pointer, so it must live as long as the connection.
    auto passOn = [](CZVEdit* from, QWidget* to) {
        return QObject::connect(from, &QLineEdit::textEdited, from, [from, to] {
            // The cursor must stand at the end, so correcting a digit in the middle of a full part
            // keeps the focus there. With a limit of 2, typing 1 stays and 12 moves on; a limit of
            // 0 never moves.
            if (to != nullptr && from->GetLimitText() > 0 && from->text().size() >= from->GetLimitText() &&
                from->cursorPosition() == from->text().size()) {
                to->setFocus(Qt::TabFocusReason);
            }
        });
    };
    if (era_ != nullptr && year_ != nullptr) {
        CZVYearEdit* next = year_;
        // The year edit is the context object, so Qt drops the connection when either control is
        // destroyed.
        connections_.push_back(QObject::connect(era_, &QComboBox::activated, next, [next] { next->setFocus(Qt::TabFocusReason); }));
    }
    if (year_ != nullptr) {
        connections_.push_back(passOn(year_, month_));
    }
    if (month_ != nullptr) {
        connections_.push_back(passOn(month_, day_));
    }
}

YMDDATA CZVDateControl::GetDate() const {
    YMDDATA date;
    date.era = era_ != nullptr ? era_->GetEraMode() : 0;
    date.year = Number(year_);
    date.month = Number(month_);
    date.day = Number(day_);
    return date;
}

void CZVDateControl::SetDate(int era, int year, int month, int day) {
    if (era_ != nullptr) {
        era_->SetEraMode(era);
    }
    Show(year_, year);
    Show(month_, month);
    Show(day_, day);
}

void CZVDateControl::Clear() {
    // Gives the state that IsEmpty tests for: era 0 and no text.
    SetDate(0, 0, 0, 0);
}

void CZVDateControl::EnableWindow(int enable) {
    for (QWidget* w : {static_cast<QWidget*>(era_), static_cast<QWidget*>(year_), static_cast<QWidget*>(month_),
                       static_cast<QWidget*>(day_)}) {
        if (w != nullptr) {
            w->setEnabled(enable != 0);
        }
    }
}

bool CZVDateControl::IsEmpty() const {
    // Looks at the text, not the number: a part holding 00 counts as filled, although GetDate
    // reads it as 0.
    auto empty = [](const CZVEdit* e) { return e == nullptr || e->text().isEmpty(); };
    return (era_ == nullptr || era_->GetEraMode() == 0) && empty(year_) && empty(month_) && empty(day_);
}

}  // namespace wq
