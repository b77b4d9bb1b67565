#include "CRoomPlanDlg.h"
#include "LimitReport.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr QSize kDrawing(800, 600);

// One change of the calculator with the room plan open: the state handed over, the plan and
// its figures computed and shown, both views painted at 800 x 600. The distance alternates
// between 7 m and 6.5 m, so every figure and every line moves.
void RoomPlanChange(benchmark::State& run) {
    ProjectionState near;
    near.distance = 6.5;
    near.Solve();
    const ProjectionState far;
    const PictureBuffer picture;
    CRoomPlanDlg dialog(far, picture, RoomPlanInputs{}, {});
    dialog.show();
    QWidget* view = dialog.findChild<QWidget*>(QStringLiteral("tekening"));
    view->setFixedSize(kDrawing);
    QApplication::processEvents();
    bool odd = false;
    for (auto _ : run) {
        odd = !odd;
        dialog.FollowState(odd ? near : far);
        view->repaint();
    }
    if (dialog.Plan().rows.size() != 10)
        run.SkipWithError("not the room measured");
}

// The floor: a plain widget of the same size painting as many lines, rectangles and texts
// at fixed places as the two views of the default room: 15 lines, 7 rectangles (the
// background, the seating zones, the room, the projectors) and 10 labels.
class PlainDrawing : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        p.fillRect(QRectF(300, 120, 400, 100), QColor(120, 190, 120, 90));
        p.fillRect(QRectF(300, 350, 400, 200), QColor(120, 190, 120, 90));
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(QRectF(100, 340, 600, 220));
        p.setBrush(Qt::darkRed);
        p.drawRect(QRectF(500, 200, 12, 6));
        p.drawRect(QRectF(500, 450, 12, 6));
        p.drawRect(QRectF(10, 10, 4, 4));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 15; ++i)
            p.drawLine(QPointF(100 + i * 7, 60 + i * 3), QPointF(700 - i * 11, 300 - i * 5));
        for (int i = 0; i < 10; ++i)
            p.drawText(QRectF(100 + i * 50, 30 + i * 50, 120, 16), Qt::AlignCenter,
                       QStringLiteral("lengte 12.00 m"));
    }
};

void PlainPainting(benchmark::State& run) {
    PlainDrawing widget;
    widget.setFixedSize(kDrawing);
    widget.show();
    QApplication::processEvents();
    for (auto _ : run)
        widget.repaint();
}

} // namespace

int main(int argc, char** argv) {
    // Widgets on Qt's offscreen platform: no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::RegisterBenchmark("plain painting", PlainPainting);
    benchmark::RegisterBenchmark("room plan change", RoomPlanChange);
    CompareWithLimit("room plan change", "plain painting", 2.0);
    return RunAgainstLimits(argc, argv);
}
