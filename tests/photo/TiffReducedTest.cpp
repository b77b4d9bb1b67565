#include "TiffReduced.h"

#include "DecodePhoto.h"
#include "PhotoFiles.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>

namespace {

std::optional<QImage> Reduced(const QByteArray& tiff, QSize size) {
    QByteArray bytes = tiff;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadTiffReduced(buffer, size);
}

QImage Grey(int w, int h, QImage::Format format, const std::vector<int>& values) {
    QImage image(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int v = values[std::size_t(y * w + x)];
            if (format == QImage::Format_Grayscale16)
                reinterpret_cast<quint16*>(image.scanLine(y))[x] = quint16(v);
            else
                image.scanLine(y)[x] = uchar(v);
        }
    return image;
}

// Each pixel of the result is the mean of the stored pixels under it, worked out by hand.
TEST(TiffReduced, EachPixelIsTheMeanOfTheStoredBoxUnderIt) {
    QImage rgb(4, 2, QImage::Format_RGB888);
    const QRgb left[4] = {qRgb(10, 20, 30), qRgb(30, 40, 50), qRgb(50, 60, 70), qRgb(70, 80, 91)};
    rgb.setPixel(0, 0, left[0]);
    rgb.setPixel(1, 0, left[1]);
    rgb.setPixel(0, 1, left[2]);
    rgb.setPixel(1, 1, left[3]);
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x)
            rgb.setPixel(x, y, qRgb(200, 100, 0));
    const struct {
        const char* name;
        QImage stored;
        QSize size;
        std::vector<QRgb> expected; // row by row
    } cases[] = {
        // (10 + 30 + 50 + 70) / 4 = 40; (30 + 50 + 70 + 91) / 4 = 60.25
        {"RGB, 8 bits, 2 x 2 boxes", rgb, {2, 1}, {qRgb(40, 50, 60), qRgb(200, 100, 0)}},
        // Three columns into two: 0 and 1 into the first, 2 into the second.
        {"grey, 8 bits, 3 x 1 into 2 x 1",
         Grey(3, 1, QImage::Format_Grayscale8, {0, 101, 7}),
         {2, 1},
         {qRgb(51, 51, 51), qRgb(7, 7, 7)}},
        // 65535 and 0 read as 255 and 0: (255 + 0 + 1) / 2 rounds to 128.
        {"grey, 16 bits, 1 x 2 into 1 x 1",
         Grey(1, 2, QImage::Format_Grayscale16, {65535, 0}),
         {1, 1},
         {qRgb(128, 128, 128)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QImage> image = Reduced(Encode(c.stored, "tiff"), c.size);
        ASSERT_TRUE(image);
        ASSERT_EQ(image->size(), c.size);
        for (int i = 0; i < int(c.expected.size()); ++i)
            EXPECT_EQ(QColor(image->pixel(i % c.size.width(), i / c.size.width())),
                      QColor(c.expected[std::size_t(i)]))
                << "pixel " << i;
    }
}

TEST(TiffReduced, TheFilesColourProfileComesWithIt) {
    QImage picture = BlockPicture(8, 8, 2).convertToFormat(QImage::Format_RGB888);
    picture.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    const std::optional<QImage> image = Reduced(Encode(picture, "tiff"), {4, 4});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->colorSpace(), QColorSpace(QColorSpace::DisplayP3));
}

TEST(TiffReduced, WhatItDoesNotReadIsLeftToQtWithTheDeviceWhereItWas) {
    QImage alpha(8, 8, QImage::Format_ARGB32);
    alpha.fill(qRgba(10, 20, 30, 128));
    const struct {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"alpha", Encode(alpha, "tiff")},
        {"no TIFF", Encode(alpha, "png")},
        {"truncated",
         Encode(BlockPicture(64, 64, 8).convertToFormat(QImage::Format_RGB888), "tiff").left(300)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(DeclinesWithDeviceKept(ReadTiffReduced, c.file, {4, 4}));
    }
}

// A grey 16-bit TIFF of 160 x 120 pixels built by hand, claiming samples per pixel; its one
// strip holds the pixels of one sample.
QByteArray GreyTiffClaiming(std::uint16_t samples) {
    const std::uint32_t pixelBytes = 160 * 120 * 2;
    const std::uint16_t entries[][2] = {{256, 160}, {257, 120}, {258, 16},  {259, 1}, {262, 1},
                                        {273, 0},   {277, 0},   {278, 120}, {279, 0}};
    const std::uint32_t ifdSize = 2 + 9 * 12 + 4, dataAt = 8 + ifdSize;
    QByteArray file("II*\0", 4);
    const auto put = [&file](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file.append(char((v >> (8 * i)) & 0xff));
    };
    put(8, 4);
    put(9, 2);
    for (const auto& entry : entries) {
        const bool isLong = entry[0] == 273 || entry[0] == 279;
        put(entry[0], 2);
        put(isLong ? 4 : 3, 2); // LONG or SHORT
        put(1, 4);
        const std::uint32_t value = entry[0] == 273   ? dataAt
                                    : entry[0] == 277 ? samples
                                    : entry[0] == 279 ? pixelBytes
                                                      : entry[1];
        put(value, 4);
    }
    put(0, 4);
    file.append(QByteArray(int(pixelBytes), '\x40'));
    return file;
}

// A TIFF claiming thousands of samples per pixel is no picture: decoding it would have libtiff
// allocate gigabytes for its few pixels.
TEST(TiffReduced, ATiffClaimingThousandsOfSamplesIsNoPicture) {
    for (const std::uint16_t samples : {std::uint16_t{1}, std::uint16_t{63489}}) {
        SCOPED_TRACE(samples);
        QByteArray file = GreyTiffClaiming(samples);
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(TiffSamplesSane(buffer), samples == 1);
        EXPECT_EQ(buffer.pos(), 0);
        const std::optional<QImage> image = DecodePhoto(buffer, {80, 60});
        ASSERT_EQ(image.has_value(), samples == 1);
        if (image) { // every stored sample 0x4040: grey 64
            EXPECT_EQ(QColor(image->pixel(40, 30)), QColor(64, 64, 64));
        }
    }
}

// A large TIFF with an orientation, reduced by the scanline reader, shows as Qt's reader shows
// the whole picture: every block's colour at its place.
TEST(TiffReduced, ALargeTiffComesUprightAtWhatShows) {
    const QImage stored = BlockPicture(400, 300, 50).convertToFormat(QImage::Format_RGB888);
    for (const auto orientation :
         {QImageIOHandler::TransformationNone, QImageIOHandler::TransformationRotate90,
          QImageIOHandler::TransformationRotate180, QImageIOHandler::TransformationMirror}) {
        SCOPED_TRACE(int(orientation));
        QByteArray file = Encode(stored, "tiff", -1, orientation);
        QBuffer whole(&file);
        whole.open(QIODevice::ReadOnly);
        QImageReader reader(&whole);
        reader.setAutoTransform(true);
        const QImage reference = reader.read();
        ASSERT_FALSE(reference.isNull());

        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        const QSize showable = reference.size() / 5; // 80 x 60 or 60 x 80
        const std::optional<QImage> image = DecodePhoto(buffer, showable);
        ASSERT_TRUE(image);
        ASSERT_EQ(image->size(), showable);
        // Block centres: 25 pixels into each 50-pixel block, 5 pixels in the result.
        for (int y = 25; y < reference.height(); y += 50)
            for (int x = 25; x < reference.width(); x += 50)
                EXPECT_EQ(QColor(image->pixel(x / 5, y / 5)), QColor(reference.pixel(x, y)))
                    << "block at " << x << ", " << y;
    }
}

} // namespace
