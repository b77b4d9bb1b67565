#pragma once

#include "PictureBuffer.h"
#include "PreviewGeometry.h"
#include "PreviewPrompt.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <optional>

// The preview pane's drawing: the frame F (the pane grown by a margin on every side) as an
// image that keeps what each drawing painted, so a paint handler only has to show it.
// Drawing is in device pixels; image pixel (0, 0) is pane pixel (-Margin(), -Margin()).
class PreviewImage {
public:
    // Pixels around the pane at one device pixel per logical pixel; more device pixels per
    // logical one widen it in proportion.
    static constexpr int kMargin = static_cast<int>(kPreviewFrameMargin);

    // background: what the frame shows where no drawing has painted yet.
    explicit PreviewImage(QRgb background = qRgb(240, 240, 240),
                          PreviewCache& cache = ProcessPreviewCache());

    // Draws the screen, the image (the picture stretched into it, or the grey placeholder
    // with the prompt) and the overflow outline for a pane of the given client size in device
    // pixels, at ratio device pixels per logical pixel (the margin and the prompt grow with
    // it). clip, in pane device pixels, is the part of the pane being repainted (a paint
    // event's rectangle); without it the whole frame may change. An unforced drawing leaves
    // the image as it is unless the image's pixel size or the overflow state changed since the
    // last one. A new pane size or ratio starts from a blank frame, to be drawn forced. True
    // when it drew.
    bool DrawPreview(QSize pane, const PreviewInputs& inputs, const PictureBuffer& picture,
                     std::optional<QRect> clip, bool force, double ratio = 1.0);

    // The frame as drawn so far, carrying its device pixel ratio; show it at Origin() in
    // logical pane coordinates.
    const QImage& Image() const { return image_; }
    // The margin in device pixels at the ratio of the last drawing.
    int Margin() const { return MarginAt(Ratio()); }
    QPointF Origin() const { return QPointF(-Margin(), -Margin()) / Ratio(); }
    double Ratio() const { return image_.devicePixelRatio(); }

    // The frame's size in device pixels for a pane of the given device size at ratio.
    static QSize FrameSize(QSize pane, double ratio);

private:
    static int MarginAt(double ratio);
    void FitTo(QSize pane, double ratio);

    QRgb background_;
    PreviewCache& cache_;
    QImage image_;
    std::optional<PreviewPrompt> prompt_; // laid out at the first drawing without a picture
    // The last drawing, when it was one without a picture over the whole frame.
    std::optional<PreviewGeometry> lastPlaceholder_;
};
