/*
 * Gives the pane's odd size in device pixels and the largest frame that any screen ratio, or the
 * printed sheet, can show a picture in.
 */
#include "PictureSizeToShow.h"

#include "PreviewImage.h"

#include <QSizeF>

QSize PreviewPaneAt(QSize paneLogical, double ratio) {
    const QSizeF device = QSizeF(paneLogical) * ratio;
    // Rounded, then made odd: 100.4 rounds to 100, and 100 / 2 * 2 + 1 = 101.
    return {qRound(device.width()) / 2 * 2 + 1, qRound(device.height()) / 2 * 2 + 1};
}

QSize PictureSizeToShow(QSize paneLogical, std::span<const double> screenRatios, QSize sheetFrame) {
    QSize most = sheetFrame;
    for (const double ratio : screenRatios)
        most = most.expandedTo(PreviewImage::FrameSize(PreviewPaneAt(paneLogical, ratio), ratio));
    return most;
}
