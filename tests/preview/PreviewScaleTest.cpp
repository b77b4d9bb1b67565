/*
 * Checks that PreviewImage sizes its drawing in device pixels for ratios of 1, 1.5 and 2.
 * DevicePane gives the device pane that the drawing is asked for, and At reads a pane pixel
 * through the preview's scaled margin. StepsTo and RunLength walk along a row or column to find
 * where a colour starts and how long it runs. With these, the tests check that the screen outline
 * and a solid image move with the ratio while outlines stay one pixel thick, that the prompt grows
 * in proportion and stays centred, and that a drawing at a new ratio equals a fresh one.
 */
#include "BitmapLayout.h"
#include "BmpWriter.h"
#include "HeldPicture.h"
#include "PreviewImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
// The colour of the frame around the pane, checked at its corner.
constexpr QRgb kLightGrey = qRgb(192, 192, 192);
constexpr QRgb kGrey = qRgb(128, 128, 128);
constexpr QRgb kSolid = qRgb(0x33, 0x66, 0xcc);
const QSize kLogicalPane(361, 241);
// A 2 x 2 m screen in that pane: at one device pixel per logical pixel its outline runs
// through columns 60 and 301, and an image 1 m wide covers columns 121 to 240 and rows 81
// to 160.
const PreviewInputs kSquareScreen{2.0, 2.0, 34.8, 23.4, 1.0};

// The pane in device pixels as the calculator sizes it: scaled, rounded, made odd.
QSize DevicePane(double ratio) {
    // At ratio 1.5, 361 x 1.5 = 541.5 rounds to 542, which is made even and then odd as 543; the
    // height 241 gives 363. Ratio 2 gives 723 x 483. An odd size keeps a middle pixel at (size -
    // 1) / 2.
    return {qRound(kLogicalPane.width() * ratio) / 2 * 2 + 1,
            qRound(kLogicalPane.height() * ratio) / 2 * 2 + 1};
}

QRgb At(const PreviewImage& preview, int x, int y) {
    // The margin scales with the ratio, so it comes from the preview and not from kMargin.
    return preview.Image().pixel(x + preview.Margin(), y + preview.Margin()) | 0xff000000u;
}

// The length of the run of colour starting at (x, y) and going (dx, dy).
int RunLength(const PreviewImage& preview, int x, int y, int dx, int dy, QRgb colour) {
    int n = 0;
    while (At(preview, x + n * dx, y + n * dy) == colour)
        ++n;
    return n;
}

// How many steps of (dx, dy) from (x, y) reach the first pixel of colour.
int StepsTo(const PreviewImage& preview, int x, int y, int dx, int dy, QRgb colour) {
    int n = 0;
    while (At(preview, x + n * dx, y + n * dy) != colour)
        ++n;
    return n;
}

struct RatioCase {
    std::string name;
    double ratio;
};

const RatioCase kRatios[] = {
    {"one device pixel per logical pixel", 1.0},
    {"one and a half", 1.5},
    {"two", 2.0},
};

TEST(PreviewScale, TheScreenAndImageFollowThePaneInDevicePixelsWithOnePixelOutlines) {
    PictureBuffer solid = HeldPicture(MakeBmp({.pixels = {kSolid}}));
    solid.pictureLoaded = ParseBitmapHeader(solid);
    for (const RatioCase& c : kRatios) {
        SCOPED_TRACE(c.name);
        const double r = c.ratio;
        PreviewCache cache;
        PreviewImage preview(qRgb(1, 2, 3), cache);
        const QSize pane = DevicePane(r);
        ASSERT_TRUE(preview.DrawPreview(pane, kSquareScreen, solid, std::nullopt, true, r));

        EXPECT_EQ(preview.Image().devicePixelRatio(), r);
        // The margin is seven logical pixels, rounded: 7 at ratio 1, qRound(10.5) = 11 at ratio
        // 1.5, and 14 at ratio 2.
        EXPECT_EQ(preview.Margin(), qRound(7 * r));
        // At ratio 2 this is 723 + 28 by 483 + 28.
        EXPECT_EQ(preview.Image().size(), pane.grownBy(QMargins(1, 1, 1, 1) * preview.Margin()));
        EXPECT_NEAR(preview.Origin().x(), -7.0, 0.5);
        // At ratio 1.5 the image is 543 + 22 = 565 device pixels wide, which is about 376.7
        // logical pixels.
        EXPECT_NEAR(preview.Image().deviceIndependentSize().width(), 361 + 14, 2.0);
        EXPECT_EQ(At(preview, -preview.Margin(), -preview.Margin()), kLightGrey);

        const int cx = (pane.width() - 1) / 2, cy = (pane.height() - 1) / 2;
        const int m = preview.Margin();
        // Walk right from the frame's left edge along the middle row to the first black pixel,
        // then subtract the margin to get a pane column. Right and top are found the same way from
        // the other sides.
        const int left = -m + StepsTo(preview, -m, cy, 1, 0, kBlack);
        const int right =
            pane.width() - 1 + m - StepsTo(preview, pane.width() - 1 + m, cy, -1, 0, kBlack);
        const int top = -m + StepsTo(preview, cx, -m, 0, 1, kBlack);
        EXPECT_NEAR(left, 60 * r, 1.5);
        EXPECT_NEAR(right, 301 * r, 1.5);
        EXPECT_EQ(top, 0);
        // A run of one means the outline is one device pixel thick at every ratio, not r pixels.
        EXPECT_EQ(RunLength(preview, left, cy, 1, 0, kBlack), 1);
        EXPECT_EQ(RunLength(preview, right, cy, -1, 0, kBlack), 1);
        EXPECT_EQ(RunLength(preview, cx, top, 0, 1, kBlack), 1);
        // Just inside the outline the screen is white wherever the image does not reach.
        EXPECT_EQ(At(preview, left + 1, cy), kWhite);
        EXPECT_EQ(At(preview, right - 1, cy), kWhite);

        // Starting from pane column 0, the walk passes the outline and the white screen to reach
        // the image's first column.
        const int imageLeft = StepsTo(preview, 0, cy, 1, 0, kSolid);
        const int imageTop = StepsTo(preview, cx, 0, 0, 1, kSolid);
        // At ratio 2 the image starts near column 242 and row 162.
        EXPECT_NEAR(imageLeft, 121 * r, 1.5);
        EXPECT_NEAR(imageTop, 81 * r, 1.5);
        // The odd device pane is up to two pixels larger than the scaled one.
        EXPECT_NEAR(RunLength(preview, imageLeft, cy, 1, 0, kSolid), 120 * r, 1.5 + 0.01 * 120 * r);
        EXPECT_NEAR(RunLength(preview, cx, imageTop, 0, 1, kSolid), 80 * r, 1.5 + 0.01 * 80 * r);
    }
}

// The smallest rectangle holding the black pixels inside the screen's outline.
QRect InkInside(const PreviewImage& preview, const PreviewRect& screen) {
    QRect ink;
    // Starting one past left and top, and stopping before right - 1 and bottom - 1, keeps the
    // outline out of the box.
    for (int y = static_cast<int>(screen.top) + 1; y < screen.bottom - 1; ++y)
        for (int x = static_cast<int>(screen.left) + 1; x < screen.right - 1; ++x)
            if (At(preview, x, y) == kBlack)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(PreviewScale, ThePromptGrowsWithTheRatioAndStaysCentred) {
    const PreviewInputs in{3.0, 2.0, 34.8, 23.4, 2.706667};
    QRect atOne;
    for (const RatioCase& c : kRatios) {
        SCOPED_TRACE(c.name);
        const double r = c.ratio;
        PreviewCache cache;
        PreviewImage preview(qRgb(1, 2, 3), cache);
        const QSize pane = DevicePane(r);
        preview.DrawPreview(pane, in, PictureBuffer{}, std::nullopt, true, r);
        const int cx = (pane.width() - 1) / 2, cy = (pane.height() - 1) / 2;
        // The row just above the first line's scaled top must be grey, with no ink in it.
        ASSERT_EQ(At(preview, cx, cy - qRound(8 * r) - 1), kGrey);

        const QRect ink = InkInside(
            preview, ComputePreviewGeometry({0, 0, pane.width(), pane.height()}, in).screen);
        ASSERT_FALSE(ink.isEmpty());
        // kRatios starts with 1.0, so atOne is set in the first pass and later ratios are compared
        // with it.
        if (r == 1.0)
            atOne = ink;
        EXPECT_NEAR((ink.left() + ink.right()) / 2.0, cx, 2.0 * r);
        EXPECT_GE(ink.top(), cy - qRound(8 * r));
        // The ink's top must lie between the scaled line top and 5 r rows below it.
        EXPECT_LE(ink.top(), cy - qRound(8 * r) + 5 * r);
        // Height and width must be within 15 per cent of the size at ratio 1, scaled by r.
        EXPECT_NEAR(ink.height(), atOne.height() * r, 0.15 * atOne.height() * r);
        EXPECT_NEAR(ink.width(), atOne.width() * r, 0.15 * atOne.width() * r);
    }
}

TEST(PreviewScale, ADrawingAtANewRatioIsAFreshOne) {
    const PreviewInputs in{3.0, 2.0, 34.8, 23.4, 2.706667};
    for (const bool withPrompt : {false, true}) {
        SCOPED_TRACE(withPrompt ? "prompt" : "picture");
        PictureBuffer solid = HeldPicture(MakeBmp({.pixels = {kSolid}}));
        // In the prompt case the parsed picture is marked not loaded, so the prompt is drawn
        // instead.
        solid.pictureLoaded = ParseBitmapHeader(solid) && !withPrompt;
        PreviewCache cacheA, cacheB;
        PreviewImage moved(qRgb(1, 2, 3), cacheA), fresh(qRgb(1, 2, 3), cacheB);
        // moved draws at ratio 1 first. Equality with fresh shows that nothing of that drawing
        // carries into the one at ratio 2.
        moved.DrawPreview(DevicePane(1.0), in, solid, std::nullopt, true, 1.0);
        moved.DrawPreview(DevicePane(2.0), in, solid, std::nullopt, true, 2.0);
        fresh.DrawPreview(DevicePane(2.0), in, solid, std::nullopt, true, 2.0);
        EXPECT_TRUE(moved.Image() == fresh.Image());
        EXPECT_EQ(moved.Ratio(), 2.0);
    }
}

} // namespace
