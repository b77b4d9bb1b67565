#pragma once

#include <QImage>
#include <QSize>

#include <optional>

class QIODevice;

// A still WebP picture decoded straight at size by libwebp's own scaling decoder, so its
// full-size pixels are never held, with its colour profile. Nothing for an animation, a
// picture with transparency or a file that cannot be decoded, which is then left to Qt's
// reader. The device is where it was when nothing is returned.
std::optional<QImage> ReadWebpReduced(QIODevice& device, QSize size);
