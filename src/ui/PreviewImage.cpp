/*
 * Draws the preview frame into a retained RGB32 image. FitTo sizes the image to the pane plus the
 * margin. DrawPreview then computes the geometry, asks the shared cache whether anything must
 * change, and paints in order: the light-grey surround, the black-edged white screen, the picture
 * or a grey placeholder with the prompt, and finally a magenta outline when the geometry reports
 * overflow.
 */
#include "PreviewImage.h"

#include "BitmapLayout.h"
#include "BitmapSampler.h"
#include "PreviewCanvas.h"
#include "StringTable.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

namespace {

constexpr QRgb kLightGrey = qRgb(192, 192, 192);
constexpr QRgb kGrey = qRgb(128, 128, 128);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kMagenta = qRgb(255, 0, 255);
constexpr int kPromptOffset = 8; // pixels from the centre row to the top of either line

QString PromptLine(int id) {
    const std::string_view text = LoadStringResource(id);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The light-grey surround: every pixel of the frame outside the screen, as four bands.
void DrawSurround(const PreviewCanvas& canvas, const PreviewRect& f, const PreviewRect& s,
                  const PreviewRect& clip) {
    canvas.Fill({f.left, f.top, f.right, s.top}, kLightGrey, clip);
    // The side bands cover only the screen's rows, so the corners are filled once, by the top and
    // bottom bands.
    canvas.Fill({f.left, s.top, s.left, s.bottom}, kLightGrey, clip);
    canvas.Fill({f.left, s.bottom, f.right, f.bottom}, kLightGrey, clip);
    canvas.Fill({s.right, f.top, f.right, f.bottom}, kLightGrey, clip);
}

// The prompt's two lines, centred on the pane's centre column, in the default font.
void DrawPrompt(QImage& image, const PreviewGeometry& g) {
    QPainter painter(&image);
    QFont font = painter.font();
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(QColor(kBlack));
    const QFontMetrics metrics = painter.fontMetrics();
    const auto draw = [&](int id, std::int64_t top) {
        const QString line = PromptLine(id);
        // Subtracting the frame's left and top turns pane coordinates into image pixels; adding
        // the ascent moves from the line's top to its baseline.
        const std::int64_t left = g.cx - metrics.horizontalAdvance(line) / 2;
        painter.drawText(static_cast<int>(left - g.frame.left),
                         static_cast<int>(top - g.frame.top) + metrics.ascent(), line);
    };
    draw(IDS_PROMPT_CLICK, g.cy - kPromptOffset);
    draw(IDS_PROMPT_SELECT, g.cy + kPromptOffset);
}

} // namespace

PreviewImage::PreviewImage(QRgb background, PreviewCache& cache)
    : background_(background), cache_(cache) {}

void PreviewImage::FitTo(QSize pane) {
    const QSize frame(std::max(pane.width(), 0) + 2 * kMargin,
                      std::max(pane.height(), 0) + 2 * kMargin);
    // An unchanged size keeps what earlier drawings left; a new size starts filled with the
    // background.
    if (image_.size() == frame)
        return;
    image_ = QImage(frame, QImage::Format_RGB32);
    image_.fill(background_);
}

bool PreviewImage::DrawPreview(QSize pane, const PreviewInputs& inputs,
                               const PictureBuffer& picture, std::optional<QRect> clip,
                               bool force) {
    FitTo(pane);
    if (image_.isNull()) // no memory for the frame: nothing can be drawn
        return false;
    const PreviewRect client{0, 0, std::max(pane.width(), 0), std::max(pane.height(), 0)};
    const PreviewGeometry g = ComputePreviewGeometry(client, inputs);
    // The repaint area with its right column and bottom row.
    const PreviewRect paintClip =
        clip ? PreviewRect{clip->left(), clip->top(), std::int64_t{clip->right()} + 2,
                           std::int64_t{clip->bottom()} + 2}
             : g.frame;
    // An unforced call can return false here without changing a single pixel.
    if (!PreviewNeedsDrawing(cache_, g, force))
        return false;

    const PreviewCanvas canvas(image_, g.frame);
    const PreviewRect imageRect = g.ImageRect();
    DrawSurround(canvas, g.frame, g.screen, paintClip);
    if (g.screenPainted) {
        // The image rectangle is the hole, so neither the outline nor the white fill is painted
        // where the picture or the placeholder goes.
        canvas.Outline(g.screen, kBlack, paintClip, imageRect);
        const PreviewRect& s = g.screen;
        canvas.Fill({s.left + 1, s.top + 1, s.right - 1, s.bottom - 1}, kWhite, paintClip,
                    imageRect);
    }

    if (picture.pictureLoaded) {
        // A picture that cannot be drawn leaves the image area as it was.
        if (const auto layout = ReadBitmapLayout(picture.FileImage()))
            canvas.Stretch(BitmapSampler(picture.FileImage(), *layout), imageRect);
    } else {
        // This is clipped to the whole frame, not to paintClip, and the prompt's painter has no
        // clip, so the placeholder and its text are drawn whole.
        canvas.Fill(imageRect, kGrey, g.frame);
        DrawPrompt(image_, g);
    }

    // This comes last, so the magenta ring lies over both the picture and the black screen edge.
    if (g.overflow)
        canvas.Outline(g.screen, kMagenta, g.frame);
    return true;
}
