/*
 * Writes straight into the preview's frame image using rectangles in pane coordinates, shifted by
 * the frame's top-left before scan lines are indexed. Fill splits a rectangle around a hole into
 * up to four bands, and FillInside clips each band to the clip and the frame. Outline is four such
 * fills. Stretch maps only the visible destination pixels to their nearest source pixels and hands
 * whole rows to the sampler.
 */
#include "PreviewCanvas.h"

#include <algorithm>
#include <vector>

namespace {

// The overlap can come out inverted when the rectangles miss each other; IsEmpty catches that,
// since right and bottom are exclusive.
PreviewRect Intersected(const PreviewRect& a, const PreviewRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

bool IsEmpty(const PreviewRect& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

// Nearest source index for each destination index d in [first, last) of a span of
// destination pixels stretched over a source of the given length: the source pixel under
// the destination pixel's centre.
std::vector<std::int32_t> SourceIndices(std::int64_t first, std::int64_t last,
                                        std::int64_t destLength, std::int64_t sourceLength) {
    std::vector<std::int32_t> indices;
    indices.reserve(static_cast<std::size_t>(last - first));
    for (std::int64_t d = first; d < last; ++d)
        indices.push_back(static_cast<std::int32_t>((2 * d + 1) * sourceLength / (2 * destLength)));
    return indices;
}

} // namespace

void PreviewCanvas::FillInside(const PreviewRect& r, QRgb colour, const PreviewRect& clip) const {
    // Clipping to the frame keeps every scan-line index and offset inside the image.
    const PreviewRect visible = Intersected(Intersected(r, clip), frame_);
    if (IsEmpty(visible))
        return;
    const auto left = static_cast<int>(visible.left - frame_.left);
    const auto width = static_cast<int>(visible.right - visible.left);
    for (std::int64_t y = visible.top; y < visible.bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(y - frame_.top)));
        std::fill_n(line + left, width, colour);
    }
}

void PreviewCanvas::Fill(const PreviewRect& r, QRgb colour, const PreviewRect& clip,
                         const PreviewRect& hole) const {
    const PreviewRect h = Intersected(hole, r);
    if (IsEmpty(h)) {
        FillInside(r, colour, clip);
        return;
    }
    // The bands above and below the hole span r's full width, and the two beside it cover only the
    // hole's rows, so no pixel is filled twice.
    FillInside({r.left, r.top, r.right, h.top}, colour, clip);
    FillInside({r.left, h.bottom, r.right, r.bottom}, colour, clip);
    FillInside({r.left, h.top, h.left, h.bottom}, colour, clip);
    FillInside({h.right, h.top, r.right, h.bottom}, colour, clip);
}

void PreviewCanvas::Outline(const PreviewRect& r, QRgb colour, const PreviewRect& clip,
                            const PreviewRect& hole) const {
    if (IsEmpty(r))
        return;
    Fill({r.left, r.top, r.right, r.top + 1}, colour, clip, hole);
    Fill({r.left, r.bottom - 1, r.right, r.bottom}, colour, clip, hole);
    // The side columns skip the top and bottom rows already drawn; a one-row r leaves them empty.
    Fill({r.left, r.top + 1, r.left + 1, r.bottom - 1}, colour, clip, hole);
    Fill({r.right - 1, r.top + 1, r.right, r.bottom - 1}, colour, clip, hole);
}

void PreviewCanvas::Stretch(const BitmapSampler& bitmap, const PreviewRect& dest) const {
    const PreviewRect visible = Intersected(dest, frame_);
    if (IsEmpty(visible))
        return;
    // The indices come from the visible part's offsets within dest, so a dest that reaches past
    // the frame samples the same source pixels it would unclipped.
    const std::vector<std::int32_t> columns =
        SourceIndices(visible.left - dest.left, visible.right - dest.left, dest.right - dest.left,
                      bitmap.Width());
    const std::vector<std::int32_t> rows = SourceIndices(
        visible.top - dest.top, visible.bottom - dest.top, dest.bottom - dest.top, bitmap.Height());
    const auto left = static_cast<int>(visible.left - frame_.left);
    auto y = static_cast<int>(visible.top - frame_.top);
    for (const std::int32_t row : rows) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y++));
        bitmap.SampleRow(row, columns, line + left);
    }
}
