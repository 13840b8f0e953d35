// The function-key bar.
#include "platform/TarnView/CZVFuncBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/TarnView/ZVVirtualKey.h"

namespace wq {
namespace {

// Slot order of the bar: F1 … F12 in groups of four, then the confirm and cancel keys.
constexpr int kSlotWidth = 68;

}  // namespace

// The layout and the hint label must exist before Rebuild, which fills the one with the other. The
// label is made once and only shown or hidden afterwards.
CZVFuncBar::CZVFuncBar(QWidget* parent) : QFrame(parent), layout_(new QHBoxLayout(this)), ctrlEnter_(new QLabel(this)) {
    setFrameShape(QFrame::StyledPanel);
    layout_->setContentsMargins(4, 3, 4, 3);
    layout_->setSpacing(3);
    ctrlEnter_->setText(QStringLiteral("Ctrl+Enter"));
    ctrlEnter_->setToolTip(QStringLiteral("Ctrl+Enter"));
    ctrlEnter_->hide();
    Rebuild();
}

void CZVFuncBar::SetFuncStyle(int style) {
    style_ = style;
    Rebuild();
}

int CZVFuncBar::SetFuncBtn(int vk, const std::string& caption, int style) {
    // A second button for the same key would take the first one's place in keys_ while the first
    // stayed a child of the bar, so a placed key is refused.
    if (!IsFunctionBarKey(vk) || HasKey(vk)) {
        return 0;
    }
    Key key;
    key.caption = caption;
    key.style = style;
    auto* button = new QPushButton(this);
    button->setFocusPolicy(Qt::NoFocus);  // the focus stays in the dialog's controls
    button->setAutoDefault(false);
    button->setMinimumWidth(kSlotWidth);
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    // The handler is looked up at the click, not when the key is placed, so SetKeyHandler may be
    // called before or after SetFuncBtn. The code vk is captured by value, as the parameter is
    // gone by then.
    QObject::connect(button, &QPushButton::clicked, this, [this, vk] {
        if (onKey_) {
            onKey_(vk);
        }
    });
    QObject::connect(button, &QWidget::customContextMenuRequested, this, [this, vk] {
        if (onMenu_) {
            onMenu_(vk);
        }
    });
    key.button = button;
    keys_[vk] = key;
    Rebuild();
    return 1;
}

void CZVFuncBar::SetFuncAutoArrange(int arrange) {
    autoArrange_ = arrange != 0;
    Rebuild();
}

int CZVFuncBar::ChangeAttribute(int vk, int attr) {
    auto it = keys_.find(vk);
    if (it == keys_.end()) {
        return 0;
    }
    // The state is kept in the key for IsKeyEnabled and set on the button too; a disabled button
    // sends no click, so onKey_ is not called for it.
    it->second.enabled = attr != 0;
    it->second.button->setEnabled(it->second.enabled);
    return 1;
}

int CZVFuncBar::ChangeFuncName(int vk, const std::string& caption) {
    auto it = keys_.find(vk);
    if (it == keys_.end()) {
        return 0;
    }
    it->second.caption = caption;
    it->second.button->setText(ButtonText(vk, it->second));
    return 1;
}

void CZVFuncBar::EnableCtrlEnterIcon(int enable) {
    ctrlEnter_->setVisible(enable != 0);
}

bool CZVFuncBar::IsKeyEnabled(int vk) const {
    auto it = keys_.find(vk);
    return it != keys_.end() && it->second.enabled;
}

std::string CZVFuncBar::GetFuncName(int vk) const {
    auto it = keys_.find(vk);
    return it == keys_.end() ? std::string() : it->second.caption;
}

QPushButton* CZVFuncBar::Button(int vk) const {
    auto it = keys_.find(vk);
    return it == keys_.end() ? nullptr : it->second.button;
}

// In style 1, F5 with the caption "Print" gives two lines, the key's name over "Print"; style 2
// gives "Print" alone.
QString CZVFuncBar::ButtonText(int vk, const Key& key) const {
    QString caption = QString::fromStdString(key.caption);
    if (style_ == 2) {
        return caption;
    }
    return QString::fromStdString(VirtualKeyName(vk)) + QLatin1Char('\n') + caption;
}

// Empties the layout and fills it again from keys_, style_ and autoArrange_. The buttons and the
// hint label outlive this; spacings, the stretch and the placeholders are made anew each time.
void CZVFuncBar::Rebuild() {
    while (QLayoutItem* item = layout_->takeAt(0)) {
        // Placeholders are plain widgets, so whatever is neither a button nor the hint label goes.
        // A new kind of widget on the bar would have to be excepted here, or the next Rebuild
        // would delete it.
        if (QWidget* w = item->widget(); w != nullptr && w != ctrlEnter_ && dynamic_cast<QPushButton*>(w) == nullptr) {
            delete w;  // a placeholder of an empty slot
        }
        // Deleting a layout item leaves its widget alive, which lets the buttons be added again
        // below.
        delete item;
    }
    setVisible(style_ != 0);
    for (int vk = VK_F1; vk <= VK_F12; ++vk) {
        // Offsets 4 and 8 from F1 meet the test, so the gaps stand before F5 and F9.
        if (vk != VK_F1 && (vk - VK_F1) % 4 == 0) {
            layout_->addSpacing(8);
        }
        auto it = keys_.find(vk);
        if (it != keys_.end()) {
            it->second.button->setText(ButtonText(vk, it->second));
            layout_->addWidget(it->second.button);
        } else if (!autoArrange_) {
            auto* empty = new QWidget(this);
            empty->setFixedWidth(kSlotWidth);
            layout_->addWidget(empty);
        }
    }
    // The stretch takes the spare width and pushes the hint, confirm and cancel keys to the right
    // end.
    layout_->addStretch(1);
    layout_->addWidget(ctrlEnter_);
    // These two keys lie outside the F1 to F12 loop and get no placeholder when they are not
    // placed.
    for (int vk : {VK_RETURN, VK_ESCAPE}) {
        auto it = keys_.find(vk);
        if (it != keys_.end()) {
            it->second.button->setText(ButtonText(vk, it->second));
            layout_->addWidget(it->second.button);
        }
    }
}

}  // namespace wq
