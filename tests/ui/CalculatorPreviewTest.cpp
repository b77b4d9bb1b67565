#include "PictureFixture.h"
#include "StaticControls.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

namespace {

TEST_F(CalculatorPictureTest, ShowsTheDefaultPreviewAfterTheStart) {
    Open();
    const PreviewGeometry g = Geometry();
    const PreviewRect& s = g.screen;
    ASSERT_GT(g.x0, s.left + 2) << "the defaults leave white screen beside the image";

    EXPECT_EQ(ShownAt(g.x0 + 2, g.y0 + 2), kGrey) << "placeholder";
    EXPECT_EQ(ShownAt(g.x0 + g.iw - 3, g.y0 + g.ih - 3), kGrey) << "placeholder";
    EXPECT_EQ(ShownAt(s.left + 1, g.cy), kWhite) << "screen";
    EXPECT_EQ(ShownAt(s.left, g.cy), kBlack) << "screen outline";
    // Whichever side the screen fills, its outline there lies just outside the pane.
    EXPECT_EQ(ShownAt(s.right - 1, g.cy), kBlack) << "screen outline, right";
    EXPECT_EQ(ShownAt(g.cx, s.bottom - 1), kBlack) << "screen outline, bottom";
    EXPECT_EQ(ShownAt(-7, -7), kLightGrey) << "surround around the pane";
    EXPECT_GT(BlackInImage(), 100) << "the prompt";

    // The pane shows the same pixels over its own frame as the window around it.
    QWidget* pane = dialog->GetDlgItem(IDC_PREVIEW);
    const QImage ownPaint = pane->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int margin = PreviewImage::kMargin;
    EXPECT_EQ(ownPaint, Shown().copy(margin, margin, pane->width(), pane->height()));
}

// The parts of a window that it repaints.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* window) { window->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

TEST_F(CalculatorPictureTest, AnUnforcedRedrawThatKeepsTheImageSizeDrawsNothingButACommitDraws) {
    Open();
    // With the focal length computed, the distance moves without changing the image.
    Click(IDC_DETERMINE_FOCAL_LENGTH);
    dialog->GotoDlgCtrl(dialog->GetDlgItem(IDC_DISTANCE_SLIDER));
    QCoreApplication::processEvents();
    const QRect frame =
        Shown().rect().translated(dialog->GetDlgItem(IDC_PREVIEW)->pos() -
                                  QPoint(PreviewImage::kMargin, PreviewImage::kMargin));
    const qint64 drawn = dialog->Preview().Image().cacheKey();
    PaintRecorder window(dialog.get());
    dialog->redraws.clear();

    Key(Qt::Key_Right);
    QCoreApplication::processEvents();
    EXPECT_EQ(Text(IDC_DISTANCE), QStringLiteral("7.05"));
    EXPECT_EQ(Text(IDC_FOCAL_LENGTH), QStringLiteral("90.6"));
    EXPECT_EQ(dialog->redraws, (std::vector<bool>{false, false}));
    EXPECT_EQ(dialog->Preview().Image().cacheKey(), drawn);
    EXPECT_FALSE(window.painted.intersects(frame));

    Key(Qt::Key_Return); // commits
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->redraws.back(), true);
    EXPECT_NE(dialog->Preview().Image().cacheKey(), drawn);
    EXPECT_EQ(window.painted.intersected(frame), QRegion(frame)) << "the preview shown again";
    EXPECT_NE(window.painted.intersected(dialog->rect()), QRegion(dialog->rect()))
        << "not the whole window";
}

TEST_F(CalculatorPictureTest, ACommitDrawsAtOnceAndARepaintShowsTheSamePixels) {
    Open();
    const QImage before = Shown();
    Type(IDC_IMAGE_WIDTH, "200");
    Key(Qt::Key_Tab);
    const QImage drawn = dialog->Preview().Image().copy();
    // Left of the narrower image, where the old one was grey, the screen shows white,
    // drawn before any paint.
    const PreviewGeometry g = Geometry();
    const int x = static_cast<int>(g.x0) - 5 + PreviewImage::kMargin;
    const int y = static_cast<int>(g.cy) + PreviewImage::kMargin;
    EXPECT_EQ(before.pixel(x, y), kGrey);
    EXPECT_EQ(drawn.pixel(x, y), kWhite);
    EXPECT_EQ(Shown(), drawn);
}

} // namespace
