#include "PreviewImage.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
const QSize kPane(361, 241);
constexpr int kCx = 180, kCy = 120;

// The columns and rows of black pixels within a band of pane rows, inside the screen's
// outline.
struct Ink {
    int left = 1 << 30, right = -(1 << 30), top = 1 << 30, bottom = -(1 << 30);
    bool Found() const { return right >= left; }
};

Ink InkIn(const QImage& image, int firstRow, int endRow) {
    Ink ink;
    for (int y = firstRow; y < endRow; ++y) {
        for (int x = 1; x < kPane.width() - 1; ++x) {
            if ((image.pixel(x + PreviewImage::kMargin, y + PreviewImage::kMargin) | 0xff000000u) !=
                kBlack)
                continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

struct PromptCase {
    std::string name;
    double imageWidth; // metres, on a 3 x 2 m screen
};

TEST(PreviewPrompt, TwoLinesCentredOnThePaneWhateverTheImageSize) {
    const int lineHeight = QFontMetrics(QGuiApplication::font()).height();
    const PromptCase cases[] = {
        {"image larger than the text", 2.706667},
        {"image smaller than the text", 0.3},
        {"no image at all", 0.0},
    };
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewCache cache;
        PreviewImage preview(qRgb(1, 2, 3), cache);
        preview.DrawPreview(kPane, {3.0, 2.0, 34.8, 23.4, c.imageWidth}, PictureBuffer{},
                            std::nullopt, true);
        const QImage& image = preview.Image();
        EXPECT_FALSE(InkIn(image, 1, kCy - 8).Found());
        EXPECT_FALSE(InkIn(image, kCy + 8 + lineHeight, kPane.height() - 1).Found());
        // Each line's rows: from its top to the next line's top, or one line high.
        for (const auto& [top, end] :
             {std::pair{kCy - 8, kCy + 8}, std::pair{kCy + 8, kCy + 8 + lineHeight}}) {
            SCOPED_TRACE(top);
            const Ink line = InkIn(image, top, end);
            ASSERT_TRUE(line.Found());
            EXPECT_GT(line.right - line.left, 100);
            EXPECT_NEAR((line.left + line.right) / 2.0, kCx, 2.0);
        }
    }
}

} // namespace
