#pragma once

#include <QWidget>

class QToolButton;

// Two arrows, one above the other, that repeat while held. Each step reports its signed
// delta: +1 for the up arrow, -1 for the down arrow. With the arrow-keys style the Up and
// Down keys step it while it has the focus.
class UpDownControl : public QWidget {
    Q_OBJECT
public:
    explicit UpDownControl(bool arrowKeys, QWidget* parent = nullptr);

    // One step of the up (true) or down (false) arrow, as a click would send it.
    void Step(bool up) { Q_EMIT deltaPos(up ? 1 : -1); }

Q_SIGNALS:
    void deltaPos(int delta);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    bool arrowKeys_;
};
