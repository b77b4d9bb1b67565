#pragma once

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <functional>

// The static controls: labels, group boxes, lines, icons and the black frame. Like their
// classic counterparts they never take the focus and let mouse clicks through to the
// dialog beneath them.

// A black rectangle inside which the dialog may paint (the paint handler gets a painter
// on the frame and the area to repaint, in the frame's own coordinates).
class StaticFrame : public QWidget {
    Q_OBJECT
public:
    explicit StaticFrame(QWidget* parent = nullptr);

    using PaintHandler = std::function<void(QPainter&, const QRect& exposed)>;
    void SetPaintHandler(PaintHandler handler) { paintHandler_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintHandler paintHandler_;
};

// A label's text as shown: '&' marks the next letter as access key unless noPrefix, and
// "&&" shows one '&'.
QString StaticTextDisplay(const QString& text, bool noPrefix);

// A control showing an icon at its natural size in its top-left corner.
class IconControl : public QLabel {
    Q_OBJECT
public:
    explicit IconControl(QWidget* parent = nullptr);
    void SetIcon(const QIcon& icon);
};

// A sunken line one unit high.
class EtchedLine : public QFrame {
    Q_OBJECT
public:
    explicit EtchedLine(QWidget* parent = nullptr);
};
