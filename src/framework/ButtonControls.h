#pragma once

#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

// A radio button that presses itself in when clicked and lets the other buttons of its
// group out; clicking a pressed button leaves it pressed. A group may have none pressed.
// The arrow keys move to the next (Right, Down) or previous (Left, Up) enabled button of
// the group, round at its ends, and click it (with Ctrl, Alt or Shift they do nothing).
template <class Base> class AutoRadio : public Base {
public:
    explicit AutoRadio(QWidget* parent = nullptr) : Base(parent) {
        this->setCheckable(true);
        this->setAutoExclusive(false);
    }

    // The buttons of the group, this one included.
    void SetGroup(std::vector<QAbstractButton*> group) { group_ = std::move(group); }

protected:
    void nextCheckState() override {
        for (QAbstractButton* other : group_) {
            if (other != this) {
                other->setChecked(false);
            }
        }
        this->setChecked(true);
    }

    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (key != Qt::Key_Left && key != Qt::Key_Up && key != Qt::Key_Right &&
            key != Qt::Key_Down) {
            Base::keyPressEvent(event);
            return;
        }
        // With Ctrl, Alt or Shift an arrow is not the group's: it does nothing here.
        if (event->modifiers() & ~Qt::KeypadModifier) {
            event->ignore();
            return;
        }
        event->accept();
        if (QAbstractButton* next = Neighbour(key == Qt::Key_Right || key == Qt::Key_Down)) {
            next->setFocus(Qt::TabFocusReason);
            next->click();
        }
    }

private:
    QAbstractButton* Neighbour(bool forward) const {
        const auto self = std::find(group_.begin(), group_.end(), this);
        if (self == group_.end()) {
            return nullptr;
        }
        const auto count = static_cast<std::ptrdiff_t>(group_.size());
        const std::ptrdiff_t start = self - group_.begin();
        for (std::ptrdiff_t step = 1; step < count; ++step) {
            const std::ptrdiff_t at = ((start + (forward ? step : -step)) % count + count) % count;
            if (group_[static_cast<std::size_t>(at)]->isEnabled()) {
                return group_[static_cast<std::size_t>(at)];
            }
        }
        return nullptr;
    }

    std::vector<QAbstractButton*> group_;
};

// A radio button drawn as a push button. The pressed one stands out at a glance: filled
// with the selection colour, its text bold. Screen readers meet it as a radio button.
class PushLikeRadio : public AutoRadio<QPushButton> {
    Q_OBJECT
public:
    explicit PushLikeRadio(QWidget* parent = nullptr);

private:
    void ShowState(bool pressed);
};
