#include "DecodePhoto.h"

#include "TiffReduced.h"
#include "WebpReduced.h"

#include <QColorSpace>
#include <QImageReader>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>

namespace {

// The formats a picture may have; Qt reads more, which are not pictures here.
bool IsPictureFormat(const QByteArray& format) {
    static const std::array<QByteArray, 6> formats{"jpeg", "png", "tiff", "webp", "gif", "bmp"};
    return std::find(formats.begin(), formats.end(), format.toLower()) != formats.end();
}

// MiB that a decoded picture of kMaxPhotoPixels opaque 32-bit pixels needs: no reader
// allocates more.
constexpr int kAllocationLimitMiB =
    static_cast<int>((kMaxPhotoPixels * 4 + (1 << 20) - 1) / (1 << 20));

QImage Opaque(QImage image) {
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage over(image.size(), QImage::Format_RGB32);
    if (over.isNull())
        return over;
    over.fill(Qt::white);
    QPainter painter(&over);
    painter.drawImage(0, 0, image);
    return over;
}

// The picture as it is meant to be seen: its orientation applied as Qt's readers apply it
// (mirrored and flipped first, then turned a quarter clockwise).
QImage Upright(QImage image, QImageIOHandler::Transformations orientation) {
    if (orientation == QImageIOHandler::TransformationRotate270)
        return image.transformed(QTransform().rotate(270));
    image = image.mirrored(orientation & QImageIOHandler::TransformationMirror,
                           orientation & QImageIOHandler::TransformationFlip);
    if (orientation & QImageIOHandler::TransformationRotate90)
        image = image.transformed(QTransform().rotate(90));
    return image;
}

} // namespace

QSize PhotoDecodeSize(QSize stored, bool swapsAxes, QSize showable) {
    const QSize shown = swapsAxes ? stored.transposed() : stored;
    const QSize wanted(std::clamp(showable.width(), 1, std::max(shown.width(), 1)),
                       std::clamp(showable.height(), 1, std::max(shown.height(), 1)));
    return swapsAxes ? wanted.transposed() : wanted;
}

std::optional<QImage> DecodePhoto(QIODevice& device, QSize showable) {
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(kAllocationLimitMiB);
    if (!IsPictureFormat(reader.format()))
        return std::nullopt;
    if (reader.format() == "tiff" && !TiffSamplesSane(device))
        return std::nullopt;
    const QSize stored = reader.size();
    if (stored.isEmpty() || std::int64_t{stored.width()} * stored.height() > kMaxPhotoPixels)
        return std::nullopt;
    const bool swaps = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize size = PhotoDecodeSize(stored, swaps, showable);

    QImage image;
    std::optional<QImage> reduced;
    if (size != stored && reader.format() == "tiff")
        reduced = ReadTiffReduced(device, size);
    else if (size != stored && reader.format() == "webp")
        reduced = ReadWebpReduced(device, size);
    if (reduced) {
        image = Upright(std::move(*reduced), reader.transformation());
    } else {
        if (size != stored)
            reader.setScaledSize(size);
        if (!reader.read(&image) || image.isNull())
            return std::nullopt;
    }
    // A reader may give more than the size it announced (a GIF's canvas around a smaller first
    // frame): what shows is the limit whatever the header said.
    if (image.width() > showable.width() || image.height() > showable.height())
        image = image.scaled(std::min(image.width(), showable.width()),
                             std::min(image.height(), showable.height()), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    if (const QColorSpace space = image.colorSpace();
        space.isValid() && space != QColorSpace(QColorSpace::SRgb))
        image.convertToColorSpace(QColorSpace::SRgb);
    image = Opaque(std::move(image));
    if (image.isNull())
        return std::nullopt;
    return image;
}
