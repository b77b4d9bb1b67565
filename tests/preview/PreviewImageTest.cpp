/*
 * Checks PreviewImage::DrawPreview pixel by pixel against a model of the drawing rules. The frame
 * it fills is the pane plus a margin on each side. In it, the area outside the screen is light
 * grey, the screen is white with a black outline, the picture is stretched over the image
 * rectangle, and overflow draws a magenta outline. Layout::At states those rules for a picture of
 * one colour. FrameIs walks every frame pixel, asks an expected function for its colour and
 * reports the first five mismatches. The cases cover each bitmap format, cache skips, clipped
 * repaints and a missing or unloaded picture.
 */
#include "PreviewImage.h"
#include "BitmapLayout.h"
#include "BmpWriter.h"
#include "HeldPicture.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

namespace {

// PreviewImage is built with this colour, so any pixel showing it was left undrawn.
constexpr QRgb kBackground = qRgb(1, 2, 3); // a colour the preview never draws
constexpr QRgb kLightGrey = qRgb(192, 192, 192);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kMagenta = qRgb(255, 0, 255);
constexpr QRgb kSolid = qRgb(0x33, 0x66, 0xcc);
const QSize kPane(361, 241);

bool Contains(const PreviewRect& r, std::int64_t x, std::int64_t y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The one-pixel border of r; right and bottom are exclusive, so the last column is right - 1.
bool OnRing(const PreviewRect& r, std::int64_t x, std::int64_t y) {
    return Contains(r, x, y) &&
           (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1);
}

// Where the drawing rules put things, for a picture of one colour.
struct Layout {
    PreviewRect screen;
    PreviewRect image;
    bool overflow;
    bool screenPainted;

    // The order of the tests is the order in which layers cover each other. On overflow the
    // magenta outline lies over even the picture, as when the image {-5, -4, 367, 246} covers the
    // whole screen. Next comes the picture, then the grey outside the screen, then undrawn
    // background when the screen is not painted, and last the black outline and white inside.
    QRgb At(std::int64_t x, std::int64_t y, QRgb picture) const {
        if (overflow && OnRing(screen, x, y))
            return kMagenta;
        if (Contains(image, x, y))
            return picture;
        if (!Contains(screen, x, y))
            return kLightGrey;
        if (!screenPainted)
            return kBackground;
        return OnRing(screen, x, y) ? kBlack : kWhite;
    }
};

// Compares every pixel of the frame with expected(x, y) in pane coordinates.
template <class Expected>
::testing::AssertionResult FrameIs(const QImage& image, Expected expected) {
    int wrong = 0;
    std::ostringstream first;
    for (int iy = 0; iy < image.height(); ++iy) {
        for (int ix = 0; ix < image.width(); ++ix) {
            // Frame pixel (ix, iy) shows pane point (ix - kMargin, iy - kMargin), so the margin
            // columns get negative pane coordinates.
            const int x = ix - PreviewImage::kMargin, y = iy - PreviewImage::kMargin;
            const QRgb want = expected(x, y);
            // qRgb values carry full alpha; forcing the alpha byte on compares colour only.
            const QRgb got = image.pixel(ix, iy) | 0xff000000u;
            // Every wrong pixel is counted, but only the first five are described, to keep the
            // failure message short.
            if (got != want && wrong++ < 5)
                first << " (" << x << ", " << y << ") is " << std::hex << got << " not " << want
                      << std::dec << ";";
        }
    }
    if (wrong == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " pixels wrong:" << first.str();
}

// A one-pixel BMP of the colour, with the alpha byte masked off. pictureLoaded is set from the
// parse result, because DrawPreview skips a picture that is not marked loaded.
PictureBuffer Solid(QRgb colour) {
    PictureBuffer picture = HeldPicture(MakeBmp({.pixels = {colour & 0xffffffu}}));
    picture.pictureLoaded = ParseBitmapHeader(picture);
    return picture;
}

class PreviewImageTest : public ::testing::Test {
protected:
    bool Draw(const PreviewInputs& in, const PictureBuffer& picture, bool force,
              std::optional<QRect> clip = std::nullopt) {
        return preview.DrawPreview(kPane, in, picture, clip, force);
    }

    PreviewCache cache;
    // The fixture's preview and any fresh PreviewImage share this cache, so unforced draws in one
    // test see what earlier draws stored.
    PreviewImage preview{kBackground, cache};
};

struct PixelCase {
    std::string name;
    QSize pane;
    PreviewInputs in;
    Layout layout;
};

TEST_F(PreviewImageTest, DrawsEveryPixelOfTheFrame) {
    // A 1e9 m image clamps to kMaxInt = 2 x kHalfMax + 1 pixels. Its left edge is 180 - kMaxInt /
    // 2 + 1 = 181 - kHalfMax, and its right edge is that plus kMaxInt, which is 182 + kHalfMax.
    constexpr std::int64_t kHalfMax = std::numeric_limits<std::int32_t>::max() / 2;
    // clang-format off
    const PixelCase cases[] = {
        // name, pane, {screen w, h, slide w, h, image w}, {S, image rectangle, overflow, painted}
        {"screen fills the height", kPane, {3.0, 2.0, 34.8, 23.4, 2.706667},
         {{0, 0, 362, 242}, {19, 12, 343, 230}, false, true}},
        {"screen fills the width", kPane, {4.0, 2.0, 34.8, 23.4, 2.706667},
         {{0, 30, 362, 212}, {60, 40, 303, 203}, false, true}},
        {"image over the screen: not painted, magenta outline", kPane, {3.0, 2.0, 34.8, 23.4, 3.10},
         {{0, 0, 362, 242}, {-5, -4, 367, 246}, true, false}},
        {"overflow by height with the screen painted", kPane, {3.0, 2.0, 34.8, 23.4, 3.005},
         {{0, 0, 362, 242}, {1, 0, 361, 242}, true, true}},
        {"36 x 24 slide, 3.005 m: exactly the interior", kPane, {3.0, 2.0, 36.0, 24.0, 3.005},
         {{0, 0, 362, 242}, {1, 1, 361, 241}, false, true}},
        {"36 x 24 slide, 3.0052 m: overflow", kPane, {3.0, 2.0, 36.0, 24.0, 3.0052},
         {{0, 0, 362, 242}, {1, 1, 361, 241}, true, true}},
        {"a pixel over the interior within tolerance", QSize(801, 535), {3.0, 2.0, 36.0, 24.0, 3.004},
         {{0, 1, 802, 535}, {1, 1, 802, 535}, false, false}},
        {"image far larger than the pane", kPane, {3.0, 2.0, 34.8, 23.4, 1e9},
         {{0, 0, 362, 242}, {181 - kHalfMax, 121 - kHalfMax, 182 + kHalfMax, 122 + kHalfMax}, true, false}},
    };
    // clang-format on
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewImage fresh(kBackground, cache);
        // Forced, so the cache shared between cases cannot skip a case.
        fresh.DrawPreview(c.pane, c.in, Solid(kSolid), std::nullopt, true);
        // The frame adds the 7-pixel margin on each side of the pane.
        EXPECT_EQ(fresh.Image().size(), c.pane + QSize(14, 14));
        EXPECT_TRUE(
            FrameIs(fresh.Image(), [&](auto x, auto y) { return c.layout.At(x, y, kSolid); }));
    }
}

struct StretchCase {
    std::string name;
    BmpFile bmp; // 2 x 2 pixels
    QRgb topLeft, topRight, bottomLeft, bottomRight;
};

// The rows are read bottom-up or top-down as the height's sign says, and the picture is shown
// upright either way. Palette entries are 0xRRGGBB. With coloursUsed 3, index 3 lies past the
// table and must draw black. In 5-5-5, 0x7c00, 0x03e0 and 0x001f are full red, green and blue.
TEST_F(PreviewImageTest, StretchesThePictureUprightIntoTheImage) {
    const std::vector<std::uint32_t> palette{0xff0000, 0x00ff00, 0x0000ff, 0xffffff};
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255);
    const QRgb white = qRgb(255, 255, 255);
    // clang-format off
    const StretchCase cases[] = {
        {"24-bit bottom-up",
         {.width = 2, .height = 2, .pixels = {0xff0000, 0x00ff00, 0x0000ff, 0xffffff}},
         red, green, blue, white},
        {"24-bit top-down",
         {.width = 2, .height = -2, .pixels = {0xff0000, 0x00ff00, 0x0000ff, 0xffffff}},
         red, green, blue, white},
        {"32-bit",
         {.width = 2, .height = 2, .bitCount = 32, .pixels = {0xff0000, 0x00ff00, 0x0000ff, 0xffffff}},
         red, green, blue, white},
        {"16-bit 5-5-5",
         {.width = 2, .height = 2, .bitCount = 16, .pixels = {0x7c00, 0x03e0, 0x001f, 0x7fff}},
         red, green, blue, white},
        {"8-bit, index beyond the table",
         {.width = 2, .height = 2, .bitCount = 8, .coloursUsed = 3, .palette = palette, .pixels = {0, 1, 2, 3}},
         red, green, blue, kBlack},
        {"4-bit",
         {.width = 2, .height = 2, .bitCount = 4, .palette = palette, .pixels = {3, 2, 1, 0}},
         white, blue, green, red},
        {"1-bit core header",
         {.headerSize = 12, .width = 2, .height = 2, .bitCount = 1, .palette = palette, .pixels = {1, 0, 0, 1}},
         green, red, red, green},
    };
    // clang-format on
    const Layout layout{{0, 0, 362, 242}, {19, 12, 343, 230}, false, true};
    for (const StretchCase& c : cases) {
        SCOPED_TRACE(c.name);
        PictureBuffer picture = HeldPicture(MakeBmp(c.bmp));
        // The assignment marks the picture loaded only if it parsed, and the assert stops the case
        // if it did not.
        ASSERT_TRUE((picture.pictureLoaded = ParseBitmapHeader(picture)));
        Draw({3.0, 2.0, 34.8, 23.4, 2.706667}, picture, true);
        // 324 x 218 pixels from 2 x 2: columns 19..180 and rows 12..120 show the left and top.
        EXPECT_TRUE(FrameIs(preview.Image(), [&](std::int64_t x, std::int64_t y) {
            if (!Contains(layout.image, x, y))
                return layout.At(x, y, 0);
            return y <= 120 ? (x <= 180 ? c.topLeft : c.topRight)
                            : (x <= 180 ? c.bottomLeft : c.bottomRight);
        }));
    }
}

// Image width 0 gives a 0 x 0 image, equal to the new cache, so the first unforced draw is skipped
// and the frame stays background. A width of 2.7067 m rounds to the same 324 x 218, so a new
// colour is also skipped until the draw is forced.
TEST_F(PreviewImageTest, AnUnforcedRedrawThatTheCacheSkipsChangesNothing) {
    const PreviewInputs noImage{3.0, 2.0, 34.8, 23.4, 0.0};
    EXPECT_FALSE(Draw(noImage, Solid(kSolid), false));
    EXPECT_TRUE(FrameIs(preview.Image(), [](auto, auto) { return kBackground; }))
        << "the first unforced redraw of a 0 x 0 image draws nothing";

    const PreviewInputs in{3.0, 2.0, 34.8, 23.4, 2.706667};
    const Layout layout{{0, 0, 362, 242}, {19, 12, 343, 230}, false, true};
    EXPECT_TRUE(Draw(in, Solid(kSolid), false));
    ASSERT_TRUE(FrameIs(preview.Image(), [&](auto x, auto y) { return layout.At(x, y, kSolid); }));

    const QRgb other = qRgb(10, 200, 30);
    EXPECT_FALSE(Draw({3.0, 2.0, 34.8, 23.4, 2.7067}, Solid(other), false)); // same pixel size
    EXPECT_TRUE(FrameIs(preview.Image(), [&](auto x, auto y) { return layout.At(x, y, kSolid); }));
    EXPECT_TRUE(Draw(in, Solid(other), true));
    EXPECT_TRUE(FrameIs(preview.Image(), [&](auto x, auto y) { return layout.At(x, y, other); }));
}

TEST_F(PreviewImageTest, ARepaintChangesTheScreenOnlyInsideItsClipButDrawsTheWholeImage) {
    const Layout before{{0, 0, 362, 242}, {19, 12, 343, 230}, false, true};
    const Layout after{{0, 30, 362, 212}, {60, 40, 303, 203}, false, true};
    Draw({3.0, 2.0, 34.8, 23.4, 2.706667}, Solid(kSolid), true);
    const QRgb other = qRgb(10, 200, 30);
    // Pane pixels 100..119 x 5..44, with the right column and bottom row beyond them.
    Draw({4.0, 2.0, 34.8, 23.4, 2.706667}, Solid(other), true, QRect(100, 5, 20, 40));
    // QRect(100, 5, 20, 40) ends at inclusive column 119 and row 44. The drawing changes pixels up
    // to column 120 and row 45, so this exclusive rectangle ends at 121 and 46.
    const PreviewRect clip{100, 5, 121, 46};
    // The new image appears in full, even outside the clip; only the screen and the grey around it
    // keep their old pixels there.
    EXPECT_TRUE(FrameIs(preview.Image(), [&](std::int64_t x, std::int64_t y) {
        if (Contains(after.image, x, y))
            return other;
        return Contains(clip, x, y) ? after.At(x, y, other) : before.At(x, y, kSolid);
    }));
}

// Without a picture, the image area is mid grey with a black prompt written on it. The prompt's
// exact pixels are not modelled: any black pixel in the image is accepted, and at least 100 of
// them must be present.
TEST_F(PreviewImageTest, WithoutAPictureTheImageIsGreyWithThePromptInBlack) {
    Draw({3.0, 2.0, 34.8, 23.4, 2.706667}, PictureBuffer{}, true);
    const Layout layout{{0, 0, 362, 242}, {19, 12, 343, 230}, false, true};
    int black = 0;
    EXPECT_TRUE(FrameIs(preview.Image(), [&](std::int64_t x, std::int64_t y) {
        if (!Contains(layout.image, x, y))
            return layout.At(x, y, 0);
        // Adds the 7-pixel margin back to read the frame pixel that pane point (x, y) lands on.
        const QRgb got = preview.Image().pixel(static_cast<int>(x) + 7, static_cast<int>(y) + 7);
        if (got == kBlack) {
            ++black;
            return kBlack;
        }
        return qRgb(128, 128, 128);
    }));
    EXPECT_GT(black, 100);
}

// The bytes still parse, but with pictureLoaded false the image area must show the grey
// placeholder and not the picture.
TEST_F(PreviewImageTest, APictureThatIsNoLongerLoadedIsNotDrawn) {
    PictureBuffer picture = Solid(kSolid);
    picture.pictureLoaded = false;
    Draw({3.0, 2.0, 34.8, 23.4, 2.706667}, picture, true);
    EXPECT_EQ(preview.Image().pixel(19 + 7, 12 + 7), qRgb(128, 128, 128));
}

} // namespace
