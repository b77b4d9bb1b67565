#include "PreviewImage.h"

#include "BitmapLayout.h"
#include "BitmapSampler.h"
#include "PreviewCanvas.h"

#include <QGuiApplication>

namespace {

constexpr QRgb kLightGrey = qRgb(192, 192, 192);
constexpr QRgb kGrey = qRgb(128, 128, 128);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kMagenta = qRgb(255, 0, 255);

// The light-grey surround: every pixel of the frame outside the screen, as four bands,
// except those in hole.
void DrawSurround(const PreviewCanvas& canvas, const PreviewRect& f, const PreviewRect& s,
                  const PreviewRect& clip, const PreviewRect& hole) {
    canvas.Fill({f.left, f.top, f.right, s.top}, kLightGrey, clip, hole);
    canvas.Fill({f.left, s.top, s.left, s.bottom}, kLightGrey, clip, hole);
    canvas.Fill({f.left, s.bottom, f.right, f.bottom}, kLightGrey, clip, hole);
    canvas.Fill({s.right, f.top, f.right, f.bottom}, kLightGrey, clip, hole);
}

// Whether a drawing without a picture paints what the last one painted everywhere outside
// the two image rectangles.
bool SameSurroundings(const PreviewGeometry& a, const PreviewGeometry& b) {
    return a.frame == b.frame && a.screen == b.screen && a.screenPainted == b.screenPainted &&
           a.overflow == b.overflow;
}

} // namespace

PreviewImage::PreviewImage(QRgb background, PreviewCache& cache)
    : background_(background), cache_(cache) {}

int PreviewImage::MarginAt(double ratio) {
    return std::max(kMargin, qRound(kMargin * ratio));
}

QSize PreviewImage::FrameSize(QSize pane, double ratio) {
    const int margin = MarginAt(ratio);
    return {std::max(pane.width(), 0) + 2 * margin, std::max(pane.height(), 0) + 2 * margin};
}

void PreviewImage::FitTo(QSize pane, double ratio) {
    const QSize frame = FrameSize(pane, ratio);
    if (image_.size() == frame && Ratio() == ratio)
        return;
    image_ = QImage(frame, QImage::Format_RGB32);
    if (image_.isNull())
        return;
    image_.setDevicePixelRatio(ratio);
    image_.fill(background_);
}

bool PreviewImage::DrawPreview(QSize pane, const PreviewInputs& inputs,
                               const PictureBuffer& picture, std::optional<QRect> clip, bool force,
                               double ratio) {
    FitTo(pane, ratio);
    if (image_.isNull()) // no memory for the frame: nothing can be drawn
        return false;
    const PreviewRect client{0, 0, std::max(pane.width(), 0), std::max(pane.height(), 0)};
    const PreviewGeometry g = ComputePreviewGeometry(client, inputs, Margin());
    // The repaint area with its right column and bottom row.
    const PreviewRect paintClip =
        clip ? PreviewRect{clip->left(), clip->top(), std::int64_t{clip->right()} + 2,
                           std::int64_t{clip->bottom()} + 2}
             : g.frame;
    if (!PreviewNeedsDrawing(cache_, g, force))
        return false;

    const PreviewCanvas canvas(image_, g.frame);
    const PreviewRect imageRect = g.ImageRect();
    const bool placeholder = !picture.pictureLoaded;
    if (placeholder &&
        (!prompt_ || prompt_->Font() != QGuiApplication::font() || prompt_->Scale() != ratio)) {
        prompt_.emplace(ratio);
        lastPlaceholder_.reset();
    }
    // After a whole drawing without a picture on the same screen, only the pixels of one image
    // rectangle and not the other change: the grey area they share, with the prompt on it,
    // stays. A slider step thus repaints a narrow ring, not the frame.
    PreviewRect kept;
    PreviewRect changed = paintClip;
    PreviewRect surroundHole;
    if (placeholder && !clip && lastPlaceholder_ && SameSurroundings(*lastPlaceholder_, g)) {
        const PreviewRect last = lastPlaceholder_->ImageRect();
        kept = last.Intersected(imageRect);
        changed = last.United(imageRect);
        surroundHole = imageRect; // grey in the end, as a whole drawing leaves it
    }
    lastPlaceholder_.reset();

    DrawSurround(canvas, g.frame, g.screen, changed, surroundHole);
    if (g.screenPainted) {
        canvas.Outline(g.screen, kBlack, changed, imageRect);
        const PreviewRect& s = g.screen;
        canvas.Fill({s.left + 1, s.top + 1, s.right - 1, s.bottom - 1}, kWhite, changed, imageRect);
    }

    if (placeholder) {
        canvas.Fill(imageRect, kGrey, g.frame, kept);
        // The prompt stays where it was; only its ink on pixels painted over is drawn again.
        const PreviewRect& ink = prompt_->Bounds();
        const PreviewRect inked{g.cx + ink.left, g.cy + ink.top, g.cx + ink.right,
                                g.cy + ink.bottom};
        if (inked.Intersected(kept) != inked)
            canvas.FillRuns(prompt_->Ink(), g.cx, g.cy, kBlack, clip ? g.frame : changed, kept);
        if (!clip)
            lastPlaceholder_ = g;
    } else if (const auto layout = ReadBitmapLayout(picture.FileImage())) {
        canvas.Stretch(BitmapSampler(picture.FileImage(), *layout), imageRect);
    } // a picture that cannot be drawn leaves the image area as it was

    if (g.overflow)
        canvas.Outline(g.screen, kMagenta, g.frame);
    return true;
}
