#pragma once

#include "BitmapSampler.h"
#include "PreviewGeometry.h"

#include <QImage>

// Exact pixel operations on the preview's frame image, in pane coordinates. Every
// operation stays inside the frame and inside the clip it is given.
class PreviewCanvas {
public:
    // frame: the pane rectangle that image covers, image pixel (0, 0) at its top-left.
    PreviewCanvas(QImage& image, const PreviewRect& frame) : image_(image), frame_(frame) {}

    // Fills the pixels of r that lie in clip and not in hole.
    void Fill(const PreviewRect& r, QRgb colour, const PreviewRect& clip,
              const PreviewRect& hole = {}) const;

    // Draws r's outermost ring of pixels, as Fill does.
    void Outline(const PreviewRect& r, QRgb colour, const PreviewRect& clip,
                 const PreviewRect& hole = {}) const;

    // Stretches the whole bitmap into dest, each pixel taking the source pixel nearest to its
    // centre; only dest's pixels inside the frame are visited.
    void Stretch(const BitmapSampler& bitmap, const PreviewRect& dest) const;

private:
    void FillInside(const PreviewRect& r, QRgb colour, const PreviewRect& clip) const;

    QImage& image_;
    PreviewRect frame_;
};
