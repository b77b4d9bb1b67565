#include "CProjectionDlg.h"

#include "LoadPicture.h"
#include "PictureFileDialog.h"
#include "StaticControls.h"

#include <QPainter>

QRect CProjectionDlg::PreviewFrame() const {
    constexpr int margin = PreviewImage::kMargin;
    return {previewPane->pos() + PreviewImage::Origin(),
            previewPane->size() + QSize(2 * margin, 2 * margin)};
}

bool CProjectionDlg::DrawPreviewImage(bool force) {
    return preview_.DrawPreview(previewPane->size(), PreviewInputs::Of(state_), picture_,
                                std::nullopt, force);
}

void CProjectionDlg::RedrawPreview(bool force) {
    if (previewPane && DrawPreviewImage(force))
        update(PreviewFrame());
}

void CProjectionDlg::OnPaint(QPainter& painter, const QRect& exposed) {
    // The dialog beneath the pane shows the whole frame, so the part around the pane (the
    // screen's outline where it runs just outside) is seen too; the pane shows the rest.
    if (previewPane && exposed.intersects(PreviewFrame()))
        painter.drawImage(PreviewFrame().topLeft(), preview_.Image());
}

void CProjectionDlg::ShowPreview(QPainter& painter) {
    painter.drawImage(PreviewImage::Origin(), preview_.Image());
}

void CProjectionDlg::OnLButtonDown(unsigned, QPoint point) {
    // Outside the pane a press on the dialog means nothing.
    if (!previewPane || !previewPane->geometry().contains(point))
        return;
    const std::optional<std::string> chosen =
        ChoosePictureFile(this, PictureDialogStartOf(lastImagePath_));
    if (!chosen)
        return;
    LoadPicture(picture_, lastImagePath_, *chosen);
    RedrawPreview(true);
}

void CProjectionDlg::OnDropFiles(const QStringList& paths) {
    // One picture at a time: the first file dropped.
    if (paths.isEmpty())
        return;
    LoadPicture(picture_, lastImagePath_, paths.front().toStdString());
    RedrawPreview(true);
}
