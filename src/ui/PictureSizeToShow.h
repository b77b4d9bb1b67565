#pragma once

#include <QSize>

#include <span>

// The preview pane's size in device pixels at ratio device pixels per logical pixel: odd in
// both directions, so the pane keeps a centre pixel at any ratio.
QSize PreviewPaneAt(QSize paneLogical, double ratio);

// The most pixels across and down that any drawing of the preview can show of a picture, in
// device pixels: what a picture is decoded at, at most.
//
// The preview stretches the picture into the image rectangle in each direction on its own and
// clips it to the frame (the pane grown by its margin on every side). An image rectangle
// larger than the frame shows only a part of the picture, and the largest one that shows
// the picture whole is the frame itself, however far the image is larger than the screen. So
// in each direction the preview shows at most the frame's device pixels: the calculator's
// pane (logical pixels) at each screen's device pixel ratio, since the window can be moved to
// any of them, and the set-up sheet's preview (sheetFrame) as printed.
QSize PictureSizeToShow(QSize paneLogical, std::span<const double> screenRatios, QSize sheetFrame);
