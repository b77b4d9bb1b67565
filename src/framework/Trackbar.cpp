/*
 * Turns the slider's actions into trackbar scroll codes. OnAction runs when an action fires,
 * before the value is set, and stores the matching code; OnValueChanged emits it only if the value
 * then moves. Releasing the thumb emits TB_THUMBPOSITION, and key and mouse releases end each
 * action with TB_ENDSCROLL. A proxy style makes a left-button channel press page. The press sets
 * the repeat timing, and StopPagingAtThePointer cancels the repeat once the thumb covers
 * pointerX_.
 */
#include "Trackbar.h"

#include "ScrollCodes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyleOptionSlider>

namespace {
// Delay before a held channel press repeats, then the interval between repeats, in milliseconds.
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 100;

// The left button pages toward the pointer, whatever the platform's style prefers (some
// jump to the pointer); no other button moves the slider.
class PageTowardPointerStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        switch (hint) {
        case SH_Slider_AbsoluteSetButtons:
            return Qt::NoButton;
        case SH_Slider_PageSetButtons:
            return Qt::LeftButton;
        // Qt's own stop at the pointer is off; StopPagingAtThePointer does it with the pointer
        // position this class tracks.
        case SH_Slider_StopMouseOverSlider:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }
};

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
    // Parented to the slider so it is deleted with it; setStyle does not take ownership.
    auto* style = new PageTowardPointerStyle;
    style->setParent(this);
    setStyle(style);
    connect(this, &QAbstractSlider::actionTriggered, this, &Trackbar::OnAction);
    connect(this, &QAbstractSlider::valueChanged, this, &Trackbar::OnValueChanged);
    connect(this, &QAbstractSlider::sliderReleased, this, [this] {
        // Drops any code still pending so the release reports only TB_THUMBPOSITION.
        pendingCode_ = -1;
        Q_EMIT scrolled(TB_THUMBPOSITION);
    });
}

void Trackbar::OnAction(int action) {
    int code = -1;
    switch (action) {
    case SliderSingleStepSub:
        code = TB_LINEUP;
        break;
    case SliderSingleStepAdd:
        code = TB_LINEDOWN;
        break;
    case SliderPageStepSub:
        code = TB_PAGEUP;
        break;
    case SliderPageStepAdd:
        code = TB_PAGEDOWN;
        break;
    case SliderToMinimum:
        code = TB_TOP;
        break;
    case SliderToMaximum:
        code = TB_BOTTOM;
        break;
    case SliderMove:
        // A drag of the thumb, or a repeated page of the channel press.
        if (isSliderDown()) {
            code = TB_THUMBTRACK;
        } else if (repeatAction() == SliderPageStepSub) {
            code = TB_PAGEUP;
        } else if (repeatAction() == SliderPageStepAdd) {
            code = TB_PAGEDOWN;
        }
        break;
    default:
        break;
    }
    // sliderPosition already holds the new position here. Clamped at an end it equals value, as
    // with a line down at the maximum, so the code is dropped and nothing is reported.
    pendingCode_ = sliderPosition() != value() ? code : -1;
    // Checked after each repeated page, so paging stops on the step that brings the thumb to the
    // pointer.
    if (action == SliderMove && !isSliderDown()) {
        StopPagingAtThePointer();
    }
}

void Trackbar::StopPagingAtThePointer() {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // Example: paging toward the maximum, a thumb right edge at 120 and the pointer at 118 means
    // the thumb has reached it.
    const bool reached = repeatAction() == SliderPageStepAdd   ? thumb.right() >= pointerX_
                         : repeatAction() == SliderPageStepSub ? thumb.left() <= pointerX_
                                                               : false;
    if (reached) {
        setRepeatAction(SliderNoAction);
    }
}

void Trackbar::OnValueChanged() {
    const int code = pendingCode_;
    pendingCode_ = -1;
    if (code >= 0) {
        Q_EMIT scrolled(code);
    }
}

void Trackbar::keyPressEvent(QKeyEvent* event) {
    // Unlike a slider, the trackbar's Up and Page Up move toward the minimum.
    switch (event->key()) {
    case Qt::Key_Up:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Down:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepAdd);
        break;
    default:
        QSlider::keyPressEvent(event);
        return;
    }
    event->accept();
}

void Trackbar::keyReleaseEvent(QKeyEvent* event) {
    // Auto-repeat releases are skipped, so a held key ends with one TB_ENDSCROLL.
    if (IsScrollKey(event->key()) && !event->isAutoRepeat()) {
        Q_EMIT scrolled(TB_ENDSCROLL);
        event->accept();
        return;
    }
    QSlider::keyReleaseEvent(event);
}

void Trackbar::mousePressEvent(QMouseEvent* event) {
    // Ignored presses go on to the parent; pressed_ refuses a second press while the first is
    // held.
    if (event->button() != Qt::LeftButton || pressed_) {
        event->ignore();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    pressed_ = true;
    pointerX_ = event->position().toPoint().x();
    QSlider::mousePressEvent(event);
    // A channel press has started repeating: it gets the trackbar's delays, and it stops at once
    // if the first page already reached the pointer.
    if (repeatAction() != SliderNoAction) {
        setRepeatAction(repeatAction(), kFirstRepeatMs, kRepeatMs);
        StopPagingAtThePointer();
    }
    event->accept();
}

void Trackbar::mouseMoveEvent(QMouseEvent* event) {
    // Keeps the paging target under the pointer as it moves.
    pointerX_ = event->position().toPoint().x();
    QSlider::mouseMoveEvent(event);
    event->accept();
}

void Trackbar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        event->ignore();
        return;
    }
    QSlider::mouseReleaseEvent(event);
    setRepeatAction(SliderNoAction);
    pressed_ = false;
    // QSlider's release has already emitted sliderReleased, so a thumb drag reports
    // TB_THUMBPOSITION before this.
    Q_EMIT scrolled(TB_ENDSCROLL);
    event->accept();
}
