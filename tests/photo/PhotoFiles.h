#pragma once

#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>

#include <QIODevice>
#include <QSize>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

// Pictures written by Qt's own writers, for the tests of other formats.

// A picture of w x h pixels in blocks of block x block pixels, each block its own colour,
// no two alike.
QImage BlockPicture(int w, int h, int block);

// The picture in format ("png", "jpeg", "tiff", "webp", "gif", "bmp") at quality (-1: the
// writer's own), with an orientation the reader is to apply.
QByteArray
Encode(const QImage& image, const char* format, int quality = -1,
       QImageIOHandler::Transformations orientation = QImageIOHandler::TransformationNone);

// The picture as a GIF (Qt reads GIF but does not write it): a global colour table of its
// colours (at most 256) and the pixel indices as 9-bit codes that never grow the table.
QByteArray EncodeGif(const QImage& image);

// A PNG with its header's width and height replaced (and the header's checksum made right).
QByteArray WithPngSize(const QByteArray& png, std::uint32_t width, std::uint32_t height);

// A JPEG with an EXIF orientation (1 to 8) in an APP1 segment right after its start marker.
QByteArray WithExifOrientation(const QByteArray& jpeg, int orientation);

// The pixels of image as a 24-bit BMP file image.
std::vector<std::uint8_t> AsBmp(const QImage& image);

void WriteBytes(const std::filesystem::path& path, const QByteArray& bytes);

// A reader that decodes a picture straight at a reduced size, or declines.
using ReducedReader = std::function<std::optional<QImage>(QIODevice&, QSize)>;

// Whether read declines file at size and leaves the device where it was given (part way in).
bool DeclinesWithDeviceKept(const ReducedReader& read, QByteArray file, QSize size);
