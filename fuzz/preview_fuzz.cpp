// Any pane size, clip and state values, including zeros, NaN and infinities: the geometry
// and the drawing must stay defined and inside the frame.
#include "BitmapLayout.h"
#include "PreviewImage.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>

namespace {

// Copies through memcpy, so unaligned input is read without misaligned access; the caller must
// have checked that enough bytes remain.
template <class T> T Take(const std::uint8_t*& data) {
    T value;
    std::memcpy(&value, data, sizeof value);
    data += sizeof value;
    return value;
}

// A one-pixel 24-bit picture.
PictureBuffer OnePixel() {
    static const std::uint8_t file[58] = {
        'B', 'M', 58, 0, 0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40,   0,    0,    0, 1, 0,
        0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 4,    0,    0,    0, 0, 0,
        0,   0,   0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 0x33, 0x66, 0xcc, 0};
    // Copied into a block of its own, as a loaded picture holds, with pictureLoaded set from the
    // parse.
    PictureBuffer picture;
    picture.pictureData.reset(new std::uint8_t[sizeof file]);
    std::memcpy(picture.pictureData.get(), file, sizeof file);
    picture.pictureCapacity = picture.pictureSize = sizeof file;
    picture.pictureLoaded = ParseBitmapHeader(picture);
    return picture;
}

} // namespace

// The prompt's text needs fonts, so an application object on the offscreen platform.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every Take below reads without a bounds check, so inputs too short for all the fields are
    // skipped.
    constexpr std::size_t kNeeded = 2 * 2 + 4 * 2 + 5 * 8 + 2;
    if (size < kNeeded)
        return 0;
    // Built once and reused across inputs; the cache and preview therefore carry their state from
    // one input to the next.
    static const PictureBuffer picture = OnePixel();
    static const PictureBuffer none;
    static PreviewCache cache;
    static PreviewImage preview(qRgb(0, 0, 0), cache);

    // Keeps each pane side from 0 to 699, so empty panes are reached too.
    const auto width = Take<std::uint16_t>(data) % 700;
    const auto height = Take<std::uint16_t>(data) % 700;
    const QRect clip(Take<std::int16_t>(data), Take<std::int16_t>(data), Take<std::int16_t>(data),
                     Take<std::int16_t>(data));
    PreviewInputs in;
    // Raw doubles, so NaN, infinities and negative values all reach the preview.
    in.screenWidth = Take<double>(data);
    in.screenHeight = Take<double>(data);
    in.slideWidth = Take<double>(data);
    in.slideHeight = Take<double>(data);
    in.imageWidth = Take<double>(data);
    const std::uint8_t flags = Take<std::uint8_t>(data);

    // Flag bit 0 picks the one-pixel picture over an empty one, bit 1 applies the clip, and bit 2
    // sets the last argument.
    preview.DrawPreview(QSize(width, height), in, (flags & 1) ? picture : none,
                        (flags & 2) ? std::optional<QRect>(clip) : std::nullopt, flags & 4);
    return 0;
}
