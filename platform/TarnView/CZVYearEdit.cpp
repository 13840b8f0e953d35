// The era year edit.
#include "platform/TarnView/CZVYearEdit.h"

#include <QFontMetrics>

namespace wq {

CZVYearEdit::CZVYearEdit(QWidget* parent) : CZVLimitEdit(parent) {
    InitEdit(2, kDigits, {}, 2);
    setAlignment(Qt::AlignRight);
    // The width is taken from the font at construction: room for four digits plus 12 pixels.
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
}

}  // namespace wq
