/*
 * Implements the static controls. Each constructor makes its widget ignore the mouse. StaticFrame
 * draws its border and then hands the painter to the dialog's handler, and StaticTextDisplay
 * strips access-key markers from label text.
 */
#include "StaticControls.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

StaticFrame::StaticFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StaticFrame::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // Shrunk by one so the right and bottom edges fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (paintHandler_) {
        paintHandler_(painter, event->rect());
    }
}

QString StaticTextDisplay(const QString& text, bool noPrefix) {
    if (noPrefix) {
        return text;
    }
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A trailing '&' has no next character and is shown: "A&&B&" gives "A&B&".
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        shown.append(text[i]);
    }
    return shown;
}

IconControl::IconControl(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void IconControl::SetIcon(const QIcon& icon) {
    const int side = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    setPixmap(icon.pixmap(side, side));
}

EtchedLine::EtchedLine(QWidget* parent) : QFrame(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}
