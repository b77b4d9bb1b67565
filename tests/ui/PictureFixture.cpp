/*
 * Implements the picture test fixture. The constructor replaces the picture file chooser with one
 * that records each dialog's owner and start and answers with answer. The destructor puts the
 * earlier chooser back. The remaining helpers write BMP files into folder, read the preview back
 * from the window's pixels, and feed it clicks and file drops.
 */
#include "PictureFixture.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <filesystem>

namespace {
std::filesystem::path FromUtf8(const std::string& path) {
    // The bytes are read as UTF-8 through u8string, so non-ASCII names are not decoded in the
    // locale's narrow encoding.
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}
} // namespace

CalculatorPictureTest::CalculatorPictureTest() {
    previousChooser_ =
        SetPictureFileChooser([this](QWidget* owner, const PictureDialogStart& start) {
            owners.push_back(owner);
            dialogs.push_back(start);
            return answer;
        });
}

CalculatorPictureTest::~CalculatorPictureTest() {
    SetPictureFileChooser(std::move(previousChooser_));
}

std::string CalculatorPictureTest::WriteBmp(const std::string& name, std::uint32_t colour) {
    return WriteBmp(name,
                    BmpFile{.width = 2, .height = 2, .pixels = {colour, colour, colour, colour}});
}

std::string CalculatorPictureTest::WriteBmp(const std::string& name, const BmpFile& bmp) {
    const std::string path = folder.Utf8(FromUtf8(name));
    std::filesystem::create_directories(FromUtf8(path).parent_path());
    WriteFileBytes(FromUtf8(path), MakeBmp(bmp));
    return path;
}

PreviewGeometry CalculatorPictureTest::Geometry() const {
    const QSize pane = dialog->GetDlgItem(IDC_PREVIEW)->size();
    // The pane rectangle starts at 0,0, so the geometry comes out in pane coordinates.
    return ComputePreviewGeometry({0, 0, pane.width(), pane.height()},
                                  PreviewInputs::Of(dialog->State()));
}

QImage CalculatorPictureTest::Shown() const {
    const QWidget* pane = dialog->GetDlgItem(IDC_PREVIEW);
    constexpr int margin = PreviewImage::kMargin;
    // The grab widens the pane by the margin on every side: with margin m, a 100x80 pane at
    // (10,20) gives a frame at (10-m,20-m) of size (100+2m)x(80+2m).
    const QRect frame(pane->pos() - QPoint(margin, margin),
                      pane->size() + QSize(2 * margin, 2 * margin));
    // Converting to RGB32 makes pixels opaque, so they compare equal to the qRgb colour constants.
    return dialog->grab(frame).toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb CalculatorPictureTest::ShownAt(std::int64_t x, std::int64_t y) const {
    // Pane coordinate 0,0 lies margin pixels inside the grabbed frame.
    return Shown().pixel(static_cast<int>(x) + PreviewImage::kMargin,
                         static_cast<int>(y) + PreviewImage::kMargin);
}

int CalculatorPictureTest::BlackInImage() const {
    const QImage shown = Shown();
    const PreviewRect image = Geometry().ImageRect();
    int black = 0;
    // Bottom and right are exclusive, so a rectangle from 0 to 3 counts three rows or columns.
    for (auto y = image.top; y < image.bottom; ++y)
        for (auto x = image.left; x < image.right; ++x)
            black += shown.pixel(static_cast<int>(x) + PreviewImage::kMargin,
                                 static_cast<int>(y) + PreviewImage::kMargin) == kBlack;
    return black;
}

void CalculatorPictureTest::ClickPane(QPoint p) {
    // The pane's position is added to turn pane coordinates into the window coordinates the click
    // needs.
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, dialog->GetDlgItem(IDC_PREVIEW)->pos() + p);
}

bool CalculatorPictureTest::Drop(const std::vector<std::string>& paths) {
    QList<QUrl> urls;
    for (const std::string& path : paths)
        urls << QUrl::fromLocalFile(QString::fromStdString(path));
    QMimeData data;
    data.setUrls(urls);
    const QPointF at = dialog->GetDlgItem(IDC_SCREEN_SIZES)->geometry().center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::NoButton, {});
    QApplication::sendEvent(dialog.get(), &enter);
    // A refused drag-enter is followed by no drop, so the window only receives a drop it agreed to
    // take.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::NoButton, {});
    QApplication::sendEvent(dialog.get(), &drop);
    return true;
}
