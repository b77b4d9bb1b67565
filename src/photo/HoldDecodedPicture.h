#pragma once

#include "PictureBuffer.h"

#include <QImage>

// Puts a decoded picture into the picture's block as the file image of an uncompressed,
// top-down 32-bit bitmap, which the preview samples as it samples a BMP file. The block grows
// when it is too small, as for a file. True when the picture is held, with pictureLoaded set;
// false when there is no memory for it, with pictureLoaded clear.
bool HoldDecodedPicture(PictureBuffer& picture, const QImage& image);
