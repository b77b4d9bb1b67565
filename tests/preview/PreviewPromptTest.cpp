/*
 * Checks how PreviewImage draws its two-line prompt when it holds no picture. The first test uses
 * InkIn to scan bands of pane rows for black pixels: there must be no ink above the first line or
 * below the second, and each line must be wide and centred whatever the image width. The second
 * test draws the expected text itself with QPainter on a white image the size of the framed pane,
 * and the preview must be black exactly there and on the screen's outline.
 */
#include "BitmapLayout.h"
#include "BmpWriter.h"
#include "HeldPicture.h"
#include "PreviewImage.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
// (361 - 1) / 2 = 180 and (241 - 1) / 2 = 120, the same centre that PromptAsDrawn computes from
// the pane size.
const QSize kPane(361, 241);
constexpr int kCx = 180, kCy = 120;

// The columns and rows of black pixels within a band of pane rows, inside the screen's
// outline.
struct Ink {
    // The bounds start inverted and far outside any pane, so Found stays false until a black pixel
    // widens them.
    int left = 1 << 30, right = -(1 << 30), top = 1 << 30, bottom = -(1 << 30);
    bool Found() const { return right >= left; }
};

// Rows run from firstRow up to but not including endRow. The first and last columns are left out.
// Coordinates are pane ones, moved into the image by kMargin.
Ink InkIn(const QImage& image, int firstRow, int endRow) {
    Ink ink;
    for (int y = firstRow; y < endRow; ++y) {
        for (int x = 1; x < kPane.width() - 1; ++x) {
            // Forcing the alpha byte on makes a black pixel match kBlack whatever alpha the image
            // stores.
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
        // The screen is 3 x 2 m and the slide 34.8 x 23.4 mm. The empty PictureBuffer leaves the
        // prompt to be drawn, and no clip means the whole pane is drawn.
        preview.DrawPreview(kPane, {3.0, 2.0, 34.8, 23.4, c.imageWidth}, PictureBuffer{},
                            std::nullopt, true);
        const QImage& image = preview.Image();
        // Rows 1 to 111 lie above the first line's top at row 112 and must hold no ink. Row 0 and
        // the last row are left out.
        EXPECT_FALSE(InkIn(image, 1, kCy - 8).Found());
        // The band starts at row 128 plus one line height, just below the second line, and runs to
        // row 239.
        EXPECT_FALSE(InkIn(image, kCy + 8 + lineHeight, kPane.height() - 1).Found());
        // Each line's rows: from its top to the next line's top, or one line high.
        for (const auto& [top, end] :
             {std::pair{kCy - 8, kCy + 8}, std::pair{kCy + 8, kCy + 8 + lineHeight}}) {
            SCOPED_TRACE(top);
            const Ink line = InkIn(image, top, end);
            ASSERT_TRUE(line.Found());
            // Each line must be more than 100 pixels wide, so a line clipped down to a few glyphs
            // fails.
            EXPECT_GT(line.right - line.left, 100);
            // The ink's midpoint must be within 2 of column 180. For example, ink from 40 to 321
            // gives 180.5.
            EXPECT_NEAR((line.left + line.right) / 2.0, kCx, 2.0);
        }
    }
}

// The prompt as the application font draws it without smoothing, black on white, on an image
// the size of the frame: the pixels the preview must ink.
QImage PromptAsDrawn(QSize pane) {
    constexpr int m = PreviewImage::kMargin;
    QImage paper(pane.grownBy({m, m, m, m}), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    QFont font = painter.font();
    // Without smoothing, every text pixel is pure black or white, so pixels can be compared
    // exactly.
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics = painter.fontMetrics();
    // For the 101 x 61 pane this gives a centre of 50, 30.
    const int cx = (pane.width() - 1) / 2, cy = (pane.height() - 1) / 2;
    const std::pair<QString, int> lines[] = {
        {QStringLiteral("Klik op deze grijze rechthoek,"), cy - 8},
        {QStringLiteral("om een afbeelding (BMP, JPEG, PNG...) te selecteren."), cy + 8},
    };
    for (const auto& [line, top] : lines)
        painter.drawText(cx - metrics.horizontalAdvance(line) / 2 + m, top + m + metrics.ascent(),
                         line);
    return paper;
}

TEST(PreviewPrompt, InksExactlyThePixelsTheFontDrawsCutOffAtTheFrame) {
    const struct {
        std::string name;
        QSize pane;
        std::optional<QRect> clip; // a repaint of this part of the pane, after a picture
    } cases[] = {
        {"text inside the image", kPane, std::nullopt},
        {"text wider than the frame", QSize(101, 61), std::nullopt},
        {"repaint of a corner after a picture", kPane, QRect(0, 0, 30, 20)},
    };
    const PreviewInputs in{3.0, 2.0, 34.8, 23.4, 2.706667};
    PictureBuffer green = HeldPicture(MakeBmp({.pixels = {0x00ff00}}));
    green.pictureLoaded = ParseBitmapHeader(green);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewCache cache;
        PreviewImage preview(qRgb(1, 2, 3), cache);
        // Only the clipped case draws the picture first, so that its clipped repaint follows a
        // picture.
        if (c.clip)
            preview.DrawPreview(c.pane, in, green, std::nullopt, true);
        preview.DrawPreview(c.pane, in, PictureBuffer{}, c.clip, true);
        const QImage expected = PromptAsDrawn(c.pane);
        const PreviewRect s =
            ComputePreviewGeometry({0, 0, c.pane.width(), c.pane.height()}, in).screen;
        int mismatches = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const int px = x - PreviewImage::kMargin, py = y - PreviewImage::kMargin;
                // The outline is the screen rectangle's one-pixel border. Right and bottom are
                // exclusive, hence the minus one.
                const bool onOutline =
                    px >= s.left && px < s.right && py >= s.top && py < s.bottom &&
                    (px == s.left || px == s.right - 1 || py == s.top || py == s.bottom - 1);
                const bool ink = expected.pixel(x, y) == kBlack;
                const bool black = preview.Image().pixel(x, y) == kBlack;
                // Every pixel of the whole image is counted, so even the clipped repaint must
                // leave black exactly on the text and the outline. Colours other than black are
                // not told apart.
                if (black != (ink || onOutline))
                    ++mismatches;
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

} // namespace
