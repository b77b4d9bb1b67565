/*
 * Renders the two prompt lines once on scratch paper, in the painter's default font without
 * antialiasing. It then scans the paper for horizontal runs of ink. Each run is stored as a row
 * and a column span relative to the centre pixel, and each one widens a bounding rectangle.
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

} // namespace

PreviewPrompt::PreviewPrompt() : font_(QGuiApplication::font()) {
    const QString lines[] = {PromptLine(IDS_PROMPT_CLICK), PromptLine(IDS_PROMPT_SELECT)};
    const int tops[] = {-kLineOffset, kLineOffset};

    // Paper with room on every side for ink beyond a line's advance and height; the pane's
    // centre pixel lands on (cx, cy).
    QImage paper(1, 1, QImage::Format_RGB32);
    // A 1×1 image serves only to give a painter whose font metrics can be read before the real
    // paper's size is known.
    QPainter measure(&paper);
    QFont font = measure.font();
    font.setStyleStrategy(QFont::NoAntialias);
    measure.setFont(font);
    const QFontMetrics metrics = measure.fontMetrics();
    measure.end();
    // A margin of two line heights on each side catches ink that reaches past a line's advance or
    // height.
    const int room = 2 * metrics.height();
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int cx = widest / 2 + room;
    const int cy = kLineOffset + room;
    paper =
        QImage(widest + 2 * room, cy + kLineOffset + metrics.height() + room, QImage::Format_RGB32);
    paper.fill(kPaper);

    QPainter painter(&paper);
    painter.setFont(font);
    painter.setPen(QColor(kInk));
    for (int i = 0; i < 2; ++i) {
        const int left = cx - metrics.horizontalAdvance(lines[i]) / 2;
        painter.drawText(left, cy + tops[i] + metrics.ascent(), lines[i]);
    }
    painter.end();

    for (int y = 0; y < paper.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(paper.constScanLine(y));
        for (int x = 0; x < paper.width();) {
            // Only pixels exactly the ink colour count as ink.
            if (line[x] != kInk) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < paper.width() && line[x] == kInk)
                ++x;
            // Runs are half-open: one from column cx+3 up to cx+6 stores 3 and 6.
            ink_.push_back({y - cy, left - cx, x - cx});
            bounds_ = bounds_.United({left - cx, y - cy, x - cx, y - cy + 1});
        }
    }
}
