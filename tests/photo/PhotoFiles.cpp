/*
 * Builds test pictures and file images for the reduced-size readers: a block picture, its encoding
 * by Qt's writers, a hand-built GIF, a BMP image through MakeBmp, and byte-level edits to PNG and
 * JPEG headers. EncodeGif packs colour indices into a code stream with the anonymous helpers.
 * WithPngSize rewrites the IHDR fields with Put32Be and recomputes their checksum with Crc32.
 * DeclinesWithDeviceKept runs a ReducedReader over a buffer positioned part way in and reports
 * whether it declined without moving the device.
 */
#include "PhotoFiles.h"

#include "BmpWriter.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>
#include <fstream>

QImage BlockPicture(int w, int h, int block) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // n numbers the blocks row by row, and a partial block at the right edge counts as a
            // column; e.g. w 400 with block 50 gives 8 columns, so pixel (120, 60) lies in block 1
            // * 8 + 2 = 10.
            const int n = (y / block) * ((w + block - 1) / block) + x / block;
            // Colours far apart, so a lossy coder keeps each block recognisable.
            image.setPixel(x, y,
                           qRgb(40 + (n * 97) % 180, 30 + (n * 53) % 200, 20 + (n * 151) % 210));
        }
    }
    return image;
}

QByteArray Encode(const QImage& image, const char* format, int quality,
                  QImageIOHandler::Transformations orientation) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setTransformation(orientation);
    // A failed write gives an empty array rather than a partial file, so callers can test for it
    // with isEmpty.
    if (!writer.write(image))
        return {};
    return bytes;
}

QByteArray WithExifOrientation(const QByteArray& jpeg, int orientation) {
    // APP1: "Exif", a big-endian TIFF header, one IFD with the orientation tag (0x0112, SHORT).
    const char segment[] = {
        '\xff', '\xe1', 0, 34, 'E', 'x', 'i', 'f', 0, 0,
        'M',    'M',    0, 42, 0,   0,   0,   8,   0, 1,
        1,      0x12,   0, 3,  0,   0,   0,   1,   0, static_cast<char>(orientation),
        0,      0,      0, 0,  0,   0};
    static_assert(sizeof segment == 36);
    return jpeg.left(2) + QByteArray(segment, sizeof segment) + jpeg.mid(2);
}

std::vector<std::uint8_t> AsBmp(const QImage& image) {
    BmpFile bmp{.width = image.width(), .height = image.height()};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            bmp.pixels.push_back(image.pixel(x, y) & 0xffffffu);
    return MakeBmp(bmp);
}

void WriteBytes(const std::filesystem::path& path, const QByteArray& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.constData(), bytes.size());
}

namespace {

// Low byte first, as GIF stores its 16-bit fields; only the low 16 bits of v are kept.
void Append16(QByteArray& out, int v) {
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>(v >> 8 & 0xff));
}

// Bitwise CRC-32 with the reflected polynomial 0xedb88320 and an initial and final value of all
// ones, the checksum that PNG chunks carry.
std::uint32_t Crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xffffffffu;
}

void Put32Be(QByteArray& bytes, qsizetype at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(v >> (24 - 8 * i) & 0xff);
}

} // namespace

QByteArray EncodeGif(const QImage& image) {
    std::vector<QRgb> colours;
    std::vector<int> indices;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced to 0xff so colours that differ only in alpha share one table entry;
            // the table keeps the order in which colours first appear, found by a linear search.
            const QRgb c = image.pixel(x, y) | 0xff000000u;
            auto at = std::find(colours.begin(), colours.end(), c);
            if (at == colours.end())
                at = colours.insert(colours.end(), c);
            indices.push_back(static_cast<int>(at - colours.begin()));
        }
    // More than 256 colours cannot fit in 8-bit indices, and 250 indices plus clear and end make
    // 252 codes, inside the limit noted below.
    if (colours.size() > 256 || indices.size() > 250)
        return {};
    QByteArray gif("GIF89a");
    Append16(gif, image.width());
    Append16(gif, image.height());
    gif.append('\xf7'); // a global table of 256 entries
    gif.append('\0');
    gif.append('\0');
    for (int i = 0; i < 256; ++i) {
        // Unused entries are filled with black, so the table always has all 256 entries.
        const QRgb c = i < static_cast<int>(colours.size()) ? colours[i] : 0;
        gif.append(static_cast<char>(qRed(c)));
        gif.append(static_cast<char>(qGreen(c)));
        gif.append(static_cast<char>(qBlue(c)));
    }
    // Image descriptor: left and top at 0, the picture's full size, and no local table.
    gif.append(',');
    Append16(gif, 0);
    Append16(gif, 0);
    Append16(gif, image.width());
    Append16(gif, image.height());
    gif.append('\0');
    gif.append('\x08'); // codes of 8 + 1 bits
    // Clear, every index as a code, end; fewer than 254 codes keep the code size at 9 bits.
    std::vector<int> codes{256};
    codes.insert(codes.end(), indices.begin(), indices.end());
    codes.push_back(257);
    QByteArray data;
    std::uint32_t bits = 0;
    int count = 0;
    for (const int code : codes) {
        // Codes are packed least significant bit first: clear (256) gives bits 0x100 and count 9,
        // which emits 0x00 and keeps 1 bit; an index 0 after it emits 0x01 and leaves 2 bits.
        bits |= static_cast<std::uint32_t>(code) << count;
        count += 9;
        while (count >= 8) {
            data.append(static_cast<char>(bits & 0xff));
            bits >>= 8;
            count -= 8;
        }
    }
    // Any bits left over are flushed in a final partial byte.
    if (count > 0)
        data.append(static_cast<char>(bits & 0xff));
    // The data goes in sub-blocks of at most 255 bytes, each led by its length; the zero byte
    // after them ends the image data, and ';' ends the file.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(static_cast<char>(block.size()));
        gif.append(block);
    }
    gif.append('\0');
    gif.append(';');
    return gif;
}

QByteArray WithPngSize(const QByteArray& png, std::uint32_t width, std::uint32_t height) {
    // Signature (8), IHDR length (4), "IHDR" (4), width, height, ..., its CRC at 29.
    QByteArray bytes = png;
    Put32Be(bytes, 16, width);
    Put32Be(bytes, 20, height);
    // The CRC covers the chunk type and its 13 data bytes, offsets 12 to 28, and is written
    // straight after them at 29.
    Put32Be(bytes, 29, Crc32(bytes.mid(12, 17)));
    return bytes;
}

// file is taken by value, so the buffer wraps a copy of it.
bool DeclinesWithDeviceKept(const ReducedReader& read, QByteArray file, QSize size) {
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    // Starting at 5 rather than 0 catches a reader that rewinds, or that reads ahead and does not
    // restore its position.
    buffer.seek(5);
    return !read(buffer, size) && buffer.pos() == 5;
}
