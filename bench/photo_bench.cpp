/*
 * Times the program's loading of a large JPEG scan against Qt's own reader decoding it to the same
 * shown size, and forced preview drawings with that scan against plain frame fills. main writes
 * the scan once through ScanFile and hands the same file by pointer to every benchmark. Each
 * subject is paired with its floor by CompareWithLimit and a ratio, and RunAgainstLimits runs them
 * all. The QGuiApplication is created first, on the offscreen platform, so no display is needed.
 */
#include "LimitReport.h"
#include "LoadPictureFile.h"
#include "PreviewImage.h"
#include "ScanJpeg.h"
#include "TempDir.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImageReader>

#include <cstdlib>
#include <string>

namespace {

// The scan, as a JPEG in a temporary folder.
class ScanFile {
public:
    ScanFile() {
        // Every benchmark reads this file, so a failed write aborts at once; folder_ is already
        // constructed here, so Path() is usable.
        if (!WriteScanJpeg(Path()))
            std::abort();
    }
    std::string Path() const { return folder_.Utf8("scan.jpg"); }

private:
    TempDir folder_;
};

// The floor: Qt's reader decoding the same file to the same size.
void ReaderAtScaledSize(benchmark::State& run, const ScanFile* file) {
    const QString path = QString::fromStdString(file->Path());
    for (auto _ : run) {
        QImageReader reader(path);
        // Setting the scaled size before read lets the reader produce the shown size directly,
        // which is the floor the load is held to.
        reader.setScaledSize(kScanShownSize);
        const QImage image = reader.read();
        if (image.size() != kScanShownSize) {
            run.SkipWithError("not read");
            break;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The program's load: the file opened, its format found, decoded at what the preview shows,
// turned and converted as needed, and held where the preview draws from.
void LoadScan(benchmark::State& run, const ScanFile* file) {
    const std::string path = file->Path();
    PictureBuffer picture;
    // picture and lastImagePath live outside the loop, so each round after the first loads into
    // what the round before left.
    std::string lastImagePath;
    for (auto _ : run) {
        if (!LoadPictureFile(picture, lastImagePath, path, kScanShownSize) ||
            picture.bitmapWidth != kScanShownSize.width()) {
            run.SkipWithError("not read as a picture");
            break;
        }
        benchmark::DoNotOptimize(picture.pictureData.get());
        benchmark::ClobberMemory();
    }
}

// Forced drawings of a pane with the scan in it, beside the floor of filling the frame.
void DrawWithScan(benchmark::State& run, const ScanFile* file, QSize pane, double imageWidth) {
    PictureBuffer picture;
    std::string lastImagePath;
    // Loaded once before timing, so only the drawing is measured.
    if (!LoadPictureFile(picture, lastImagePath, file->Path(), kScanShownSize)) {
        run.SkipWithError("not read as a picture");
        return;
    }
    PreviewCache cache;
    PreviewImage preview(qRgb(240, 240, 240), cache);
    const PreviewInputs in{3.0, 2.0, 34.8, 23.4, imageWidth};
    for (auto _ : run) {
        preview.DrawPreview(pane, in, picture, std::nullopt, true);
        benchmark::DoNotOptimize(preview.Image().constBits());
    }
}

void FillFrame(benchmark::State& run, QSize pane) {
    QImage frame(PreviewImage::FrameSize(pane, 1.0), QImage::Format_RGB32);
    for (auto _ : run) {
        frame.fill(qRgb(192, 192, 192));
        benchmark::DoNotOptimize(frame.constBits());
    }
}

} // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    const ScanFile file;
    benchmark::RegisterBenchmark("QImageReader 6000x4000 JPEG to 749x509", ReaderAtScaledSize,
                                 &file);
    benchmark::RegisterBenchmark("LoadPictureFile 6000x4000 JPEG", LoadScan, &file);
    // The load may take at most 1.3 times the reader's time.
    CompareWithLimit("LoadPictureFile 6000x4000 JPEG", "QImageReader 6000x4000 JPEG to 749x509",
                     1.3);
    for (const QSize pane : {QSize(361, 241), QSize(1921, 1281)}) {
        const std::string size = std::to_string(pane.width()) + "x" + std::to_string(pane.height());
        benchmark::RegisterBenchmark(("fill frame " + size).c_str(), FillFrame, pane);
        for (const auto& [name, width] :
             {std::pair{"JPEG picture", 2.706667}, std::pair{"JPEG picture overflowing", 3.1}}) {
            const std::string subject = "forced DrawPreview " + size + ", " + name;
            benchmark::RegisterBenchmark(subject.c_str(), DrawWithScan, &file, pane, width);
            CompareWithLimit(subject, "fill frame " + size, 3.0);
        }
    }
    return RunAgainstLimits(argc, argv);
}
