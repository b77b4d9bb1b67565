#include "EditControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

EditControl::EditControl(bool numbersOnly, QWidget* parent)
    : QLineEdit(parent), numbersOnly_(numbersOnly) {
    // Files dropped on the dialog belong to the dialog, not to the field under them.
    setAcceptDrops(false);
}

void EditControl::ShowText(const QString& text) {
    shown_ = text;
    if (this->text() != text) {
        setText(text);
    }
}

void EditControl::keyPressEvent(QKeyEvent* event) {
    if (numbersOnly_ && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QString text = event->text();
        const bool typed = !text.isEmpty() && text.at(0).isPrint();
        if (typed && !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) {
            QApplication::beep();
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void EditControl::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A popup menu opening over the field does not take the focus away from it.
    if (event->reason() != Qt::PopupFocusReason) {
        Q_EMIT focusLost();
    }
}
