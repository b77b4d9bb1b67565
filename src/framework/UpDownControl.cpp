/*
 * Lays two auto-repeating tool buttons over the control. It routes their clicks, and the Up and
 * Down keys when enabled, through Step to deltaPos.
 */
#include "UpDownControl.h"

#include <QKeyEvent>
#include <QToolButton>

UpDownControl::UpDownControl(bool arrowKeys, QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)),
      arrowKeys_(arrowKeys) {
    // No tab stop and no focus from a click: the step's handler decides where focus goes.
    setFocusPolicy(Qt::NoFocus);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* arrow : {up_, down_}) {
        // Clicking an arrow leaves the focus where it was.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
    }
    connect(up_, &QToolButton::clicked, this, [this] { Step(true); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(false); });
}

void UpDownControl::keyPressEvent(QKeyEvent* event) {
    if (arrowKeys_ && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        Step(event->key() == Qt::Key_Up);
        event->accept();
        return;
    }
    // Other keys, and Up/Down without the arrow-keys style, go to QWidget, which ignores them.
    QWidget::keyPressEvent(event);
}

void UpDownControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower arrow takes the odd pixel: a height of 21 gives 10 above and 11 below.
    down_->setGeometry(0, half, width(), height() - half);
}
