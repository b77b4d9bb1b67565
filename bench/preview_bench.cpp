#include "BitmapLayout.h"
#include "PreviewImage.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

void Put32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(v >> 8 * i);
}

// A 24-bit picture of side x side pixels, close to the largest file the program reads.
PictureBuffer LargePicture(std::int32_t side) {
    const std::int32_t stride = (side * 3 + 3) / 4 * 4;
    const std::int32_t size = 54 + stride * side;
    PictureBuffer picture;
    picture.pictureData.reset(new std::uint8_t[static_cast<std::size_t>(size)]);
    std::uint8_t* data = picture.pictureData.get();
    for (std::int32_t i = 0; i < size; ++i)
        data[i] = static_cast<std::uint8_t>(i * 7);
    std::memset(data, 0, 54);
    data[0] = 'B';
    data[1] = 'M';
    Put32(data + 14, 40);
    Put32(data + 18, static_cast<std::uint32_t>(side));
    Put32(data + 22, static_cast<std::uint32_t>(side));
    data[28] = 24;
    picture.pictureCapacity = picture.pictureSize = size;
    picture.pictureLoaded = ParseBitmapHeader(picture);
    return picture;
}

// A forced redraw of the 361 x 241 pane with a 1400 x 1400 picture (5.9 MB); the argument
// is the image width in centimetres, 270 fitting the screen and 10^9 far beyond the pane.
void BM_ForcedRedrawWithPicture(benchmark::State& run) {
    const PictureBuffer picture = LargePicture(1400);
    PreviewCache cache;
    PreviewImage preview(qRgb(240, 240, 240), cache);
    const PreviewInputs in{3.0, 2.0, 34.8, 23.4, static_cast<double>(run.range(0)) / 100.0};
    for (auto _ : run) {
        preview.DrawPreview(QSize(361, 241), in, picture, std::nullopt, true);
        benchmark::DoNotOptimize(preview.Image().constBits());
    }
}
BENCHMARK(BM_ForcedRedrawWithPicture)->Arg(270)->Arg(1'000'000'000);

// A slider step that leaves the image's pixel size as it was.
void BM_UnforcedRedrawSkipped(benchmark::State& run) {
    const PictureBuffer picture = LargePicture(1400);
    PreviewCache cache;
    PreviewImage preview(qRgb(240, 240, 240), cache);
    const PreviewInputs in{3.0, 2.0, 34.8, 23.4, 2.7};
    preview.DrawPreview(QSize(361, 241), in, picture, std::nullopt, true);
    for (auto _ : run) {
        preview.DrawPreview(QSize(361, 241), in, picture, std::nullopt, false);
        benchmark::DoNotOptimize(preview.Image().constBits());
    }
}
BENCHMARK(BM_UnforcedRedrawSkipped);

} // namespace
