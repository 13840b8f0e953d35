// Ties an era combo and the year, month and day edits of one date together, so the
// dialog can read, fill, clear and enable the date as one. With automatic moving, a
// part that has been typed full (or an era chosen) passes the focus to the next part.
#pragma once

#include <QMetaObject>
#include <vector>

#include "model/YMDDATA.h"

namespace wq {

class CZVEraCombo;
class CZVYearEdit;
class CZVMonthEdit;
class CZVDayEdit;

class CZVDateControl {
public:
    CZVDateControl() = default;
    ~CZVDateControl();
    CZVDateControl(const CZVDateControl&) = delete;
    CZVDateControl& operator=(const CZVDateControl&) = delete;

    // The day edit may be null for a date of era, year and month. autoMove 1 moves the
    // focus on from a full part.
    void SetDateEdit(CZVEraCombo* era, CZVYearEdit* year, CZVMonthEdit* month, CZVDayEdit* day, int autoMove);

    // The date as entered: era number and the numbers of the three edits (0 for an empty
    // or non-numeric part); ymd is left 0, the dialog converts.
    YMDDATA GetDate() const;
    // Shows era, year, month and day; a 0 part is shown empty.
    void SetDate(int era, int year, int month, int day);
    void Clear();
    void EnableWindow(int enable);
    // No era and every edit empty.
    bool IsEmpty() const;

private:
    void Disconnect();

    CZVEraCombo* era_ = nullptr;
    CZVYearEdit* year_ = nullptr;
    CZVMonthEdit* month_ = nullptr;
    CZVDayEdit* day_ = nullptr;
    std::vector<QMetaObject::Connection> connections_;
};

}  // namespace wq
