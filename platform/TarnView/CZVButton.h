// Buttons of the dialog library: the push button and, for the program's check boxes and
// radio buttons, the same calls on Qt's check box and radio button. A click made by a
// person reaches the dialog as BN_CLICKED (and NotifyClickedEvent).
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <string>

namespace wq {

class CZVButton : public QPushButton {
public:
    explicit CZVButton(const std::string& caption = {}, QWidget* parent = nullptr);
};

class CZVCheckBox : public QCheckBox {
public:
    explicit CZVCheckBox(const std::string& caption = {}, QWidget* parent = nullptr);
    int GetCheck() const;
    void SetCheck(int check);
};

class CZVRadioButton : public QRadioButton {
public:
    explicit CZVRadioButton(const std::string& caption = {}, QWidget* parent = nullptr);
    int GetCheck() const;
    void SetCheck(int check);
};

}  // namespace wq
