/*
 * Checks that PreviewImage scales a bitmap by taking, for each pixel of the drawn image rectangle,
 * the source pixel under that pixel's centre. Every source pixel's colour encodes its own column
 * and row, so each drawn pixel shows which source pixel it came from. The expected source pixel
 * follows from ComputePreviewGeometry's x0, y0, iw and ih. The cases cover 24- and 32-bit pixels,
 * reduction, enlargement, top-down storage and images reaching beyond the frame.
 */
#include "BitmapLayout.h"
#include "BmpWriter.h"
#include "HeldPicture.h"
#include "PreviewImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const QSize kPane(361, 241);

// Each pixel's colour names its own column (low 12 bits) and row from the top (next 12).
std::vector<std::uint32_t> CoordinatePixels(std::int32_t width, std::int32_t rows) {
    std::vector<std::uint32_t> pixels;
    for (std::int32_t y = 0; y < rows; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            pixels.push_back(static_cast<std::uint32_t>(y) << 12 | static_cast<std::uint32_t>(x));
    return pixels;
}

struct StretchCase {
    std::string name;
    std::uint16_t bitCount;
    std::int32_t width;
    std::int32_t height; // negative: stored top-down
    double imageWidth;   // metres, on a 3 x 2 m screen
};

TEST(PreviewStretch, EveryImagePixelShowsTheSourcePixelUnderItsCentre) {
    const StretchCase cases[] = {
        {"24-bit reduced", 24, 1413, 1415, 2.706667},
        {"24-bit rows without padding, reduced", 24, 1000, 700, 2.706667},
        {"32-bit reduced", 32, 999, 650, 2.706667},
        {"24-bit enlarged", 24, 37, 23, 2.706667},
        {"24-bit top-down", 24, 501, -333, 2.706667},
        {"24-bit reaching beyond the frame", 24, 1413, 1415, 4.5},
        {"32-bit far beyond the frame", 32, 64, 64, 40.0},
    };
    for (const StretchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // MakeBmp gets the signed height, but the pixel count needs the row count.
        const std::int32_t rows = std::abs(c.height);
        PictureBuffer picture = HeldPicture(MakeBmp({.width = c.width,
                                                     .height = c.height,
                                                     .bitCount = c.bitCount,
                                                     .pixels = CoordinatePixels(c.width, rows)}));
        ASSERT_TRUE((picture.pictureLoaded = ParseBitmapHeader(picture)));
        const PreviewInputs in{3.0, 2.0, 34.8, 23.4, c.imageWidth};
        PreviewCache cache;
        PreviewImage preview(qRgb(1, 2, 3), cache);
        preview.DrawPreview(kPane, in, picture, std::nullopt, true);
        const PreviewGeometry g = ComputePreviewGeometry({0, 0, kPane.width(), kPane.height()}, in);

        int wrong = 0, seen = 0;
        const QImage& image = preview.Image();
        for (int iy = 0; iy < image.height(); ++iy) {
            for (int ix = 0; ix < image.width(); ++ix) {
                const std::int64_t x = ix - PreviewImage::kMargin, y = iy - PreviewImage::kMargin;
                // Only pane pixels inside the image rectangle are checked.
                if (x < g.x0 || x >= g.x0 + g.iw || y < g.y0 || y >= g.y0 + g.ih)
                    continue;
                if (g.overflow && (x == g.screen.left || x == g.screen.right - 1 ||
                                   y == g.screen.top || y == g.screen.bottom - 1))
                    continue; // the magenta outline lies over the picture
                // Doubling avoids fractions: this is the floor of (x - x0 + 0.5) x width / iw.
                // With width 1413 and iw 300, column 0 gives 1413 / 600 = 2. 64-bit arithmetic
                // holds the products when iw is large.
                const std::int64_t sx = (2 * (x - g.x0) + 1) * c.width / (2 * std::int64_t{g.iw});
                const std::int64_t sy = (2 * (y - g.y0) + 1) * rows / (2 * std::int64_t{g.ih});
                const QRgb want = 0xff000000u | static_cast<QRgb>(sy << 12 | sx);
                ++seen;
                // Only the first wrong pixel is reported in detail, but all of them are counted.
                if (image.pixel(ix, iy) != want && wrong++ == 0)
                    ADD_FAILURE() << "pane pixel " << x << ", " << y << " shows "
                                  << (image.pixel(ix, iy) & 0xfff) << ", "
                                  << (image.pixel(ix, iy) >> 12 & 0xfff) << " instead of " << sx
                                  << ", " << sy;
            }
        }
        // At least 20000 pixels must be checked, so an image rectangle that came out tiny or empty
        // cannot pass.
        EXPECT_GT(seen, 20000);
        EXPECT_EQ(wrong, 0);
    }
}

} // namespace
