// Any file image: the parse must accept only what lies inside the file, and sampling and
// drawing an accepted picture must read nothing beyond it.
#include "BitmapLayout.h"
#include "BitmapSampler.h"
#include "PreviewImage.h"

#include <cstring>

// Keeps the pixel reads from being optimised away.
volatile std::uint32_t pixelSink;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 6'000'000)
        return 0;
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

    static PreviewCache cache;
    PreviewImage preview(qRgb(0, 0, 0), cache);
    for (const double imageWidth : {2.7, 40.0}) // inside the pane, then far beyond it
        preview.DrawPreview(QSize(61, 41), {3.0, 2.0, 34.8, 23.4, imageWidth}, picture,
                            std::nullopt, true);
    return 0;
}
