/*
 * Writes pixels straight into the frame image's rows, Line mapping a pane row to its row pointer.
 * Fill splits a rectangle around a hole into up to four bands, and FillInside clips each band to
 * clip and the frame; Outline builds its ring from four Fills. FillRuns paints shifted horizontal
 * runs, and Stretch scales a bitmap nearest-neighbour from row and column tables made by
 * SourceIndices.
 */
#include "PreviewCanvas.h"

#include <algorithm>
#include <vector>

namespace {

// Nearest source index for each destination index d in [first, last) of a span of
// destination pixels stretched over a source of the given length: the source pixel under
// the destination pixel's centre.
std::vector<std::int32_t> SourceIndices(std::int64_t first, std::int64_t last,
                                        std::int64_t destLength, std::int64_t sourceLength) {
    std::vector<std::int32_t> indices;
    indices.reserve(static_cast<std::size_t>(last - first));
    // (2d + 1) * sourceLength / (2 * destLength), stepped without a division per pixel.
    const std::int64_t divisor = 2 * destLength;
    const std::int64_t numerator = (2 * first + 1) * sourceLength;
    // Example: destLength 4, sourceLength 2 and first 0 give divisor 8, index 0, remainder 2 and
    // remainderStep 4, so d = 0..3 yield 0, 0, 1, 1. destLength must be positive; Stretch calls
    // this only for a non-empty visible part of dest.
    std::int64_t index = numerator / divisor, remainder = numerator % divisor;
    const std::int64_t indexStep = 2 * sourceLength / divisor;
    // Both the remainder and remainderStep stay below divisor, so one carry per step keeps index
    // exact.
    const std::int64_t remainderStep = 2 * sourceLength % divisor;
    for (std::int64_t d = first; d < last; ++d) {
        indices.push_back(static_cast<std::int32_t>(index));
        index += indexStep;
        remainder += remainderStep;
        if (remainder >= divisor) {
            remainder -= divisor;
            ++index;
        }
    }
    return indices;
}

} // namespace

void PreviewCanvas::FillInside(const PreviewRect& r, QRgb colour, const PreviewRect& clip) const {
    const PreviewRect visible = r.Intersected(clip).Intersected(frame_);
    if (visible.IsEmpty())
        return;
    const auto left = static_cast<int>(visible.left - frame_.left);
    const auto width = static_cast<int>(visible.right - visible.left);
    for (std::int64_t y = visible.top; y < visible.bottom; ++y)
        std::fill_n(Line(y) + left, width, colour);
}

void PreviewCanvas::Fill(const PreviewRect& r, QRgb colour, const PreviewRect& clip,
                         const PreviewRect& hole) const {
    // Cut to r, the hole leaves full-width bands above and below it and side bands over only its
    // rows, so no pixel is filled twice; an empty hole, the default, fills r whole.
    const PreviewRect h = hole.Intersected(r);
    if (h.IsEmpty()) {
        FillInside(r, colour, clip);
        return;
    }
    FillInside({r.left, r.top, r.right, h.top}, colour, clip);
    FillInside({r.left, h.bottom, r.right, r.bottom}, colour, clip);
    FillInside({r.left, h.top, h.left, h.bottom}, colour, clip);
    FillInside({h.right, h.top, r.right, h.bottom}, colour, clip);
}

void PreviewCanvas::Outline(const PreviewRect& r, QRgb colour, const PreviewRect& clip,
                            const PreviewRect& hole) const {
    if (r.IsEmpty())
        return;
    Fill({r.left, r.top, r.right, r.top + 1}, colour, clip, hole);
    Fill({r.left, r.bottom - 1, r.right, r.bottom}, colour, clip, hole);
    // The side bands skip the top and bottom rows so the corners are filled once; for an r one
    // pixel high they come out empty.
    Fill({r.left, r.top + 1, r.left + 1, r.bottom - 1}, colour, clip, hole);
    Fill({r.right - 1, r.top + 1, r.right, r.bottom - 1}, colour, clip, hole);
}

void PreviewCanvas::FillRuns(std::span<const PixelRun> runs, std::int64_t dx, std::int64_t dy,
                             QRgb colour, const PreviewRect& clip, const PreviewRect& hole) const {
    const PreviewRect bounds = clip.Intersected(frame_);
    for (const PixelRun& run : runs) {
        const std::int64_t y = run.y + dy;
        // A run is skipped only when it lies wholly in the hole; one that crosses the hole's edge
        // is drawn in full.
        if (y >= hole.top && y < hole.bottom && run.left + dx >= hole.left &&
            run.right + dx <= hole.right)
            continue;
        const std::int64_t left = std::max(run.left + dx, bounds.left);
        const std::int64_t right = std::min(run.right + dx, bounds.right);
        if (y < bounds.top || y >= bounds.bottom || left >= right)
            continue;
        QRgb* line = Line(y);
        std::fill(line + (left - frame_.left), line + (right - frame_.left), colour);
    }
}

void PreviewCanvas::Stretch(const BitmapSampler& bitmap, const PreviewRect& dest) const {
    const PreviewRect visible = dest.Intersected(frame_);
    if (visible.IsEmpty())
        return;
    // Indices count from dest's own edge, so a partly visible dest samples the same source pixels
    // it would if it were drawn whole.
    const std::vector<std::int32_t> columns =
        SourceIndices(visible.left - dest.left, visible.right - dest.left, dest.right - dest.left,
                      bitmap.Width());
    const std::vector<std::int32_t> rows = SourceIndices(
        visible.top - dest.top, visible.bottom - dest.top, dest.bottom - dest.top, bitmap.Height());
    const auto left = static_cast<int>(visible.left - frame_.left);
    std::int64_t y = visible.top;
    const QRgb* previous = nullptr;
    // No row is -1, so the first row is always sampled.
    std::int32_t previousRow = -1;
    for (const std::int32_t row : rows) {
        QRgb* line = Line(y++) + left;
        // An enlarged picture repeats its rows: copy the one just sampled.
        if (row == previousRow)
            std::copy_n(previous, columns.size(), line);
        else
            bitmap.SampleRow(row, columns, line);
        previous = line;
        previousRow = row;
    }
}
