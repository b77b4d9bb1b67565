/*
 * Reads TIFF strips through libtiff from a QIODevice and box-averages them down to a requested
 * size, one scanline at a time. The callbacks route libtiff's reads and seeks to the device.
 * LayoutOf accepts only a few sample layouts, and Reduce sums each stored row into per-column
 * totals, then writes one result row whenever the stored rows of that result row are used up. Both
 * entry points seek to 0 before opening. TiffSamplesSane always restores the old position, while
 * ReadTiffReduced restores it only on failure.
 */
#include "TiffReduced.h"

#include <QColorSpace>
#include <QIODevice>

#include <tiffio.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Returns the device's byte count, or -1 on error, which libtiff treats as a failed read.
tmsize_t Read(thandle_t handle, void* data, tmsize_t size) {
    return static_cast<QIODevice*>(handle)->read(static_cast<char*>(data), size);
}

// The handle is opened for reading only, so any write is refused by reporting 0 bytes.
tmsize_t Write(thandle_t, void*, tmsize_t) {
    return 0;
}

// Any other whence is SEEK_SET, so the offset is taken as is. A failed seek reports -1 as the new
// position.
toff_t Seek(thandle_t handle, toff_t offset, int whence) {
    auto* device = static_cast<QIODevice*>(handle);
    qint64 to = static_cast<qint64>(offset);
    if (whence == SEEK_CUR)
        to += device->pos();
    else if (whence == SEEK_END)
        to += device->size();
    return device->seek(to) ? static_cast<toff_t>(device->pos()) : static_cast<toff_t>(-1);
}

// The device belongs to the caller, so closing the TIFF leaves it open.
int Close(thandle_t) {
    return 0;
}

toff_t Size(thandle_t handle) {
    return static_cast<toff_t>(static_cast<QIODevice*>(handle)->size());
}

struct TiffCloser {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

// How a scanline's samples give a colour; nothing for a layout not read here.
struct Layout {
    int samples = 0; // per pixel: 1 (grey) or 3 (RGB)
    int bits = 0;    // per sample: 8 or 16
    bool whiteIsZero = false;
};

// Refuses tiles, separate planes and depths other than 8 or 16 bits. Photometric has no default
// here, so a file without it is refused.
std::optional<Layout> LayoutOf(TIFF* tiff) {
    std::uint16_t bits = 0, samples = 0, photometric = 0, planar = 0, compression = 0;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric) || TIFFIsTiled(tiff) ||
        planar != PLANARCONFIG_CONTIG || (bits != 8 && bits != 16))
        return std::nullopt;
    if (photometric == PHOTOMETRIC_YCBCR && compression == COMPRESSION_JPEG && bits == 8) {
        // The JPEG codec hands out RGB scanlines itself.
        TIFFSetField(tiff, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
        photometric = PHOTOMETRIC_RGB;
    }
    if (photometric == PHOTOMETRIC_RGB && samples == 3)
        return Layout{3, bits, false};
    if ((photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE) &&
        samples == 1)
        return Layout{1, bits, photometric == PHOTOMETRIC_MINISWHITE};
    return std::nullopt;
}

// Sample i of a scanline as 0..255.
unsigned SampleAt(const std::uint8_t* line, std::size_t i, int bits) {
    if (bits == 8)
        return line[i];
    // A 16-bit sample keeps its high byte: 0xABCD gives 0xAB, which is 171.
    std::uint16_t v = 0;
    std::memcpy(&v, line + 2 * i, 2); // the library hands out samples in the machine's order
    return v >> 8;
}

std::optional<QImage> Reduce(TIFF* tiff, QSize size) {
    std::uint32_t width = 0, height = 0;
    // Each target dimension must be 1 to the stored one. This guarantees every result pixel covers
    // at least one stored pixel.
    if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) ||
        !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height) || width == 0 || height == 0 ||
        size.width() < 1 || size.height() < 1 || std::uint32_t(size.width()) > width ||
        std::uint32_t(size.height()) > height)
        return std::nullopt;
    const std::optional<Layout> layout = LayoutOf(tiff);
    if (!layout)
        return std::nullopt;
    // A scanline is all that is held of the stored picture; a longer one than this (a picture
    // over 11 million pixels wide) is left to Qt's reader and its allocation limit.
    constexpr tmsize_t kMaxLineBytes = tmsize_t{64} << 20;
    const tmsize_t lineSize = TIFFScanlineSize(tiff);
    // A short scanline would let the column loop read past the buffer. An overlong one is left to
    // Qt.
    if (lineSize < tmsize_t(width) * layout->samples * (layout->bits / 8) ||
        lineSize > kMaxLineBytes)
        return std::nullopt;

    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    const int w = size.width();
    // Stored column x falls in result column x * w / width: result column c takes the stored
    // columns from begin[c] up to begin[c + 1]. Rows likewise.
    std::vector<std::uint32_t> begin(static_cast<std::size_t>(w) + 1);
    // This is a rounded-up c * width / w. For width 10 and w 4 it gives 0, 3, 5, 8, 10, so stored
    // column 2 (2 * 4 / 10 = 0) falls in column 0 and column 3 falls in column 1.
    for (int c = 0; c <= w; ++c)
        begin[std::size_t(c)] =
            static_cast<std::uint32_t>((std::uint64_t{std::uint32_t(c)} * width + w - 1) / w);
    std::vector<std::uint64_t> sums(static_cast<std::size_t>(w) * 3, 0);
    std::vector<std::uint8_t> line(static_cast<std::size_t>(lineSize));
    std::uint32_t rowsInSum = 0;
    const std::size_t step = static_cast<std::size_t>(layout->samples);
    // For grey, green and blue both index sample 0, so all three sums get the same value and the
    // result is grey. For RGB the indices are 1 and 2.
    const std::size_t green = layout->samples == 3 ? 1 : 0, blue = 2 * green;
    for (std::uint32_t y = 0; y < height; ++y) {
        if (TIFFReadScanline(tiff, line.data(), y, 0) < 0)
            return std::nullopt;
        for (int c = 0; c < w; ++c) {
            std::uint64_t* sum = &sums[std::size_t(c) * 3];
            for (std::uint32_t x = begin[std::size_t(c)]; x < begin[std::size_t(c) + 1]; ++x) {
                const std::size_t first = std::size_t{x} * step;
                sum[0] += SampleAt(line.data(), first, layout->bits);
                sum[1] += SampleAt(line.data(), first + green, layout->bits);
                sum[2] += SampleAt(line.data(), first + blue, layout->bits);
            }
        }
        ++rowsInSum;
        // The result row is the rounded-down y * size.height() / height. A stored row is the last
        // of its result row when the next stored row maps elsewhere or there is none.
        const int row = static_cast<int>(std::uint64_t{y} * size.height() / height);
        const bool last = y + 1 == height ||
                          static_cast<int>(std::uint64_t{y + 1} * size.height() / height) != row;
        if (!last)
            continue;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int x = 0; x < w; ++x) {
            // Box width times rows summed; never 0, since every box has at least one column.
            const std::uint64_t n =
                std::uint64_t{begin[std::size_t(x) + 1] - begin[std::size_t(x)]} * rowsInSum;
            const std::uint64_t* sum = &sums[std::size_t(x) * 3];
            const auto mean = [&](int c) {
                // Adding n / 2 before dividing rounds to the nearest value. For white-is-zero grey
                // the mean is then inverted.
                const int v = int((sum[c] + n / 2) / n);
                return layout->whiteIsZero ? 255 - v : v;
            };
            out[x] = qRgb(mean(0), mean(1), mean(2));
        }
        std::fill(sums.begin(), sums.end(), 0);
        rowsInSum = 0;
    }

    std::uint32_t profileSize = 0;
    void* profile = nullptr;
    // The profile pointer is owned by libtiff, so its bytes are copied into the colour space
    // before the TIFF closes.
    if (TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &profileSize, &profile) && profile)
        image.setColorSpace(QColorSpace::fromIccProfile(
            QByteArray(static_cast<const char*>(profile), qsizetype(profileSize))));
    return image;
}

} // namespace

namespace {

std::unique_ptr<TIFF, TiffCloser> OpenTiff(QIODevice& device) {
    return std::unique_ptr<TIFF, TiffCloser>(
        TIFFClientOpen("picture", "rm", &device, Read, Write, Seek, Close, Size, nullptr, nullptr));
}

} // namespace

// Reads only the directory header, so no pixels are decoded for this check.
bool TiffSamplesSane(QIODevice& device) {
    const qint64 start = device.pos();
    bool sane = false;
    if (device.seek(0)) {
        if (const auto tiff = OpenTiff(device)) {
            std::uint16_t samples = 0;
            TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
            sane = samples >= 1 && samples <= 5;
        }
    }
    device.seek(start);
    return sane;
}

std::optional<QImage> ReadTiffReduced(QIODevice& device, QSize size) {
    const qint64 start = device.pos();
    if (!device.seek(0))
        return std::nullopt;
    std::optional<QImage> image;
    if (const auto tiff = OpenTiff(device))
        image = Reduce(tiff.get(), size);
    // On success the device is left wherever libtiff stopped reading.
    if (!image)
        device.seek(start);
    return image;
}
