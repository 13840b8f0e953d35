// The day edit.
#include "platform/TarnView/CZVDayEdit.h"

#include <QFontMetrics>

namespace wq {

CZVDayEdit::CZVDayEdit(QWidget* parent) : CZVLimitEdit(parent) {
    InitEdit(2, kDigits, {}, 2);
    setAlignment(Qt::AlignRight);
    // Measured once, in the font at construction: the width of four zeros plus 12 pixels.
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
}

}  // namespace wq
