// The month edit.
#include "platform/TarnView/CZVMonthEdit.h"

#include <QFontMetrics>

namespace wq {

CZVMonthEdit::CZVMonthEdit(QWidget* parent) : CZVLimitEdit(parent) {
    // The limit counts bytes, and a half-width digit takes one, so 2 allows months up to two
    // digits.
    InitEdit(2, kDigits, {}, 2);
    setAlignment(Qt::AlignRight);
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
}

}  // namespace wq
