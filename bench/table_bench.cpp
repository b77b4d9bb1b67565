#include "CProjectionTableDlg.h"
#include "LimitReport.h"

#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// A full lens list of 20 focal lengths, all within the limits, and 100 distances.
constexpr LensSlots kTwentyLenses{250, 300, 350,  400,  450,  500,  550,  600,  700,  800,
                                  850, 900, 1050, 1200, 1350, 1500, 1800, 2000, 2500, 3000};
constexpr DistanceRange kHundredDistances{100, 10000, 100};
constexpr int kLensRows = 21; // 20 lenses and the current focal length (93 mm)
constexpr int kLensColumns = 9;
constexpr int kDistanceRows = 100;
constexpr int kDistanceColumns = 22; // the distance, 20 lenses, remarks

// The projection table built from the calculation and shown: both tables computed, their
// texts made, the views filled and laid out.
void TableWindow(benchmark::State& run) {
    ProjectionState state;
    state.lensRaster.lenses = kTwentyLenses;
    state.focalLength = 93.0;
    state.Solve();
    const PictureBuffer picture;
    for (auto _ : run) {
        CProjectionTableDlg dialog(state, picture, nullptr, kHundredDistances);
        dialog.show();
        QApplication::processEvents();
        if (dialog.LensText().rows.size() != kLensRows ||
            dialog.DistanceText().rows.size() != kDistanceRows)
            run.SkipWithError("the tables are not of the size measured");
    }
}

// The table over a full list of the user's own lenses: 50 entries, fixed lenses, zooms and
// beamers in turn (a zoom or beamer is two columns of the distance table).
void OwnLensWindow(benchmark::State& run) {
    ProjectionState state;
    OwnLensList own{{}, LensSeries::Own};
    for (int i = 0; i < kMaxOwnLenses; ++i) {
        const std::int32_t f = 250 + 50 * i;
        switch (i % 3) {
        case 0:
            own.lenses.push_back({"Vast", LensKind::Fixed, f, f});
            break;
        case 1:
            own.lenses.push_back({"Zoom", LensKind::Zoom, f, f + 500});
            break;
        default:
            own.lenses.push_back({"Beamer", LensKind::Beamer, 50 + i, 100 + i});
            break;
        }
    }
    const PictureBuffer picture;
    for (auto _ : run) {
        CProjectionTableDlg dialog(state, picture, nullptr, kHundredDistances, own);
        dialog.show();
        QApplication::processEvents();
        if (dialog.LensText().rows.size() != own.lenses.size() ||
            dialog.DistanceText().rows.size() != kDistanceRows)
            run.SkipWithError("the tables are not of the size measured");
    }
}

void Fill(QTableWidget& view, int rows, int columns) {
    view.setColumnCount(columns);
    view.setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            view.setItem(r, c, new QTableWidgetItem(QStringLiteral("123.4")));
    }
}

// The floor: a dialog with two plain table views of the same sizes, filled with fixed texts,
// shown.
void PlainTables(benchmark::State& run) {
    for (auto _ : run) {
        QDialog dialog;
        auto* tabs = new QTabWidget;
        auto* lenses = new QTableWidget;
        auto* distances = new QTableWidget;
        tabs->addTab(lenses, QStringLiteral("a"));
        tabs->addTab(distances, QStringLiteral("b"));
        (new QVBoxLayout(&dialog))->addWidget(tabs);
        Fill(*lenses, kLensRows, kLensColumns);
        Fill(*distances, kDistanceRows, kDistanceColumns);
        dialog.resize(900, 600);
        dialog.show();
        QApplication::processEvents();
    }
}

} // namespace

int main(int argc, char** argv) {
    // Widgets on Qt's offscreen platform: no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::RegisterBenchmark("plain tables", PlainTables);
    benchmark::RegisterBenchmark("projection table", TableWindow);
    benchmark::RegisterBenchmark("projection table, 50 own lenses", OwnLensWindow);
    CompareWithLimit("projection table", "plain tables", 2.0);
    return RunAgainstLimits(argc, argv);
}
