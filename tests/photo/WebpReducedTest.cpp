/*
 * Checks ReadWebpReduced against Qt's whole-picture reader. A 400 x 300 block picture scaled to 80
 * x 60 must keep each block's colour at its place, within 2 levels per channel. The colour profile
 * must come through. Files the reader does not handle must be declined with the device left where
 * it was. The same file also goes through DecodePhoto at preview size.
 */
#include "WebpReduced.h"

#include "DecodePhoto.h"
#include "PhotoFiles.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>

#include <cstdlib>

namespace {

// Qt's reader over the whole file: the picture to compare with.
QImage ReadWhole(QByteArray file) {
    // file is a by-value copy, so the buffer wraps it without touching the caller's array.
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.read();
}

// A large WebP reduced by libwebp's scaling decoder shows every block's colour at its place,
// as Qt's reader shows the whole picture.
TEST(WebpReduced, ALargeWebpIsDecodedAtWhatShows) {
    // Blocks of 50 make 8 by 6 blocks, and each one becomes 10 by 10 pixels after the fifth-size
    // reduction.
    const QImage stored = BlockPicture(400, 300, 50);
    QByteArray file = Encode(stored, "webp", 100); // quality 100: lossless
    const QImage reference = ReadWhole(file);
    ASSERT_EQ(reference.size(), stored.size());

    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<QImage> image = ReadWebpReduced(buffer, {80, 60});
    ASSERT_TRUE(image);
    ASSERT_EQ(image->size(), QSize(80, 60));
    // Centres sit 25 pixels into each block, away from the edges where reduced pixels may take
    // colour from neighbouring blocks; x / 5 maps e.g. 75 to 15.
    for (int y = 25; y < 300; y += 50)
        for (int x = 25; x < 400; x += 50) {
            SCOPED_TRACE("block at " + std::to_string(x) + ", " + std::to_string(y));
            const QRgb want = reference.pixel(x, y), got = image->pixel(x / 5, y / 5);
            EXPECT_LE(std::abs(qRed(want) - qRed(got)), 2);
            EXPECT_LE(std::abs(qGreen(want) - qGreen(got)), 2);
            EXPECT_LE(std::abs(qBlue(want) - qBlue(got)), 2);
        }

    // The same through the decoding every picture takes, at what a preview shows.
    QBuffer again(&file);
    again.open(QIODevice::ReadOnly);
    const std::optional<QImage> shown = DecodePhoto(again, {80, 60});
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->size(), QSize(80, 60));
}

TEST(WebpReduced, TheFilesColourProfileComesWithIt) {
    QImage picture = BlockPicture(64, 64, 8);
    picture.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    QByteArray file = Encode(picture, "webp", 100);
    // Checked first, so that a missing profile below points at the reduced reader and not at the
    // writer.
    ASSERT_EQ(ReadWhole(file).colorSpace(), QColorSpace(QColorSpace::DisplayP3))
        << "the writer keeps the profile";
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<QImage> image = ReadWebpReduced(buffer, {16, 16});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->colorSpace(), QColorSpace(QColorSpace::DisplayP3));
}

TEST(WebpReduced, WhatItDoesNotReadIsLeftToQtWithTheDeviceWhereItWas) {
    QImage alpha(64, 64, QImage::Format_ARGB32);
    alpha.fill(qRgba(10, 20, 30, 128));
    const struct {
        const char* name;
        QByteArray file;
        QSize size;
    } cases[] = {
        {"transparency", Encode(alpha, "webp", 100), {16, 16}},
        {"no WebP", Encode(alpha, "png"), {16, 16}},
        {"truncated", Encode(BlockPicture(64, 64, 8), "webp", 90).left(60), {16, 16}},
        {"larger than stored", Encode(BlockPicture(64, 64, 8), "webp", 90), {65, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(DeclinesWithDeviceKept(ReadWebpReduced, c.file, c.size));
    }
}

} // namespace
