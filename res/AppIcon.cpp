#include "AppIcon.h"

#include <QRgb>
#include <cstddef>
#include <optional>
#include <string_view>

namespace {

struct PaletteEntry {
    char key;
    QRgb colour;
};

// The classic 16 colours. The pictures name them by letter: lower case the half-bright ones,
// upper case the bright ones, k black, s silver, d (dark) grey and W white.
constexpr std::array<PaletteEntry, 16> kPalette{{
    {'k', qRgb(0, 0, 0)},
    {'r', qRgb(128, 0, 0)},
    {'g', qRgb(0, 128, 0)},
    {'y', qRgb(128, 128, 0)},
    {'b', qRgb(0, 0, 128)},
    {'m', qRgb(128, 0, 128)},
    {'c', qRgb(0, 128, 128)},
    {'s', qRgb(192, 192, 192)},
    {'d', qRgb(128, 128, 128)},
    {'R', qRgb(255, 0, 0)},
    {'G', qRgb(0, 255, 0)},
    {'Y', qRgb(255, 255, 0)},
    {'B', qRgb(0, 0, 255)},
    {'M', qRgb(255, 0, 255)},
    {'C', qRgb(0, 255, 255)},
    {'W', qRgb(255, 255, 255)},
}};

constexpr char kTransparent = '.';

constexpr std::optional<QRgb> ColourOf(char key) {
    for (const PaletteEntry& entry : kPalette) {
        if (entry.key == key) {
            return entry.colour;
        }
    }
    return std::nullopt;
}

// The projector with its carousel magazine stands on a table at the left, its lens throws the
// light to the right onto a screen on a tripod, which shows a landscape slide.
// clang-format off
constexpr std::array<std::string_view, 32> kPicture32{
    "................................",
    "................................",
    "..................kkkkkkkkkkkkkk",
    "..................kWWWWWWWWWWWWk",
    ".................YkWCCCCCCCCCCWk",
    "..kkkkkk........YYkWCCCCCCYYCCWk",
    ".kssssssk......YYYkWCCCCCCYYCCWk",
    "kdddkkdddk.....YYYkWCCCCCCCCCCWk",
    ".kddddddk.....YYYYkWCCCGGCCCCCWk",
    "kkkkkkkkkk...YYYYYkWCGGGGGCCGGWk",
    "kWWWWWWWWk..YYYYYYkWGGGGGGGGGGWk",
    "ksssssssskkkYYYYYYkWGGGGGGGGGGWk",
    "ksdsdsssskdCWWWYYYkWGGGGGGGGGGWk",
    "ksdsdsssskdCWWWWYYkWggggggggggWk",
    "ksdsdsssskdCWWWYYYkWWWWWWWWWWWWk",
    "ksssssssskkk......kkkkkkkkkkkkkk",
    "kddddddddk..............k.......",
    "kkkkkkkkkk..............k.......",
    "kkkkkkkkkkk.............k.......",
    "krrrrrrrrrk.............k.......",
    "kkkkkkkkkkk.............k.......",
    ".k.......k..............k.......",
    ".k.......k..............k.......",
    ".k.......k..............k.......",
    ".k.......k..............k.......",
    ".k.......k.............kkk......",
    ".k.......k............k.k.k.....",
    ".k.......k...........k..k..k....",
    ".k.......k..........k...k...k...",
    "................................",
    "................................",
    "................................",
};
// clang-format on

// The same scene, simplified so that every part still reads at this size.
// clang-format off
constexpr std::array<std::string_view, 16> kPicture16{
    "................",
    ".kkkk...........",
    "kdsddk....kkkkkk",
    ".kkkk....YkCCYCk",
    "kkkkkk..YYkCCCCk",
    "kWWWWWkYYYkCGCCk",
    "ksdsdsCWYYkGGGGk",
    "ksdsdskYYYkggggk",
    "kdddddk...kkkkkk",
    "kkkkkkk......k..",
    "krrrrrk......k..",
    "kkkkkkk......k..",
    ".k...k.......k..",
    ".k...k......kkk.",
    ".k...k.....k.k.k",
    "................",
};
// clang-format on

template <std::size_t N>
constexpr bool IsSquareInPalette(const std::array<std::string_view, N>& rows) {
    for (std::string_view row : rows) {
        if (row.size() != N) {
            return false;
        }
        for (char key : row) {
            if (key != kTransparent && !ColourOf(key)) {
                return false;
            }
        }
    }
    return true;
}
static_assert(IsSquareInPalette(kPicture32));
static_assert(IsSquareInPalette(kPicture16));

// Each letter's colour, transparent for every key outside the palette.
constexpr std::array<QRgb, 256> ColourTable() {
    std::array<QRgb, 256> colours{};
    for (const PaletteEntry& entry : kPalette) {
        colours[static_cast<unsigned char>(entry.key)] = entry.colour;
    }
    return colours;
}

template <std::size_t N> QImage Render(const std::array<std::string_view, N>& rows, int size) {
    static constexpr std::array<QRgb, 256> kColours = ColourTable();
    QImage image(size, size, QImage::Format_ARGB32);
    if (image.isNull()) {
        return image;
    }
    for (int y = 0; y < size; ++y) {
        std::string_view row =
            rows[static_cast<std::size_t>(y) * N / static_cast<std::size_t>(size)];
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const char key = row[static_cast<std::size_t>(x) * N / static_cast<std::size_t>(size)];
            line[x] = kColours[static_cast<unsigned char>(key)];
        }
    }
    return image;
}

} // namespace

QImage LoadAppIconImage(int size) {
    if (size < 1) {
        return {};
    }
    return size < 32 ? Render(kPicture16, size) : Render(kPicture32, size);
}

QPixmap LoadAppIconPixmap(int size) {
    return QPixmap::fromImage(LoadAppIconImage(size));
}

QIcon LoadAppIcon() {
    QIcon icon;
    for (int size : kAppIconSizes) {
        icon.addPixmap(LoadAppIconPixmap(size));
    }
    return icon;
}
