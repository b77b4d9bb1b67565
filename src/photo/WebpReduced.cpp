/*
 * Decodes a still, opaque WebP straight to the requested size with libwebp's scaling decoder,
 * writing into a QImage's own pixels. The colour profile is then taken from the container's ICCP
 * chunk through the demuxer. The whole file is read into memory first, and the device position is
 * restored only on failure.
 */
#include "WebpReduced.h"

#include <QColorSpace>
#include <QIODevice>

#include <webp/decode.h>
#include <webp/demux.h>

#include <memory>

namespace {

struct DemuxDeleter {
    void operator()(WebPDemuxer* demux) const { WebPDemuxDelete(demux); }
};

// The picture's ICC profile, if its container holds one.
QColorSpace ProfileOf(const QByteArray& file) {
    const WebPData data{reinterpret_cast<const std::uint8_t*>(file.constData()),
                        static_cast<std::size_t>(file.size())};
    const std::unique_ptr<WebPDemuxer, DemuxDeleter> demux(WebPDemux(&data));
    // Without the ICC flag or a demuxer, the default colour space is returned.
    if (!demux || !(WebPDemuxGetI(demux.get(), WEBP_FF_FORMAT_FLAGS) & ICCP_FLAG))
        return {};
    WebPChunkIterator chunk;
    if (!WebPDemuxGetChunk(demux.get(), "ICCP", 1, &chunk))
        return {};
    const QColorSpace space = QColorSpace::fromIccProfile(
        QByteArray(reinterpret_cast<const char*>(chunk.chunk.bytes), qsizetype(chunk.chunk.size)));
    WebPDemuxReleaseChunkIterator(&chunk);
    return space;
}

std::optional<QImage> Decode(const QByteArray& file, QSize size) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.constData());
    const auto length = static_cast<std::size_t>(file.size());
    WebPDecoderConfig config;
    // The target may not exceed the stored size, matching the TIFF reader.
    if (!WebPInitDecoderConfig(&config) ||
        WebPGetFeatures(bytes, length, &config.input) != VP8_STATUS_OK ||
        config.input.has_animation || config.input.has_alpha || size.width() < 1 ||
        size.height() < 1 || size.width() > config.input.width ||
        size.height() > config.input.height)
        return std::nullopt;

    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    config.options.use_scaling = 1;
    config.options.scaled_width = size.width();
    config.options.scaled_height = size.height();
    // Decoded straight into the image: blue, green, red and an opaque byte, as a 32-bit pixel
    // lies in memory on a little-endian machine.
    config.output.colorspace = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? MODE_BGRA : MODE_ARGB;
    // The decoder writes into the image's buffer, using its stride and byte count, so no second
    // copy is made.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = image.bits();
    config.output.u.RGBA.stride = static_cast<int>(image.bytesPerLine());
    config.output.u.RGBA.size = static_cast<std::size_t>(image.sizeInBytes());
    const VP8StatusCode status = WebPDecode(bytes, length, &config);
    // Called on the error path too. With external memory the image keeps its pixel buffer.
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK)
        return std::nullopt;
    image.setColorSpace(ProfileOf(file));
    return image;
}

} // namespace

std::optional<QImage> ReadWebpReduced(QIODevice& device, QSize size) {
    const qint64 start = device.pos();
    std::optional<QImage> image;
    // The whole file is read from its start, since the decoder needs every byte at once.
    if (device.seek(0))
        image = Decode(device.readAll(), size);
    if (!image)
        device.seek(start);
    return image;
}
