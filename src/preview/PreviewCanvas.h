#pragma once

#include "BitmapSampler.h"
#include "PreviewGeometry.h"

#include <QImage>

#include <cstdint>
#include <span>

// Pixels of one row, columns left to right - 1.
struct PixelRun {
    std::int32_t y;
    std::int32_t left;
    std::int32_t right;
};

// Exact pixel operations on the preview's frame image, in pane coordinates. Every
// operation stays inside the frame and inside the clip it is given.
class PreviewCanvas {
public:
    // frame: the pane rectangle that image covers, image pixel (0, 0) at its top-left.
    PreviewCanvas(QImage& image, const PreviewRect& frame)
        : bits_(image.bits()), stride_(image.bytesPerLine()), frame_(frame) {}

    // Fills the pixels of r that lie in clip and not in hole.
    void Fill(const PreviewRect& r, QRgb colour, const PreviewRect& clip,
              const PreviewRect& hole = {}) const;

    // Draws r's outermost ring of pixels, as Fill does.
    void Outline(const PreviewRect& r, QRgb colour, const PreviewRect& clip,
                 const PreviewRect& hole = {}) const;

    // Fills the runs, each moved by (dx, dy), where they lie in clip, except those wholly in
    // hole.
    void FillRuns(std::span<const PixelRun> runs, std::int64_t dx, std::int64_t dy, QRgb colour,
                  const PreviewRect& clip, const PreviewRect& hole = {}) const;

    // Stretches the whole bitmap into dest, each pixel taking the source pixel nearest to its
    // centre; only dest's pixels inside the frame are visited.
    void Stretch(const BitmapSampler& bitmap, const PreviewRect& dest) const;

private:
    void FillInside(const PreviewRect& r, QRgb colour, const PreviewRect& clip) const;
    // The first pixel of the frame row at pane row y.
    QRgb* Line(std::int64_t y) const {
        return reinterpret_cast<QRgb*>(bits_ + (y - frame_.top) * stride_);
    }

    uchar* bits_;
    qsizetype stride_; // bytes per frame row
    PreviewRect frame_;
};
