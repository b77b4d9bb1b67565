#pragma once

#include "PreviewCanvas.h"

#include <QFont>

#include <span>
#include <vector>

// The placeholder's two prompt lines as the pixels they ink, relative to the pane's centre
// pixel: each line centred on the centre column, the first with its top 8 rows above the
// centre row, the second 8 rows below it, in the application's font without smoothing. The
// text is laid out once; a drawing of the preview only fills these pixels.
// scale is the number of device pixels per logical pixel: the offsets and the font grow with
// it, so the prompt looks the same size on a high-density screen.
class PreviewPrompt {
public:
    explicit PreviewPrompt(double scale = 1.0);

    // The application font the lines were laid out in, before scaling.
    const QFont& Font() const { return font_; }
    double Scale() const { return scale_; }
    std::span<const PixelRun> Ink() const { return ink_; }
    // The smallest rectangle holding every inked pixel, relative to the centre pixel.
    const PreviewRect& Bounds() const { return bounds_; }

private:
    QFont font_;
    double scale_;
    std::vector<PixelRun> ink_;
    PreviewRect bounds_;
};
