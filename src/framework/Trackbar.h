#pragma once

#include <QSlider>
#include <QTimer>

// A horizontal slider that reports every move with a trackbar scroll code (ScrollCodes.h)
// the way the classic trackbar control does: Left/Up one line toward the minimum,
// Right/Down toward the maximum, Page Up/Page Down a page, Home/End to the ends; a press
// in the channel pages toward the pointer (repeating while held); dragging the thumb
// reports each new position and the final one. Every action ends with TB_ENDSCROLL. The
// position is always the slider's own, already moved, when a code is reported.
class Trackbar : public QSlider {
    Q_OBJECT
public:
    explicit Trackbar(QWidget* parent = nullptr);

    int GetPos() const { return value(); }
    // A position outside the range shows at the nearer end.
    void SetPos(int position) { setValue(position); }
    void SetRangeMin(int minimum) { setMinimum(minimum); }
    void SetRangeMax(int maximum) { setMaximum(maximum); }
    void SetLineSize(int size) { setSingleStep(size); }
    void SetPageSize(int size) { setPageStep(size); }

Q_SIGNALS:
    void scrolled(int code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Moves to position (clamped) and reports code; nothing when the position stays.
    void MoveAndReport(int position, int code);
    void PageTowardPointer();
    QRect ThumbRect() const;
    int PositionAt(int pixelX) const;

    enum class Mouse { Idle, Dragging, Paging };
    Mouse mouse_ = Mouse::Idle;
    int grabOffset_ = 0; // pointer x minus thumb left while dragging
    int pointerX_ = 0;   // where the channel press holds the pointer
    QTimer pageRepeat_;
};
