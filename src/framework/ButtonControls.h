#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <utility>
#include <vector>

// A radio button that presses itself in when clicked and lets the other buttons of its
// group out; clicking a pressed button leaves it pressed. A group may have none pressed.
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

private:
    std::vector<QAbstractButton*> group_;
};

using PushLikeRadio = AutoRadio<QPushButton>;
using RadioControl = AutoRadio<QRadioButton>;
