#include "CProjectionDlg.h"
#include "CWinApp.h"
#include "LargeBitmap.h"
#include "LimitReport.h"
#include "MemoryProfileStore.h"
#include "ScanJpeg.h"
#include "ScrollCodes.h"
#include "SettingsSection.h"
#include "TempDir.h"
#include "Template102Ids.h"
#include "Trackbar.h"

#include <QApplication>
#include <QLineEdit>
#include <QSlider>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

CWinApp& App() {
    static CWinApp app;
    app.m_appName = QStringLiteral("Vistamat");
    return app;
}

// One slider event as the focal slider reports it: a line step, with the lens raster on,
// walking the focal length up and down the list. Every step moves to the next listed lens,
// so the image changes size and the unforced redraw draws. picture: the last picture's
// path in the settings, empty for none.
void FocalLineSteps(benchmark::State& run, const std::string* picture) {
    auto store = std::make_shared<MemoryProfileStore>();
    store->SetText(SettingsSection, "Last Image File", *picture);
    App().SetProfileStore(store);
    {
        CProjectionDlg dialog;
        dialog.Create();
        QApplication::processEvents();
        if (dialog.LastImagePath() != *picture)
            run.SkipWithError("the picture was not read");
        auto* slider = dialog.GetDlgItemAs<Trackbar>(IDC_FOCAL_SLIDER);
        int code = TB_LINEDOWN;
        double focalLength = dialog.State().focalLength; // millimetres
        bool stuck = false;
        for (auto _ : run) {
            Q_EMIT slider->scrolled(code);
            stuck = stuck || dialog.State().focalLength == focalLength;
            focalLength = dialog.State().focalLength;
            if (focalLength >= 300.0)
                code = TB_LINEUP;
            else if (focalLength <= 25.0)
                code = TB_LINEDOWN;
        }
        if (stuck || !dialog.State().lensRaster.snapEnabled)
            run.SkipWithError("a step did not move to the next listed lens");
        dialog.EndDialog(2);
    }
    App().SetProfileStore(nullptr);
}

// The floor of any display refresh: the seven fields and three sliders set directly on plain
// widgets, alternating between what two neighbouring lenses (90 and 105 mm) show.
void DisplayFloor(benchmark::State& run) {
    QWidget window;
    std::array<QLineEdit*, 7> fields{};
    for (QLineEdit*& field : fields)
        field = new QLineEdit(&window);
    std::array<QSlider*, 3> sliders{};
    for (QSlider*& slider : sliders) {
        slider = new QSlider(Qt::Horizontal, &window);
        slider->setRange(0, 1000);
    }
    window.show();
    QApplication::processEvents();

    const std::array<std::array<QString, 7>, 2> texts{{
        {"300", "200", "34.8", "23.4", "90.0", "7.00", "270"},
        {"300", "200", "34.8", "23.4", "105.0", "7.00", "232"},
    }};
    const std::array<std::array<int, 3>, 2> positions{{{90, 140, 54}, {105, 140, 46}}};
    std::size_t shown = 0;
    for (auto _ : run) {
        shown ^= 1;
        for (std::size_t i = 0; i < fields.size(); ++i)
            fields[i]->setText(texts[shown][i]);
        for (std::size_t i = 0; i < sliders.size(); ++i)
            sliders[i]->setValue(positions[shown][i]);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Widgets on Qt's offscreen platform: no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    const LargestPictureFile file;
    const std::string none;
    const std::string picture = file.Path();
    const TempDir scanFolder;
    const std::string scan = scanFolder.Utf8("scan.jpg");
    if (!WriteScanJpeg(scan))
        return 2;

    benchmark::RegisterBenchmark("display floor", DisplayFloor);
    benchmark::RegisterBenchmark("slider road placeholder", FocalLineSteps, &none);
    benchmark::RegisterBenchmark("slider road picture", FocalLineSteps, &picture);
    CompareWithLimit("slider road placeholder", "display floor", 2.0);
    benchmark::RegisterBenchmark("slider road JPEG picture", FocalLineSteps, &scan);
    CompareWithLimit("slider road picture", "display floor", 2.0);
    CompareWithLimit("slider road JPEG picture", "display floor", 2.0);
    return RunAgainstLimits(argc, argv);
}
