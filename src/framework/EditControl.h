#pragma once

#include <QLineEdit>

// A one-line text field. In number style, typed characters other than digits are refused
// (pasted text is not filtered). Reports the loss of the keyboard focus, and knows whether
// the user changed what the program last showed in it.
class EditControl : public QLineEdit {
    Q_OBJECT
public:
    explicit EditControl(bool numbersOnly, QWidget* parent = nullptr);

    // Shows text as the program's own; a field that already shows it keeps its cursor and
    // selection.
    void ShowText(const QString& text);
    // The field holds another text than the program last showed.
    bool ChangedByUser() const { return text() != shown_; }

Q_SIGNALS:
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool numbersOnly_;
    QString shown_;
};
