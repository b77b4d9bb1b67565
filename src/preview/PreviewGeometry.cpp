/*
 * Places the screen outline and the image inside a pane, and keeps one process-wide record that
 * decides whether a redraw draws. The screen's aspect is fitted to the pane, the image is scaled
 * from the screen's interior width, and PreviewNeedsDrawing compares the result with the record.
 */
#include "PreviewGeometry.h"

#include "Numbers.h"
#include "ScreenCover.h"

#include <utility>

namespace {

// Swaps reversed edges, so a negative half-size h still gives a rectangle with left ≤ right and
// top ≤ bottom.
PreviewRect Normalised(PreviewRect r) {
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

} // namespace

PreviewGeometry ComputePreviewGeometry(const PreviewRect& pane, const PreviewInputs& in,
                                       std::int64_t margin) {
    PreviewGeometry g;
    g.W = pane.right - pane.left - 1;
    g.H = pane.bottom - pane.top - 1;
    g.cx = g.W / 2;
    g.cy = g.H / 2;
    const double paneAspect = static_cast<double>(g.W) / static_cast<double>(g.H);
    const double screenAspect = in.screenWidth / in.screenHeight;
    const double slideAspect = in.slideWidth / in.slideHeight;

    // Example: a pane 201 by 101 gives W 200, H 100 and cy 50; a 3:1 screen is wider, so h = 66 /
    // 2 = 33, screen {0, 17, 202, 85}, sw 200 and sh 66.
    if (screenAspect > paneAspect) {
        const std::int64_t h = TruncateDecimal(static_cast<double>(g.W) / screenAspect) / 2;
        g.screen = Normalised({0, g.cy - h, g.W + 2, g.cy + h + 2});
    } else {
        const std::int64_t h = TruncateDecimal(screenAspect * static_cast<double>(g.H)) / 2;
        g.screen = Normalised({g.cx - h, 0, g.cx + h + 2, g.H + 2});
    }
    g.sw = g.screen.right - g.screen.left - 2;
    g.sh = g.screen.bottom - g.screen.top - 2;
    g.frame = {pane.left - margin, pane.top - margin, pane.right + margin, pane.bottom + margin};

    const double q = static_cast<double>(g.sw) * in.imageWidth / in.screenWidth;
    g.iw = TruncateDecimal(q);
    g.ih = TruncateDecimal(q / slideAspect);
    g.x0 = g.cx - g.iw / 2 + 1;
    g.y0 = g.cy - g.ih / 2 + 1;

    g.overflow = ImageOverflowsScreen(in.imageWidth, in.imageWidth / slideAspect, in.screenWidth,
                                      in.screenHeight);
    g.screenPainted = !(g.iw > g.sw && g.ih > g.sh);
    return g;
}

PreviewCache& ProcessPreviewCache() {
    static PreviewCache cache;
    return cache;
}

bool PreviewNeedsDrawing(PreviewCache& cache, const PreviewGeometry& geometry, bool force) {
    if (!force && cache.iw == geometry.iw && cache.ih == geometry.ih &&
        cache.overflow == geometry.overflow)
        return false;
    cache = {geometry.iw, geometry.ih, geometry.overflow};
    return true;
}
