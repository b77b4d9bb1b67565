#pragma once

#include <QLineEdit>

// A one-line text field. In number style, typed characters other than digits are refused
// (pasted text is not filtered). Reports the loss of the keyboard focus.
class EditControl : public QLineEdit {
    Q_OBJECT
public:
    explicit EditControl(bool numbersOnly, QWidget* parent = nullptr);

Q_SIGNALS:
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool numbersOnly_;
};
