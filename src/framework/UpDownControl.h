#pragma once

#include <QWidget>
#include <functional>

class QToolButton;

// What an up-down control reports before it moves: its position and the signed step.
struct NMUPDOWN {
    int iPos = 0;
    int iDelta = 0;
};

// Two arrows, one above the other, that repeat while held. Each step first asks its
// handler (through deltaPos); a handler answering 0 lets the control take the step. The
// up arrow steps toward the upper bound, +1 with the usual lower < upper range. With the
// arrow-keys style the Up and Down keys step it while it has the focus.
class UpDownControl : public QWidget {
    Q_OBJECT
public:
    explicit UpDownControl(bool arrowKeys, QWidget* parent = nullptr);

    // Lower and upper bound; the control starts at (100, 0), as the classic control does.
    void SetRange(int lower, int upper);
    void SetBase(int base) { base_ = base; }
    int GetBase() const { return base_; }
    int GetPos() const { return position_; }

    // One step of the up (true) or down (false) arrow, as a click would send it.
    void Step(bool up);

Q_SIGNALS:
    // The handler sets result; 0 accepts the step.
    void deltaPos(NMUPDOWN& notify, long& result);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    bool arrowKeys_;
    int lower_ = 100;
    int upper_ = 0;
    int position_ = 0;
    int base_ = 10;
};
