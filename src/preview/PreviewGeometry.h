#pragma once

#include "ProjectionState.h"

#include <algorithm>
#include <cstdint>

// A rectangle in pane pixels: it covers columns left to right - 1 and rows top to
// bottom - 1. Sixty-four bits, so rectangles of an image far larger than the pane stay exact.
struct PreviewRect {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;

    bool operator==(const PreviewRect&) const = default;

    bool IsEmpty() const { return left >= right || top >= bottom; }
    PreviewRect Intersected(const PreviewRect& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom)};
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    PreviewRect United(const PreviewRect& o) const {
        if (IsEmpty())
            return o;
        if (o.IsEmpty())
            return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
};

// What the preview shows, from the projection state.
struct PreviewInputs {
    double screenWidth = 0.0;  // metres
    double screenHeight = 0.0; // metres
    double slideWidth = 0.0;   // millimetres
    double slideHeight = 0.0;  // millimetres
    double imageWidth = 0.0;   // metres

    static PreviewInputs Of(const ProjectionState& state) {
        return {state.screenWidth, state.screenHeight, state.slideWidth, state.slideHeight,
                state.imageWidth};
    }
};

// Pixels the frame reaches beyond the pane at one device pixel per logical pixel.
constexpr std::int64_t kPreviewFrameMargin = 7;

// Where the preview puts the screen and the image inside a pane, in pane pixels.
struct PreviewGeometry {
    std::int64_t W = 0, H = 0;   // pane size less one: even for the odd-sized pane
    std::int64_t cx = 0, cy = 0; // the pane's centre pixel
    PreviewRect screen;          // S, outline included
    std::int64_t sw = 0, sh = 0; // S's interior
    PreviewRect frame;           // F: the pane grown by the frame margin on every side
    std::int32_t iw = 0, ih = 0; // image size
    std::int64_t x0 = 0, y0 = 0; // image's top-left pixel
    int overflow = 0;            // 1 when the image is larger than the screen
    bool screenPainted = true;   // false when the image exceeds S's interior both ways

    // The pixels the image covers; empty when iw or ih is 0 or less.
    PreviewRect ImageRect() const { return {x0, y0, x0 + iw, y0 + ih}; }
};

// Geometry for the pane's client rectangle, the frame reaching margin pixels beyond it. Ratios that
// come out zero, infinite or undefined (a zero screen or slide side, NaN) reach the pixel integers
// through saturating truncation: an infinite side lies flat, an undefined one gives 0 pixels.
PreviewGeometry ComputePreviewGeometry(const PreviewRect& pane, const PreviewInputs& inputs,
                                       std::int64_t margin = kPreviewFrameMargin);

// Image size and overflow state of the last drawing; one record for the whole program.
struct PreviewCache {
    std::int32_t iw = 0;
    std::int32_t ih = 0;
    int overflow = 0;
};

PreviewCache& ProcessPreviewCache();

// Whether a redraw is to draw: an unforced one only when the image size or the overflow
// state changed. A redraw that draws remembers them.
bool PreviewNeedsDrawing(PreviewCache& cache, const PreviewGeometry& geometry, bool force);
