#include "AppIcon.h"

#include <QColor>
#include <QSet>
#include <climits>
#include <gtest/gtest.h>

namespace {

// Black, dark red, dark green, olive, navy, purple, teal, silver, grey, red, lime, yellow,
// blue, fuchsia, aqua, white.
const QSet<QRgb> kClassicColours{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

struct Census {
    int transparent = 0;
    int foreign = 0; // neither transparent nor an opaque classic colour
    QSet<QRgb> colours;
};

Census Count(const QImage& image) {
    Census census;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0) {
                ++census.transparent;
            } else if (qAlpha(pixel) == 255 && kClassicColours.contains(pixel)) {
                census.colours.insert(pixel);
            } else {
                ++census.foreign;
            }
        }
    }
    return census;
}

bool SamePixels(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

TEST(AppIcon, DrawnPicturesAreClassicColoursOnTransparency) {
    for (int size : kAppIconDrawnSizes) {
        SCOPED_TRACE(size);
        const QImage image = LoadAppIconImage(size);
        ASSERT_EQ(image.size(), QSize(size, size));
        const Census census = Count(image);
        EXPECT_EQ(census.foreign, 0);
        // A picture, not a blank or a filled square: a fair share of both kinds of pixel and
        // enough colours for projector, light, screen and slide.
        EXPECT_GT(census.transparent, size * size / 5);
        EXPECT_LT(census.transparent, size * size * 4 / 5);
        EXPECT_GE(census.colours.size(), 8);
    }
}

TEST(AppIcon, OtherSizesScaleTheNearestDrawingWithoutNewColours) {
    struct Case {
        int size;
        int drawnSize; // the picture it is scaled from
    };
    const Case cases[] = {{8, 16}, {20, 16}, {24, 16}, {33, 32}, {48, 32}, {64, 32}, {256, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const QImage image = LoadAppIconImage(c.size);
        ASSERT_EQ(image.size(), QSize(c.size, c.size));
        const QImage drawn = LoadAppIconImage(c.drawnSize);
        const Census census = Count(image);
        EXPECT_EQ(census.foreign, 0);
        if (c.size >= c.drawnSize) {
            // Enlarging keeps every pixel of the drawing, so every colour and the same share of
            // transparency, give or take the uneven blocks of a fractional scale.
            const Census drawnCensus = Count(drawn);
            EXPECT_EQ(census.colours, drawnCensus.colours);
            EXPECT_NEAR(census.transparent / double(c.size * c.size),
                        drawnCensus.transparent / double(c.drawnSize * c.drawnSize), 0.05);
        }
        if (c.size % c.drawnSize == 0) {
            // Each drawn pixel becomes a square block.
            const int block = c.size / c.drawnSize;
            int strays = 0;
            for (int y = 0; y < c.size; ++y) {
                for (int x = 0; x < c.size; ++x) {
                    strays += image.pixel(x, y) != drawn.pixel(x / block, y / block);
                }
            }
            EXPECT_EQ(strays, 0);
        }
    }
}

TEST(AppIcon, SizesBelowOneGiveNoImage) {
    for (int size : {0, -1, -32, INT_MIN}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(LoadAppIconImage(size).isNull());
    }
}

TEST(AppIcon, WindowIconOffersEverySizeUnsmoothed) {
    const QIcon icon = LoadAppIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : kAppIconSizes) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        EXPECT_TRUE(SamePixels(icon.pixmap(size).toImage(), LoadAppIconImage(size)));
        EXPECT_TRUE(SamePixels(LoadAppIconPixmap(size).toImage(), LoadAppIconImage(size)));
    }
}

} // namespace
