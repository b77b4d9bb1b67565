#pragma once

#include <QImage>
#include <QSize>

#include <optional>

class QIODevice;

// A TIFF picture read one scanline at a time and averaged down to size (in the stored
// orientation, each direction at most the stored one), so its full-size pixels are never
// held: the box of stored pixels under each pixel of the result, in the file's colour space.
// Strips of 8 or 16 bits per sample, grey (either way round) or RGB, JPEG-compressed YCbCr
// included; nothing for anything else (tiles, palettes, CMYK, separate planes, alpha) or a
// file that cannot be read, which is then left to Qt's reader. The device is where it was
// when nothing is returned.
std::optional<QImage> ReadTiffReduced(QIODevice& device, QSize size);

// Whether a TIFF's pixels have a sane number of samples (1 to 5: grey, RGB, CMYK, with an
// alpha): a file that claims thousands makes libtiff allocate gigabytes to decode a few
// hundred pixels, and is no picture. The device is where it was.
bool TiffSamplesSane(QIODevice& device);
