// The function-key bar along the foot of a dialog: one button per key placed on it,
// keyed by the key's virtual-key code. A click on a button is the same as the key.
// Styles: 0 hides the bar, 1 shows the key's name above its caption, 2 the caption alone.
#pragma once

#include <QFrame>
#include <functional>
#include <map>
#include <string>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace wq {

class CZVFuncBar : public QFrame {
public:
    explicit CZVFuncBar(QWidget* parent = nullptr);

    void SetFuncStyle(int style);
    int GetFuncStyle() const { return style_; }
    // 1 when the key was placed; 0 for a code that is not a bar key or a key already on
    // the bar (its caption changes through ChangeFuncName).
    int SetFuncBtn(int vk, const std::string& caption, int style);
    // 1 lines the placed keys up in key order; 0 keeps a fixed slot for every key.
    void SetFuncAutoArrange(int arrange);
    // 1 enables, 0 disables; 1 when done, 0 for a key not on the bar.
    int ChangeAttribute(int vk, int attr);
    int ChangeFuncName(int vk, const std::string& caption);
    // Shows the hint that Ctrl+Enter confirms even where Enter moves the focus.
    void EnableCtrlEnterIcon(int enable);

    bool HasKey(int vk) const { return keys_.count(vk) != 0; }
    bool IsKeyEnabled(int vk) const;
    std::string GetFuncName(int vk) const;

    // Called with the key of a clicked button, and of a button whose menu was asked for
    // (right click).
    void SetKeyHandler(std::function<void(int)> handler) { onKey_ = std::move(handler); }
    void SetMenuHandler(std::function<void(int)> handler) { onMenu_ = std::move(handler); }

    QPushButton* Button(int vk) const;

private:
    struct Key {
        std::string caption;
        bool enabled = true;
        int style = 0;
        QPushButton* button = nullptr;
    };

    void Rebuild();
    QString ButtonText(int vk, const Key& key) const;

    QHBoxLayout* layout_;
    QLabel* ctrlEnter_;
    std::map<int, Key> keys_;
    int style_ = 1;
    bool autoArrange_ = false;
    std::function<void(int)> onKey_;
    std::function<void(int)> onMenu_;
};

}  // namespace wq
