#pragma once

#include <QSlider>

// A horizontal slider that reports every move with a trackbar scroll code (ScrollCodes.h)
// the way the classic trackbar control does: Left/Up one line toward the minimum,
// Right/Down toward the maximum, Page Up/Page Down a page, Home/End to the ends; a press
// in the channel pages toward the pointer (repeating while held, until the thumb reaches
// the pointer); dragging the thumb reports each new position and the final one. Every
// action ends with TB_ENDSCROLL. The position is always the slider's own, already moved,
// when a code is reported; a move that leaves the position as it was reports nothing.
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
    // Notes the code of a slider action that is about to move the value.
    void OnAction(int action);
    void OnValueChanged();
    // Ends the channel press's repeated paging once the thumb has reached the pointer.
    void StopPagingAtThePointer();

    int pendingCode_ = -1; // reported once the value has moved
    bool pressed_ = false; // the left button went down on the slider
    int pointerX_ = 0;     // where the pointer is while the channel press pages
};
