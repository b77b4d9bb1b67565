#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <array>

// Icon 128, the program's icon: a slide projector on its table throwing a cone of light onto a
// projection screen. Drawn by hand at 32 x 32 and 16 x 16 pixels in the classic 16 colours.
inline constexpr int IDI_APPICON = 128;

// The edge lengths, in pixels, of the two hand-drawn pictures.
inline constexpr std::array<int, 2> kAppIconDrawnSizes{16, 32};

// The edge lengths, in pixels, the icon is offered in: by LoadAppIcon, and installed in the
// desktop's icon theme.
inline constexpr std::array<int, 6> kAppIconSizes{16, 32, 48, 64, 128, 256};

// The icon as a size x size ARGB image, transparent around the drawing. Sizes below 32 come
// from the 16-pixel picture, sizes from 32 up from the 32-pixel one, scaled by nearest pixel so
// that every pixel keeps a palette colour. A null image for a size below 1 or too large to
// hold. Needs no application object.
QImage LoadAppIconImage(int size);

// LoadAppIconImage as a pixmap; needs the GUI application object.
QPixmap LoadAppIconPixmap(int size);

// The window icon with a pixmap at every size of kAppIconSizes, so no size is ever smoothed.
QIcon LoadAppIcon();
