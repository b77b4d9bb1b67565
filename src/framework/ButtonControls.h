#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <utility>
#include <vector>

// A radio button drawn as a push button that presses itself in when clicked and lets the
// other buttons of its group out; clicking a pressed button leaves it pressed. A group may
// have none pressed.
class PushLikeRadio : public QPushButton {
public:
    explicit PushLikeRadio(QWidget* parent = nullptr) : QPushButton(parent) {
        setCheckable(true);
        setAutoExclusive(false);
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
        setChecked(true);
    }

private:
    std::vector<QAbstractButton*> group_;
};
