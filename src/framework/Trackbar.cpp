#include "Trackbar.h"

#include "ScrollCodes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

namespace {
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 100;

bool IsScrollKey(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}
} // namespace

Trackbar::Trackbar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setTickPosition(QSlider::NoTicks);
    connect(&pageRepeat_, &QTimer::timeout, this, [this] {
        pageRepeat_.setInterval(kRepeatMs);
        PageTowardPointer();
    });
}

void Trackbar::MoveAndReport(int position, int code) {
    position = std::clamp(position, minimum(), maximum());
    if (position == value() && code != TB_THUMBPOSITION) {
        return;
    }
    setValue(position);
    Q_EMIT scrolled(code);
}

void Trackbar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        MoveAndReport(value() - singleStep(), TB_LINEUP);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        MoveAndReport(value() + singleStep(), TB_LINEDOWN);
        break;
    case Qt::Key_PageUp:
        MoveAndReport(value() - pageStep(), TB_PAGEUP);
        break;
    case Qt::Key_PageDown:
        MoveAndReport(value() + pageStep(), TB_PAGEDOWN);
        break;
    case Qt::Key_Home:
        MoveAndReport(minimum(), TB_TOP);
        break;
    case Qt::Key_End:
        MoveAndReport(maximum(), TB_BOTTOM);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void Trackbar::keyReleaseEvent(QKeyEvent* event) {
    if (IsScrollKey(event->key()) && !event->isAutoRepeat()) {
        Q_EMIT scrolled(TB_ENDSCROLL);
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void Trackbar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || mouse_ != Mouse::Idle) {
        event->ignore();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const int x = event->position().toPoint().x();
    const QRect thumb = ThumbRect();
    if (thumb.contains(event->position().toPoint())) {
        mouse_ = Mouse::Dragging;
        grabOffset_ = x - thumb.left();
        setSliderDown(true);
    } else {
        mouse_ = Mouse::Paging;
        pointerX_ = x;
        PageTowardPointer();
        pageRepeat_.start(kFirstRepeatMs);
    }
    event->accept();
}

void Trackbar::mouseMoveEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    if (mouse_ == Mouse::Dragging) {
        MoveAndReport(PositionAt(x - grabOffset_ + ThumbRect().width() / 2), TB_THUMBTRACK);
    } else if (mouse_ == Mouse::Paging) {
        pointerX_ = x;
    }
    event->accept();
}

void Trackbar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || mouse_ == Mouse::Idle) {
        event->ignore();
        return;
    }
    pageRepeat_.stop();
    if (mouse_ == Mouse::Dragging) {
        setSliderDown(false);
        MoveAndReport(value(), TB_THUMBPOSITION);
    }
    mouse_ = Mouse::Idle;
    Q_EMIT scrolled(TB_ENDSCROLL);
    event->accept();
}

void Trackbar::PageTowardPointer() {
    const QRect thumb = ThumbRect();
    if (pointerX_ < thumb.left()) {
        MoveAndReport(value() - pageStep(), TB_PAGEUP);
    } else if (pointerX_ > thumb.right()) {
        MoveAndReport(value() + pageStep(), TB_PAGEDOWN);
    } else {
        pageRepeat_.stop();
    }
}

QRect Trackbar::ThumbRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

int Trackbar::PositionAt(int pixelX) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const int thumbWidth = ThumbRect().width();
    const int first = groove.left() + thumbWidth / 2;
    const int span = std::max(1, groove.width() - thumbWidth);
    return QStyle::sliderValueFromPosition(minimum(), maximum(), pixelX - first, span);
}
