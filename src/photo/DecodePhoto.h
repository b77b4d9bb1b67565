#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <optional>

class QIODevice;

// Files above this many bytes, or pictures of more pixels, are not read.
inline constexpr std::int64_t kMaxPhotoFileBytes = std::int64_t{512} * 1024 * 1024;
inline constexpr std::int64_t kMaxPhotoPixels = 1'000'000'000;

// The size a picture stored at stored pixels is decoded at: each direction as shown (after
// its orientation, which swaps the two when swapsAxes) at most showable, in the stored
// orientation. The preview stretches a picture into the image rectangle in each direction on
// its own, so no more pixels than showable can ever be seen in either.
QSize PhotoDecodeSize(QSize stored, bool swapsAxes, QSize showable);

// The picture that device holds, found from its content (JPEG, PNG, TIFF, WebP, the first
// frame of a GIF, BMP), decoded at PhotoDecodeSize, turned upright by its orientation, in
// sRGB colours, transparent parts over white, as opaque 32-bit pixels. Nothing for anything
// else, a picture above kMaxPhotoPixels or one that cannot be decoded.
std::optional<QImage> DecodePhoto(QIODevice& device, QSize showable);
