#include "BitmapLayout.h"
#include "LargeBitmap.h"
#include "LimitReport.h"
#include "PreviewImage.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// The largest picture the program reads, held as LoadPicture leaves it.
const PictureBuffer& LargestPicture() {
    static const PictureBuffer picture = [] {
        const std::vector<std::uint8_t> file = LargeBitmapFile(kLargestPictureFile);
        PictureBuffer buffer;
        buffer.pictureData.reset(new std::uint8_t[file.size()]);
        std::copy(file.begin(), file.end(), buffer.pictureData.get());
        buffer.pictureCapacity = buffer.pictureSize = static_cast<std::int32_t>(file.size());
        buffer.pictureLoaded = ParseBitmapHeader(buffer);
        return buffer;
    }();
    return picture;
}

struct Content {
    const char* name;
    bool picture;
    double imageWidth; // metres, on the default 3.00 x 2.00 m screen
};

// The default projection (its image a little narrower than the screen), the same with the
// picture, and an image a little larger than the screen, where the picture covers the whole
// frame and the overflow outline is drawn over it.
constexpr Content kContents[] = {
    {"placeholder", false, 2.706667},
    {"picture", true, 2.706667},
    {"picture overflowing", true, 3.1},
};

constexpr QSize kPanes[] = {{361, 241}, {1921, 1281}};

QMargins Margins() {
    constexpr int m = PreviewImage::kMargin;
    return {m, m, m, m};
}

std::string PaneName(QSize pane) {
    return std::to_string(pane.width()) + "x" + std::to_string(pane.height());
}

// The memory-bandwidth floor of a drawing: every pixel of the frame written once.
void FillFrame(benchmark::State& run, QSize pane) {
    QImage frame(pane.grownBy({PreviewImage::kMargin, PreviewImage::kMargin, PreviewImage::kMargin,
                               PreviewImage::kMargin}),
                 QImage::Format_RGB32);
    for (auto _ : run) {
        frame.fill(qRgb(192, 192, 192));
        benchmark::DoNotOptimize(frame.constBits());
        benchmark::ClobberMemory();
    }
}

void ForcedDrawing(benchmark::State& run, QSize pane, Content content) {
    const PictureBuffer none;
    const PictureBuffer& picture = content.picture ? LargestPicture() : none;
    PreviewCache cache;
    PreviewImage preview(qRgb(240, 240, 240), cache);
    const PreviewInputs in{3.0, 2.0, 34.8, 23.4, content.imageWidth};
    // A repaint of the whole frame: every drawing is a whole one, never only what changed.
    const QRect frame(QPoint(-PreviewImage::kMargin, -PreviewImage::kMargin),
                      pane.grownBy(Margins()));
    for (auto _ : run) {
        preview.DrawPreview(pane, in, picture, frame, true);
        benchmark::DoNotOptimize(preview.Image().constBits());
        benchmark::ClobberMemory();
    }
}

} // namespace

int main(int argc, char** argv) {
    // The prompt's font comes from the platform; no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const QGuiApplication application(argc, argv);
    if (!LargestPicture().pictureLoaded)
        return 1;
    for (const QSize pane : kPanes) {
        const std::string fill = "fill " + PaneName(pane) + " frame";
        benchmark::RegisterBenchmark(fill.c_str(), FillFrame, pane);
        for (const Content& content : kContents) {
            const std::string drawing = "forced DrawPreview " + PaneName(pane) + " " + content.name;
            benchmark::RegisterBenchmark(drawing.c_str(), ForcedDrawing, pane, content);
            CompareWithLimit(drawing, fill, 3.0);
        }
    }
    return RunAgainstLimits(argc, argv);
}
