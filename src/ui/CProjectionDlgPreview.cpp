#include "CProjectionDlg.h"

#include "LoadPictureFile.h"
#include "PictureFileDialog.h"
#include "PictureSizeToShow.h"
#include "SetupSheet.h"
#include "StaticControls.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

QRectF CProjectionDlg::PreviewFrame() const {
    return {QPointF(previewPane->pos()) + preview_.Origin(),
            preview_.Image().deviceIndependentSize()};
}

bool CProjectionDlg::DrawPreviewImage(bool force) {
    // One preview pixel per device pixel; the pane keeps a centre pixel at any ratio.
    const double ratio = previewPane->devicePixelRatioF();
    const QSize pane = PreviewPaneAt(previewPane->size(), ratio);
    // At a new ratio the frame starts blank and is drawn whole.
    return preview_.DrawPreview(pane, PreviewInputs::Of(state_), picture_, std::nullopt,
                                force || ratio != preview_.Ratio(), ratio);
}

void CProjectionDlg::RedrawPreview(bool force) {
    if (previewPane && DrawPreviewImage(force))
        update(PreviewFrame().toAlignedRect());
}

bool CProjectionDlg::event(QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (QWindow* window = windowHandle())
            connect(window, &QWindow::screenChanged, this, &CProjectionDlg::OnScreenChanged,
                    Qt::UniqueConnection);
        OnScreenChanged();
    }
    return CDialog::event(event);
}

void CProjectionDlg::OnScreenChanged() {
    // Shown, or moved to another screen: at another pixel density the preview is drawn again.
    if (previewPane && previewPane->devicePixelRatioF() != preview_.Ratio())
        RedrawPreview(true);
}

void CProjectionDlg::OnPaint(QPainter& painter, const QRect& exposed) {
    // The dialog beneath the pane shows the whole frame, so the part around the pane (the
    // screen's outline where it runs just outside) is seen too; the pane shows the rest.
    if (previewPane && PreviewFrame().intersects(exposed))
        painter.drawImage(PreviewFrame().topLeft(), preview_.Image());
}

void CProjectionDlg::ShowPreview(QPainter& painter) {
    painter.drawImage(preview_.Origin(), preview_.Image());
}

QSize CProjectionDlg::PictureSize() const {
    std::vector<double> ratios;
    for (const QScreen* screen : QGuiApplication::screens())
        ratios.push_back(screen->devicePixelRatio());
    ratios.push_back(previewPane ? previewPane->devicePixelRatioF() : 1.0);
    const QSize pane = previewPane ? previewPane->size() : QSize();
    return PictureSizeToShow(pane, ratios, SetupSheetPreviewFrame());
}

bool CProjectionDlg::LoadPicture(const std::string& path) {
    return LoadPictureFile(picture_, lastImagePath_, path, PictureSize());
}

void CProjectionDlg::OnLButtonDown(unsigned, QPoint point) {
    // Outside the pane a press on the dialog means nothing.
    if (!previewPane || !previewPane->geometry().contains(point))
        return;
    const std::optional<std::string> chosen =
        ChoosePictureFile(this, PictureDialogStartOf(lastImagePath_));
    if (!chosen)
        return;
    LoadPicture(*chosen);
    RedrawPreview(true);
}

void CProjectionDlg::OnDropFiles(const QStringList& paths) {
    // One picture at a time: the first file dropped.
    if (paths.isEmpty())
        return;
    LoadPicture(paths.front().toStdString());
    RedrawPreview(true);
}
