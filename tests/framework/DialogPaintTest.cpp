/*
 * Checks that a paint handler registered on a CDialog receives exactly the area being redrawn and
 * paints beneath the child controls. PaintingDialog records each area it is asked to paint and
 * fills it with a marker colour.
 */
#include "TestDialog.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr QRgb kPainted = qRgb(255, 0, 255);

// A dialog that paints its whole exposed area in one colour beneath its controls.
class PaintingDialog : public CDialog {
public:
    PaintingDialog() : CDialog(TestTemplate()) {
        // The handler logs each exposed rectangle and fills it with the marker.
        Messages().Paint(0, [this](QPainter& painter, const QRect& area) {
            exposed.push_back(area);
            painter.fillRect(area, QColor(kPainted));
        });
    }
    std::vector<QRect> exposed;
};

TEST(DialogPaint, TheDialogsOwnPaintGetsTheExposedAreaBeneathItsControls) {
    TestApp();
    PaintingDialog dialog;
    dialog.Create();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.exposed.clear();

    const QRect edit = dialog.GetDlgItem(kNumber)->geometry();
    const QRect area(2, 2, edit.right() + 4, edit.bottom() + 4);
    // Grabbing renders just this area, so one paint call with exactly this rectangle is expected.
    const QImage shown = dialog.grab(area).toImage();
    ASSERT_EQ(dialog.exposed.size(), 1u);
    EXPECT_EQ(dialog.exposed[0], area);
    // The alpha bits are forced on, so only the colour is compared.
    EXPECT_EQ(shown.pixel(0, 0) | 0xff000000u, kPainted);
    const QPoint inEdit = edit.center() - area.topLeft();
    EXPECT_NE(shown.pixel(inEdit) | 0xff000000u, kPainted) << "the edit is drawn over it";
}

} // namespace
