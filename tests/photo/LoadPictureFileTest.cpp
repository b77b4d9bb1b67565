#include "LoadPictureFile.h"

#include "BitmapLayout.h"
#include "BitmapSampler.h"
#include "BmpWriter.h"
#include "DecodePhoto.h"
#include "HeldPicture.h"
#include "LoadPicture.h"
#include "PhotoFiles.h"
#include "PreviewImage.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QProcess>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QSize kPane(361, 241);
const QSize kShowable(375, 255); // the frame of that pane at one device pixel per pixel
// Screen 3 x 2 m, slide 34.8 x 23.4 mm, image width 2.706667 m: image rectangle 324 x 218.
const PreviewInputs kInputs{3.0, 2.0, 34.8, 23.4, 2.706667};

QImage Drawn(const PictureBuffer& picture) {
    PreviewCache cache;
    PreviewImage preview(qRgb(1, 2, 3), cache);
    preview.DrawPreview(kPane, kInputs, picture, std::nullopt, true);
    return preview.Image();
}

// Pixels of two frames that differ in a channel by more than tolerance.
int Differing(const QImage& a, const QImage& b, int tolerance) {
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance ||
                std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance)
                ++count;
        }
    return count;
}

class LoadPictureFileTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const QByteArray& bytes) {
        WriteBytes(folder.Path() / name, bytes);
        return folder.Utf8(name);
    }
    bool Load(const std::string& path, QSize showable = kShowable) {
        return LoadPictureFile(picture, lastImagePath, path, showable);
    }
    // The preview of the same pixels given as a BMP file image.
    static QImage DrawnAsBmp(const QImage& image) {
        PictureBuffer bmp = HeldPicture(AsBmp(image));
        bmp.pictureLoaded = ParseBitmapHeader(bmp);
        EXPECT_TRUE(bmp.pictureLoaded);
        return Drawn(bmp);
    }

    TempDir folder;
    PictureBuffer picture;
    std::string lastImagePath = "vorige.bmp";
};

// The pixels of a JPEG as its decoder gives them, not turned by its orientation.
QImage DecodedAsStored(const QByteArray& jpeg) {
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(false);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

TEST_F(LoadPictureFileTest, EveryFormatShowsInThePreviewAsTheSamePictureAsBmp) {
    const QImage upright = BlockPicture(48, 32, 16);
    const QImage fine = BlockPicture(7, 5, 1); // every pixel its own colour
    const QByteArray jpeg = Encode(upright, "jpeg", 100);
    const QByteArray sideways = Encode(upright.transformed(QTransform().rotate(-90)), "jpeg", 100);
    const QByteArray upsideDown =
        Encode(upright.transformed(QTransform().rotate(180)), "jpeg", 100);
    // A JPEG is lossy: it shows as the pixels its decoder gives, turned as the test turned it
    // before writing it.
    const struct {
        const char* name;
        QByteArray file;
        QImage shows;
    } cases[] = {
        {"PNG", Encode(fine, "png"), fine},
        {"TIFF", Encode(fine, "tiff"), fine},
        {"WebP, lossless", Encode(fine, "webp", 100), fine},
        {"GIF", EncodeGif(fine), fine},
        {"JPEG", jpeg, DecodedAsStored(jpeg)},
        {"JPEG named .bmp is read by its content", jpeg, DecodedAsStored(jpeg)},
        {"JPEG stored sideways with EXIF orientation 6", WithExifOrientation(sideways, 6),
         DecodedAsStored(sideways).transformed(QTransform().rotate(90))},
        {"JPEG upside down with EXIF orientation 3", WithExifOrientation(upsideDown, 3),
         DecodedAsStored(upsideDown).transformed(QTransform().rotate(180))},
        {"TIFF stored sideways with its orientation tag",
         Encode(upright.transformed(QTransform().rotate(90)), "tiff", -1,
                QImageIOHandler::TransformationRotate270),
         upright},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.file.isEmpty()) << "the writer is there";
        ASSERT_EQ(c.shows.size(),
                  std::string(c.name).starts_with("JPEG") ? upright.size() : c.shows.size());
        const bool bmpName = std::string(c.name).find(".bmp") != std::string::npos;
        const std::string path = Write(std::to_string(n++) + (bmpName ? ".bmp" : ".bild"), c.file);
        ASSERT_TRUE(Load(path));
        EXPECT_EQ(lastImagePath, path);
        EXPECT_EQ(picture.bitmapWidth, c.shows.width());
        EXPECT_EQ(std::abs(picture.bitmapHeight), c.shows.height());
        EXPECT_EQ(Differing(Drawn(picture), DrawnAsBmp(c.shows), 0), 0);
    }
    // The decoded JPEG is near the picture written: the test above compares pictures.
    const QImage decoded = DecodedAsStored(jpeg);
    EXPECT_NEAR(qRed(decoded.pixel(8, 8)), qRed(upright.pixel(8, 8)), 6);
    EXPECT_NEAR(qGreen(decoded.pixel(40, 24)), qGreen(upright.pixel(40, 24)), 6);
}

TEST_F(LoadPictureFileTest, APictureLargerThanThePreviewShowsIsDecodedAtWhatItShows) {
    // Left half red, right half blue; a scan far larger than the preview.
    QImage scan(2000, 1200, QImage::Format_RGB32);
    scan.fill(qRgb(200, 20, 20));
    for (int y = 0; y < scan.height(); ++y)
        for (int x = scan.width() / 2; x < scan.width(); ++x)
            scan.setPixel(x, y, qRgb(20, 20, 200));
    const struct {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"PNG", Encode(scan, "png")},
        {"JPEG", Encode(scan, "jpeg", 90)},
        {"BMP above 6,000,000 bytes", QByteArray(reinterpret_cast<const char*>(AsBmp(scan).data()),
                                                 static_cast<qsizetype>(AsBmp(scan).size()))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write(std::string(c.name).substr(0, 3) + ".pic", c.file);
        ASSERT_TRUE(Load(path));
        EXPECT_EQ(picture.bitmapWidth, kShowable.width());
        EXPECT_EQ(-picture.bitmapHeight, kShowable.height()) << "held top-down";
        const auto layout = ReadBitmapLayout(picture.FileImage());
        ASSERT_TRUE(layout);
        const BitmapSampler pixels(picture.FileImage(), *layout);
        for (const int y : {0, kShowable.height() / 2, kShowable.height() - 1}) {
            const QColor left(pixels.Pixel(2, y)), right(pixels.Pixel(kShowable.width() - 3, y));
            EXPECT_NEAR(left.red(), 200, 8);
            EXPECT_NEAR(left.blue(), 20, 8);
            EXPECT_NEAR(right.red(), 20, 8);
            EXPECT_NEAR(right.blue(), 200, 8);
        }
    }
    EXPECT_GT(Encode(scan, "bmp").size(), 6'000'000) << "the BMP case is a large one";
}

TEST_F(LoadPictureFileTest, AGifWhoseCanvasIsWiderThanItsHeaderSaysIsHeldAtWhatShows) {
    // Its reader announces 8 x 6 pixels, then gives the 24,328-pixel-wide canvas.
    const QByteArray gif = QByteArray::fromBase64(
        "R0lGODlhCF8GAPIAAEY4OWEIAAYAZmYAmTMAzAAA/wAAAAAAACH5BCUAAAAALAAAAAAIAIv/XgKJOw==");
    ASSERT_TRUE(Load(Write("canvas.gif", gif)));
    EXPECT_EQ(picture.bitmapWidth, kShowable.width());
    EXPECT_EQ(-picture.bitmapHeight, 6);
}

TEST_F(LoadPictureFileTest, APictureExactlyAsLargeAsWhatShowsKeepsEveryPixel) {
    const QImage exact = BlockPicture(kShowable.width(), kShowable.height(), 1);
    ASSERT_TRUE(Load(Write("genoeg.png", Encode(exact, "png"))));
    ASSERT_EQ(picture.bitmapWidth, kShowable.width());
    const auto layout = ReadBitmapLayout(picture.FileImage());
    ASSERT_TRUE(layout);
    const BitmapSampler pixels(picture.FileImage(), *layout);
    int wrong = 0;
    for (int y = 0; y < exact.height(); ++y)
        for (int x = 0; x < exact.width(); ++x)
            wrong += pixels.Pixel(x, y) != exact.pixel(x, y);
    EXPECT_EQ(wrong, 0);

    // A column more, and the width comes down to what shows; the height stays.
    ASSERT_TRUE(Load(Write(
        "breder.png", Encode(BlockPicture(kShowable.width() + 1, kShowable.height(), 1), "png"))));
    EXPECT_EQ(picture.bitmapWidth, kShowable.width());
    EXPECT_EQ(-picture.bitmapHeight, kShowable.height());
}

TEST_F(LoadPictureFileTest, ColoursOfAnotherProfileComeOutInSrgb) {
    // An orange in the wider Display P3 is a deeper orange in sRGB. The file carries the
    // profile; the expected colour is the same pixel converted in memory.
    QImage p3(4, 4, QImage::Format_RGB32);
    p3.fill(qRgb(200, 100, 50));
    p3.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    const QColor expected(p3.convertedToColorSpace(QColorSpace(QColorSpace::SRgb)).pixel(1, 1));
    ASSERT_NE(expected, QColor(200, 100, 50)) << "the profile changes the colour";
    ASSERT_TRUE(Load(Write("p3.png", Encode(p3, "png"))));
    const auto layout = ReadBitmapLayout(picture.FileImage());
    ASSERT_TRUE(layout);
    const QColor got(BitmapSampler(picture.FileImage(), *layout).Pixel(1, 1));
    EXPECT_NEAR(got.red(), expected.red(), 1);
    EXPECT_NEAR(got.green(), expected.green(), 1);
    EXPECT_NEAR(got.blue(), expected.blue(), 1);
}

TEST_F(LoadPictureFileTest, TransparentPartsShowOverWhiteAsOnTheScreen) {
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(qRgba(200, 0, 0, 0)); // invisible red
    image.setPixel(1, 0, qRgba(0, 0, 255, 255));
    image.setPixel(2, 0, qRgba(0, 0, 255, 128)); // half blue
    ASSERT_TRUE(Load(Write("doorzichtig.png", Encode(image, "png"))));
    const auto layout = ReadBitmapLayout(picture.FileImage());
    ASSERT_TRUE(layout);
    const BitmapSampler pixels(picture.FileImage(), *layout);
    EXPECT_EQ(pixels.Pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(pixels.Pixel(1, 0), qRgb(0, 0, 255));
    // Half of white and half of blue: 255 * 127 / 255 of red and green, all of blue.
    EXPECT_NEAR(qRed(pixels.Pixel(2, 0)), 127, 1);
    EXPECT_NEAR(qGreen(pixels.Pixel(2, 0)), 127, 1);
    EXPECT_EQ(qBlue(pixels.Pixel(2, 0)), 255);
}

TEST_F(LoadPictureFileTest, ACmykJpegShowsItsColours) {
    // Written by ImageMagick (installed with the project's packages), which Qt cannot do: a
    // red of RGB 200, 40, 40 stored as CMYK with Adobe's marker.
    const std::string path = folder.Utf8("cmyk.jpg");
    const int written = QProcess::execute(
        QStringLiteral("convert"),
        {QStringLiteral("-size"), QStringLiteral("16x16"), QStringLiteral("xc:rgb(200,40,40)"),
         QStringLiteral("-colorspace"), QStringLiteral("CMYK"), QStringLiteral("-quality"),
         QStringLiteral("95"), QString::fromStdString(path)});
    ASSERT_EQ(written, 0) << "ImageMagick's convert";
    ASSERT_TRUE(Load(path));
    const auto layout = ReadBitmapLayout(picture.FileImage());
    ASSERT_TRUE(layout);
    const QColor got(BitmapSampler(picture.FileImage(), *layout).Pixel(8, 8));
    EXPECT_NEAR(got.red(), 200, 12);
    EXPECT_NEAR(got.green(), 40, 12);
    EXPECT_NEAR(got.blue(), 40, 12);
}

TEST_F(LoadPictureFileTest, FilesThatAreNoPictureGiveThePrompt) {
    const QByteArray jpeg = Encode(BlockPicture(64, 48, 16), "jpeg", 90);
    QByteArray corrupt = jpeg;
    for (qsizetype i = 20; i < corrupt.size() - 2; ++i)
        corrupt[i] = static_cast<char>(i * 7);
    // A PNG whose header claims 100,000 x 100,000 pixels.
    const QByteArray bomb = WithPngSize(Encode(BlockPicture(16, 16, 4), "png"), 100'000, 100'000);
    const struct {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"a text file named .jpg", "Dit is geen foto.\n"},
        {"a truncated JPEG", jpeg.left(jpeg.size() / 3)},
        {"a corrupt JPEG", corrupt},
        {"a PNG claiming 100,000 x 100,000 pixels", bomb},
        {"an icon, which Qt reads but is no picture here", Encode(BlockPicture(16, 16, 4), "ico")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.file.isEmpty());
        picture.pictureLoaded = true; // as after a picture
        const std::string path = Write("slecht.jpg", c.file);
        EXPECT_FALSE(Load(path));
        EXPECT_FALSE(picture.pictureLoaded) << "the prompt shows";
        EXPECT_EQ(lastImagePath, path) << "read, so remembered, as a bad BMP is";
    }
}

TEST_F(LoadPictureFileTest, WhatCannotBeReadLeavesThePictureAndItsPathAsTheyWere) {
    const std::string good = Write("goed.png", Encode(BlockPicture(8, 8, 2), "png"));
    ASSERT_TRUE(Load(good));
    const std::filesystem::path locked = folder.Path() / "dicht";
    std::filesystem::create_directory(locked);
    WriteBytes(locked / "foto.png", Encode(BlockPicture(8, 8, 2), "png"));
    ::chmod(locked.c_str(), 0);
    // A JPEG's start followed by nothing (a sparse file) up to one byte above 512 MiB.
    const std::string huge = Write("groot.jpg", Encode(BlockPicture(8, 8, 2), "jpeg"));
    std::filesystem::resize_file(folder.Path() / "groot.jpg", kMaxPhotoFileBytes + 1);
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"a file above 512 MiB", huge},
        {"a removed file", folder.Utf8("weg.jpg")},
        {"an empty file", Write("leeg.jpg", {})},
        {"a folder", folder.Utf8("dicht")},
        {"a file in a folder without permission", folder.Utf8("dicht/foto.png")},
        {"a device", "/dev/zero"},
        {"a wildcard", folder.Utf8("*.png")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.path.find("dicht/") != std::string::npos && ::geteuid() == 0)
            continue; // permissions do not stop the super-user
        EXPECT_FALSE(Load(c.path));
        EXPECT_TRUE(picture.pictureLoaded);
        EXPECT_EQ(lastImagePath, good);
    }
    ::chmod(locked.c_str(), 0700);

    // At exactly 512 MiB the file is read: the JPEG at its start is the picture.
    std::filesystem::resize_file(folder.Path() / "groot.jpg", kMaxPhotoFileBytes);
    EXPECT_TRUE(Load(huge));
    EXPECT_EQ(lastImagePath, huge);
    EXPECT_EQ(picture.bitmapWidth, 8);
}

TEST_F(LoadPictureFileTest, APipeNamedAsThePictureDoesNotWaitForAWriter) {
    const std::string fifo = folder.Utf8("pijp.jpg");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Run apart, so a load that waited for a writer fails the test instead of hanging it; the
    // opened pipe then lets it go on.
    auto load = std::async(std::launch::async, [&] { return Load(fifo); });
    const bool finished = load.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    if (!finished) {
        const int unblock = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        load.wait();
        ::close(unblock);
    }
    ASSERT_TRUE(finished) << "the load waited for a writer";
    EXPECT_FALSE(load.get());
    EXPECT_EQ(lastImagePath, "vorige.bmp");
}

TEST_F(LoadPictureFileTest, ASmallBmpIsReadAsItsFileImageAsBefore) {
    const std::vector<std::uint8_t> file = MakeBmp({.width = 3,
                                                    .height = 2,
                                                    .bitCount = 8,
                                                    .palette = {0xff0000, 0x00ff00},
                                                    .pixels = {0, 1, 0, 1, 0, 1}});
    WriteFileBytes(folder.Path() / "klein.bmp", file);
    ASSERT_TRUE(Load(folder.Utf8("klein.bmp")));
    ASSERT_EQ(picture.pictureSize, static_cast<std::int32_t>(file.size()));
    EXPECT_TRUE(std::equal(file.begin(), file.end(), picture.pictureData.get()))
        << "the block holds the file itself";
    EXPECT_EQ(picture.bitsOffset, 54 + 4 * 256);

    // An RLE-compressed BMP is read and refused, as before.
    WriteFileBytes(folder.Path() / "rle.bmp", MakeBmp({.bitCount = 8, .compression = 1}));
    EXPECT_FALSE(Load(folder.Utf8("rle.bmp")));
    EXPECT_EQ(lastImagePath, folder.Utf8("rle.bmp"));
}

} // namespace
