/*
 * Checks ComputePreviewGeometry, which maps a pane rectangle and PreviewInputs (screen width and
 * height, slide width and height, image width) to the scaled screen rectangle, image size and
 * origin, an overflow flag and whether the screen is painted. It also checks PreviewNeedsDrawing,
 * which compares a geometry with a PreviewCache and updates the cache. The cases push zero,
 * negative, NaN and infinite inputs through the same arithmetic. Sizes that grow without bound
 * clamp to kMaxInt, so origins are held in 64 bits.
 */
#include "PreviewGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

const PreviewRect kPane{0, 0, 361, 241};

// Expected results; W, H, cx, cy and F follow from the pane alone and are checked apart.
struct GeometryCase {
    std::string name;
    PreviewRect pane;
    PreviewInputs in;
    PreviewRect screen;
    // sw and sh are the screen's inner size. The screen rectangle is two pixels larger, with a
    // one-pixel outline; for example, 360 x 240 becomes {0, 0, 362, 242}.
    std::int64_t sw, sh;
    std::int32_t iw, ih;
    // Each origin is the centre minus half the image plus one: 180 - 162 + 1 = 19 and 120 - 109 +
    // 1 = 12. With iw = kMaxInt this gives 180 - kMaxInt / 2 + 1, which is below the 32-bit range
    // of any pane coordinate.
    std::int64_t x0, y0;
    int overflow;
    // In these cases it is false exactly where the image rectangle covers the whole inside of the
    // screen, whether or not the image overflows.
    bool screenPainted;
};

TEST(PreviewGeometry, PlacesScreenAndImage) {
    // clang-format off
    const GeometryCase cases[] = {
        // name, pane, {screen w, h, slide w, h, image w}, S, sw, sh, iw, ih, x0, y0, overflow, painted
        {"screen fills the height", kPane, {3.0, 2.0, 34.8, 23.4, 2.706667},
         {0, 0, 362, 242}, 360, 240, 324, 218, 19, 12, 0, true},
        {"screen fills the width", kPane, {4.0, 2.0, 34.8, 23.4, 2.706667},
         {0, 30, 362, 212}, 360, 180, 243, 163, 60, 40, 0, true},
        {"image larger both ways", kPane, {3.0, 2.0, 34.8, 23.4, 3.10},
         {0, 0, 362, 242}, 360, 240, 372, 250, -5, -4, 1, false},
        {"width within tolerance, height beyond", kPane, {3.0, 2.0, 34.8, 23.4, 3.005},
         {0, 0, 362, 242}, 360, 240, 360, 242, 1, 0, 1, true},
        {"36 x 24 slide, 3.005 m", kPane, {3.0, 2.0, 36.0, 24.0, 3.005},
         {0, 0, 362, 242}, 360, 240, 360, 240, 1, 1, 0, true},
        {"36 x 24 slide, 3.0052 m", kPane, {3.0, 2.0, 36.0, 24.0, 3.0052},
         {0, 0, 362, 242}, 360, 240, 360, 240, 1, 1, 1, true},
        {"a pixel over the interior, within tolerance", {0, 0, 801, 535}, {3.0, 2.0, 36.0, 24.0, 3.004},
         {0, 1, 802, 535}, 800, 532, 801, 534, 1, 1, 0, false},
        {"zero screen height: a flat screen", kPane, {3.0, 0.0, 34.8, 23.4, 2.706667},
         {0, 120, 362, 122}, 360, 0, 324, 218, 19, 12, 1, true},
        {"zero screen width: no image", kPane, {0.0, 2.0, 34.8, 23.4, 2.706667},
         {180, 0, 182, 242}, 0, 240, 0, 0, 181, 121, 1, true},
        {"zero screen: nothing to fit", kPane, {0.0, 0.0, 34.8, 23.4, 2.706667},
         {180, 0, 182, 242}, 0, 240, 0, 0, 181, 121, 1, true},
        {"NaN screen", kPane, {kNaN, kNaN, 34.8, 23.4, 2.706667},
         {180, 0, 182, 242}, 0, 240, 0, 0, 181, 121, 0, true},
        {"zero slide height: a flat image", kPane, {3.0, 2.0, 34.8, 0.0, 2.706667},
         {0, 0, 362, 242}, 360, 240, 324, 0, 19, 121, 0, true},
        {"zero slide width: an endless image", kPane, {3.0, 2.0, 0.0, 23.4, 2.706667},
         {0, 0, 362, 242}, 360, 240, 324, kMaxInt, 19, 120 - kMaxInt / 2 + 1, 1, true},
        {"NaN image width", kPane, {3.0, 2.0, 34.8, 23.4, kNaN},
         {0, 0, 362, 242}, 360, 240, 0, 0, 181, 121, 0, true},
        {"infinite image width", kPane, {3.0, 2.0, 34.8, 23.4, kInf},
         {0, 0, 362, 242}, 360, 240, kMaxInt, kMaxInt, 180 - kMaxInt / 2 + 1, 120 - kMaxInt / 2 + 1, 1, false},
        {"negative screen height: normalised", kPane, {3.0, -2.0, 34.8, 23.4, 2.706667},
         {2, 0, 360, 242}, 356, 240, 321, 215, 21, 14, 1, true},
    };
    // clang-format on
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PreviewGeometry g = ComputePreviewGeometry(c.pane, c.in);
        EXPECT_EQ(g.screen, c.screen);
        EXPECT_EQ(g.sw, c.sw);
        EXPECT_EQ(g.sh, c.sh);
        EXPECT_EQ(g.iw, c.iw);
        EXPECT_EQ(g.ih, c.ih);
        EXPECT_EQ(g.x0, c.x0);
        EXPECT_EQ(g.y0, c.y0);
        EXPECT_EQ(g.overflow, c.overflow);
        EXPECT_EQ(g.screenPainted, c.screenPainted);
    }
}

// The frame reaches 7 pixels beyond the pane on every side (361 + 7 = 368). ImageRect is the
// origin plus the image size: 19 + 324 = 343 and 12 + 218 = 230.
TEST(PreviewGeometry, PaneMetricsAndFrame) {
    const PreviewGeometry g = ComputePreviewGeometry(kPane, {3.0, 2.0, 34.8, 23.4, 2.706667});
    EXPECT_EQ(g.W, 360);
    EXPECT_EQ(g.H, 240);
    EXPECT_EQ(g.cx, 180);
    EXPECT_EQ(g.cy, 120);
    EXPECT_EQ(g.frame, (PreviewRect{-7, -7, 368, 248}));
    EXPECT_EQ(g.ImageRect(), (PreviewRect{19, 12, 343, 230}));
}

// With no pane area the frame shrinks to the 14 x 14 margin around the origin, and the image has
// no size.
TEST(PreviewGeometry, AnEmptyPaneGivesAFrameAroundNothing) {
    const PreviewGeometry g = ComputePreviewGeometry({0, 0, 0, 0}, {3.0, 2.0, 34.8, 23.4, 2.7});
    EXPECT_EQ(g.frame, (PreviewRect{-7, -7, 7, 7}));
    EXPECT_EQ(g.screen, (PreviewRect{0, 0, 1, 2}));
    EXPECT_EQ(g.iw, 0);
    EXPECT_EQ(g.ih, 0);
}

// PreviewNeedsDrawing answers true when forced, or when iw, ih or overflow differ from the cache,
// and copies them into the cache. A new cache and geometry are both 0 x 0 without overflow, so the
// first unforced call draws nothing. The origin is not compared, so x0 = 5 alone never triggers a
// redraw.
TEST(PreviewCache, AnUnforcedRedrawDrawsOnlyWhenSizeOrOverflowChanged) {
    PreviewCache cache;
    PreviewGeometry g;
    EXPECT_FALSE(PreviewNeedsDrawing(cache, g, false)) << "0 x 0 without overflow at start";
    EXPECT_TRUE(PreviewNeedsDrawing(cache, g, true));

    g.iw = 324;
    g.ih = 218;
    EXPECT_TRUE(PreviewNeedsDrawing(cache, g, false));
    EXPECT_EQ(cache.iw, 324);
    EXPECT_EQ(cache.ih, 218);
    EXPECT_FALSE(PreviewNeedsDrawing(cache, g, false));
    g.x0 = 5; // moves with the screen, not a change the cache watches
    EXPECT_FALSE(PreviewNeedsDrawing(cache, g, false));

    g.ih = 219;
    EXPECT_TRUE(PreviewNeedsDrawing(cache, g, false));
    g.overflow = 1;
    EXPECT_TRUE(PreviewNeedsDrawing(cache, g, false));
    EXPECT_EQ(cache.overflow, 1);
    EXPECT_FALSE(PreviewNeedsDrawing(cache, g, false));
    EXPECT_TRUE(PreviewNeedsDrawing(cache, g, true));
}

} // namespace
