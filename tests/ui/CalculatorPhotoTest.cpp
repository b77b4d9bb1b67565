/*
 * Checks that pictures in formats other than BMP, whether dropped, restored from the settings or
 * chosen in the file dialog, show the same pixels as the BMP route. It also checks that a dropped
 * named pipe does not hold up loading, that the prompt fits the pane at pixel ratios 1, 1.5 and 2,
 * and how PictureSizeToShow picks the largest frame. Pixels and Halves build the test pictures.
 * WriteImage and WriteAsBmp save them into the fixture's folder, and Drop, ClickPane and Open feed
 * them to the calculator. Shown, ShownAt and Geometry then read back what the preview drew.
 */
#include "PictureFixture.h"
#include "PictureSizeToShow.h"
#include "PreviewPrompt.h"
#include "StringTable.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTest>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A picture of w x h pixels, each its own colour.
QImage Pixels(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    // For 9 x 6 the red channel differs by column and the green by row, so every pixel differs.
    // The expression 37 * x % 200 groups as (37 * x) % 200, so at x = 6 red is 30 + 222 % 200 =
    // 52.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(30 + 37 * x % 200, 20 + 53 * y % 220, (x * y * 29) % 256));
    return image;
}

class CalculatorPhotoTest : public CalculatorPictureTest {
protected:
    std::string WriteImage(const std::string& name, const QImage& image, const char* format) {
        const std::string path = folder.Utf8(name);
        QImageWriter writer(QString::fromStdString(path), format);
        // Quality 100 keeps lossy writers as close to the source as they go, and the format is
        // streamed into the failure so a missing image plugin names itself. The path is returned
        // even when the write fails.
        writer.setQuality(100);
        EXPECT_TRUE(writer.write(image)) << format;
        return path;
    }
    std::string WriteAsBmp(const std::string& name, const QImage& image) {
        BmpFile bmp{.width = image.width(), .height = image.height()};
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                bmp.pixels.push_back(image.pixel(x, y) & 0xffffffu);
        return WriteBmp(name, bmp);
    }
};

TEST_F(CalculatorPhotoTest, APictureInAnyFormatShowsAsTheSamePictureAsBmp) {
    Open();
    const QImage picture = Pixels(9, 6);
    ASSERT_TRUE(Drop({WriteAsBmp("dia.bmp", picture)}));
    const QImage asBmp = Shown();
    // The first pixel at the image's origin must match the picture's first pixel, so asBmp is the
    // picture itself and not the prompt.
    ASSERT_EQ(ShownAt(Geometry().x0, Geometry().y0), picture.pixel(0, 0));
    const struct {
        const char* format;
        const char* name;
    } cases[] = {{"png", "dia.png"},
                 {"tiff", "dia.tif"},
                 {"webp", "dia.webp"},
                 {"png", "png-met-de-naam.jpg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first shows a 1 x 1 picture, so Shown() can only equal asBmp again if the new
        // file itself was loaded.
        ASSERT_TRUE(Drop({WriteAsBmp("leeg.bmp", Pixels(1, 1))})); // another picture between
        const std::string path = WriteImage(c.name, picture, c.format);
        // Cleared here, redraws must then hold exactly one forced drawing for this drop.
        dialog->redraws.clear();
        ASSERT_TRUE(Drop({path}));
        EXPECT_EQ(dialog->redraws, (std::vector<bool>{true}));
        EXPECT_EQ(dialog->LastImagePath(), path);
        // Exact equality holds only if the format kept every pixel unchanged.
        EXPECT_EQ(Shown(), asBmp);
    }
}

// Left half one colour, right half the other.
QImage Halves(QRgb left, QRgb right) {
    QImage halves(64, 32, QImage::Format_RGB32);
    halves.fill(left);
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x)
            halves.setPixel(x, y, right);
    return halves;
}

bool Near(QRgb a, QRgb b) {
    // Each channel may differ by up to 8, because JPEG does not keep the colours exactly.
    return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 &&
           std::abs(qBlue(a) - qBlue(b)) <= 8;
}

TEST_F(CalculatorPhotoTest, AJpegIsRestoredAtTheStartAndChosenInTheFileDialog) {
    constexpr QRgb kRed = qRgb(220, 40, 40), kBlue = qRgb(40, 40, 220);
    // The stored path is loaded at Open. Sampling one pixel inside each edge of the image avoids
    // the blurred seam at column 32.
    const std::string last = WriteImage("vorige.jpg", Halves(kRed, kBlue), "jpeg");
    store->SetText("Settings", "Last Image File", last);
    Open();
    EXPECT_TRUE(dialog->Picture().pictureLoaded);
    const PreviewGeometry g = Geometry();
    EXPECT_TRUE(Near(ShownAt(g.x0 + 1, g.cy), kRed));
    EXPECT_TRUE(Near(ShownAt(g.x0 + g.iw - 2, g.cy), kBlue));

    // The second picture swaps the halves, so a stale picture would fail both checks below.
    answer = WriteImage("foto.jpeg", Halves(kBlue, kRed), "jpeg");
    ClickPane({10, 10});
    EXPECT_EQ(dialog->LastImagePath(), *answer);
    EXPECT_TRUE(Near(ShownAt(g.x0 + 1, g.cy), kBlue));
    EXPECT_TRUE(Near(ShownAt(g.x0 + g.iw - 2, g.cy), kRed));
}

TEST_F(CalculatorPhotoTest, APipeDroppedAsThePictureLeavesTheWindowWorking) {
    Open();
    const std::string fifo = folder.Utf8("pijp.jpg");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Should the load wait for a writer, this writer, late, lets the test end in a failure.
    std::promise<void> dropped;
    // The rescue thread waits up to 20 s for the drop to return. If the drop is still stuck, it
    // opens the pipe for writing, which lets a reader blocked in open go on. O_NONBLOCK makes that
    // open fail rather than wait when no reader is there, hence the check on fd. It returns true
    // only when it had to step in.
    auto rescue = std::async(std::launch::async, [&, done = dropped.get_future()] {
        if (done.wait_for(std::chrono::seconds(20)) == std::future_status::ready)
            return false;
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        return true;
    });
    const bool taken = Drop({fifo});
    // Resolving the promise after Drop returns makes the rescue end at once with false, and get()
    // joins it before the checks.
    dropped.set_value();
    EXPECT_FALSE(rescue.get()) << "the drop waited for a writer to the pipe";
    ASSERT_TRUE(taken);
    EXPECT_FALSE(dialog->Picture().pictureLoaded);
    EXPECT_GT(BlackInImage(), 0) << "the prompt";
}

TEST_F(CalculatorPhotoTest, ThePromptNamesTheFormatsAndFitsThePaneAtEveryRatio) {
    Open();
    const QSize pane = dialog->GetDlgItem(IDC_PREVIEW)->size();
    for (const double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const PreviewPrompt prompt(ratio);
        // The prompt is centred on the pane's device size at each ratio, so both of its horizontal
        // bounds must land inside 0 .. width.
        const QSize device = PreviewPaneAt(pane, ratio);
        const int cx = device.width() / 2;
        EXPECT_GE(cx + prompt.Bounds().left, 0);
        EXPECT_LE(cx + prompt.Bounds().right, device.width());
    }
    const QString second = QString::fromUtf8(LoadStringResource(IDS_PROMPT_SELECT).data());
    for (const char* format : {"BMP", "JPEG", "PNG"})
        EXPECT_TRUE(second.contains(QLatin1String(format))) << format;
}

TEST(PictureSizeToShow, TheLargestFrameOfThePaneOnAnyScreenAndOfTheSheet) {
    // A pane of 361 x 241 logical pixels: at ratio 1 its frame is 375 x 255; at ratio 2 the
    // pane is 723 x 483 (odd) with a margin of 14, so 751 x 511; at 1.5, 543 x 363 with
    // 11 (10.5 rounded), so 565 x 385. The sheet's frame here is 749 x 509.
    const QSize pane(361, 241);
    const QSize sheet(749, 509);
    const struct {
        const char* name;
        std::vector<double> ratios;
        QSize most;
    } cases[] = {
        {"one plain screen: the sheet is larger", {1.0}, sheet},
        {"screens at 1 and 1.5: still the sheet", {1.0, 1.5}, sheet},
        {"a screen at 2: its frame", {1.0, 2.0}, {751, 511}},
    };
    for (const auto& c : cases) {
        // At ratio 1.5 the frame is 565 x 385, still inside the sheet's 749 x 509, so the sheet
        // wins. At ratio 2 the frame is 751 x 511 and exceeds it.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PictureSizeToShow(pane, c.ratios, sheet), c.most);
    }
    // With an empty sheet size, the pane's frame at the given ratio alone decides.
    EXPECT_EQ(PictureSizeToShow(pane, std::vector<double>{1.0}, {}), QSize(375, 255));
    EXPECT_EQ(PictureSizeToShow(pane, std::vector<double>{1.5}, {}), QSize(565, 385));
}

} // namespace
