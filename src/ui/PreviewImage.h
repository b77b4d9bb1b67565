#pragma once

#include "PictureBuffer.h"
#include "PreviewGeometry.h"
#include "PreviewPrompt.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// The preview pane's drawing: the frame F (the pane grown by 7 pixels on every side) as an
// image that keeps what each drawing painted, so a paint handler only has to show it.
// Image pixel (0, 0) is pane pixel (-7, -7).
class PreviewImage {
public:
    static constexpr int kMargin = 7; // pixels around the pane

    // background: what the frame shows where no drawing has painted yet.
    explicit PreviewImage(QRgb background = qRgb(240, 240, 240),
                          PreviewCache& cache = ProcessPreviewCache());

    // Draws the screen, the image (the picture stretched into it, or the grey placeholder
    // with the prompt) and the overflow outline for a pane of the given client size.
    // clip, in pane coordinates, is the part of the pane being repainted (a paint event's
    // rectangle); without it the whole frame may change. An unforced drawing leaves the image
    // as it is unless the image's pixel size or the overflow state changed since the last one.
    // A new pane size starts from a blank frame, to be drawn forced. True when it drew.
    bool DrawPreview(QSize pane, const PreviewInputs& inputs, const PictureBuffer& picture,
                     std::optional<QRect> clip, bool force);

    // The frame as drawn so far; show it at Origin() in pane coordinates.
    const QImage& Image() const { return image_; }
    static QPoint Origin() { return {-kMargin, -kMargin}; }

private:
    void FitTo(QSize pane);

    QRgb background_;
    PreviewCache& cache_;
    QImage image_;
    std::optional<PreviewPrompt> prompt_; // laid out at the first drawing without a picture
    // The last drawing, when it was one without a picture over the whole frame.
    std::optional<PreviewGeometry> lastPlaceholder_;
};
