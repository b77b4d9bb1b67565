// Any file image: the parse must accept only what lies inside the file, and sampling and
// drawing an accepted picture must read nothing beyond it. The same bytes go through the
// decoding of other formats too: found by content, decoded at the size a small preview shows,
// handed over as a bitmap and drawn.
#include "BitmapLayout.h"
#include "BitmapSampler.h"
#include "DecodePhoto.h"
#include "HoldDecodedPicture.h"
#include "PreviewImage.h"

#include <QBuffer>
#include <QGuiApplication>

#include <cstdlib>
#include <cstring>

// Keeps the pixel reads from being optimised away.
volatile std::uint32_t pixelSink;

namespace {

const QSize kPane(61, 41);
const PreviewInputs kInputs[] = {{3.0, 2.0, 34.8, 23.4, 2.7},   // inside the pane
                                 {3.0, 2.0, 34.8, 23.4, 40.0}}; // far beyond it

void Draw(const PictureBuffer& picture) {
    static PreviewCache cache;
    PreviewImage preview(qRgb(0, 0, 0), cache);
    for (const PreviewInputs& in : kInputs)
        preview.DrawPreview(kPane, in, picture, std::nullopt, true);
}

void DecodeAndDraw(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QSize showable = PreviewImage::FrameSize(kPane, 1.0);
    const std::optional<QImage> image = DecodePhoto(buffer, showable);
    if (!image)
        return;
    if (image->width() > showable.width() || image->height() > showable.height())
        __builtin_trap();
    PictureBuffer picture;
    if (HoldDecodedPicture(picture, *image))
        Draw(picture);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The image readers' plug-ins, without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 6'000'000)
        return 0;
    DecodeAndDraw(data, size);
    // A block of exactly the file's size, so any read past the file is out of bounds.
    PictureBuffer picture;
    picture.pictureData.reset(new std::uint8_t[size]);
    std::memcpy(picture.pictureData.get(), data, size);
    picture.pictureCapacity = picture.pictureSize = static_cast<std::int32_t>(size);
    picture.pictureLoaded = ParseBitmapHeader(picture);
    if (!picture.pictureLoaded)
        return 0;

    const auto layout = ReadBitmapLayout(picture.FileImage());
    if (!layout || layout->width != picture.bitmapWidth || layout->height != picture.bitmapHeight ||
        layout->bitsOffset != picture.bitsOffset)
        __builtin_trap();
    const BitmapSampler sampler(picture.FileImage(), *layout);
    std::uint32_t sum = 0;
    for (std::int32_t y = 0; y < sampler.Height(); ++y)
        sum += sampler.Pixel(0, y) + sampler.Pixel(sampler.Width() - 1, y);
    pixelSink = sum;

    Draw(picture);
    return 0;
}
