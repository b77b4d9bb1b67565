/*
 * Lays out the prompt once. It draws the two lines unsmoothed in black on a white scratch image
 * sized from the scaled font's metrics, then scans each row for runs of pure black. It keeps those
 * runs and their bounds relative to the chosen centre pixel.
 */
#include "PreviewPrompt.h"

#include "StringTable.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>

namespace {

constexpr int kLineOffset = 8; // rows from the centre row to the top of either line
constexpr QRgb kPaper = qRgb(255, 255, 255);
constexpr QRgb kInk = qRgb(0, 0, 0);

QString PromptLine(int id) {
    const std::string_view text = LoadStringResource(id);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The font scaled by a factor, in the unit it was given in.
QFont Scaled(QFont font, double scale) {
    // A pixel-sized font keeps at least one pixel; a point-sized one scales its point size.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

} // namespace

PreviewPrompt::PreviewPrompt(double scale) : font_(QGuiApplication::font()), scale_(scale) {
    const QString lines[] = {PromptLine(IDS_PROMPT_CLICK), PromptLine(IDS_PROMPT_SELECT)};
    const int lineOffset = qRound(kLineOffset * scale);
    const int tops[] = {-lineOffset, lineOffset};

    // Paper with room on every side for ink beyond a line's advance and height; the pane's
    // centre pixel lands on (cx, cy).
    QImage paper(1, 1, QImage::Format_RGB32);
    // A painter on a 1 by 1 image only supplies the metrics of the scaled font.
    QPainter measure(&paper);
    QFont font = Scaled(measure.font(), scale);
    // Without smoothing every glyph pixel is exactly kInk; grey edge pixels would be missed by the
    // scan below.
    font.setStyleStrategy(QFont::NoAntialias);
    measure.setFont(font);
    const QFontMetrics metrics = measure.fontMetrics();
    measure.end();
    const int room = 2 * metrics.height();
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int cx = widest / 2 + room;
    // Example: lineOffset 8 and height 16 give room 32, cy 40 and a scratch image 96 rows high.
    const int cy = lineOffset + room;
    paper =
        QImage(widest + 2 * room, cy + lineOffset + metrics.height() + room, QImage::Format_RGB32);
    paper.fill(kPaper);

    QPainter painter(&paper);
    painter.setFont(font);
    painter.setPen(QColor(kInk));
    for (int i = 0; i < 2; ++i) {
        const int left = cx - metrics.horizontalAdvance(lines[i]) / 2;
        // drawText takes the baseline, so adding the ascent puts the line's top at its row.
        painter.drawText(left, cy + tops[i] + metrics.ascent(), lines[i]);
    }
    painter.end();

    for (int y = 0; y < paper.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(paper.constScanLine(y));
        for (int x = 0; x < paper.width();) {
            if (line[x] != kInk) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < paper.width() && line[x] == kInk)
                ++x;
            ink_.push_back({y - cy, left - cx, x - cx});
            bounds_ = bounds_.United({left - cx, y - cy, x - cx, y - cy + 1});
        }
    }
}
