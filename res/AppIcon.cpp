#include "AppIcon.h"

#include <span>
#include <string>
#include <vector>

namespace {

// The classic 16 colours, as XPM colour lines: lower case letters the half-bright ones, upper
// case the bright ones, k black, s silver, d (dark) grey, W white; '.' is transparent.
// clang-format off
constexpr const char* kPalette[] = {
    ". c None",
    "k c #000000",
    "r c #800000",
    "g c #008000",
    "y c #808000",
    "b c #000080",
    "m c #800080",
    "c c #008080",
    "s c #C0C0C0",
    "d c #808080",
    "R c #FF0000",
    "G c #00FF00",
    "Y c #FFFF00",
    "B c #0000FF",
    "M c #FF00FF",
    "C c #00FFFF",
    "W c #FFFFFF",
};
// clang-format on

// The projector with its carousel magazine stands on a table at the left, its lens throws the
// light to the right onto a screen on a tripod, which shows a landscape slide.
// clang-format off
constexpr const char* kPicture32[] = {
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
constexpr const char* kPicture16[] = {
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

// The picture as XPM data, read by QImage and scaled by nearest pixel, so every pixel keeps a
// palette colour.
QImage Render(std::span<const char* const> rows, int size) {
    const std::string header = std::to_string(rows.size()) + ' ' + std::to_string(rows.size()) +
                               ' ' + std::to_string(std::size(kPalette)) + " 1";
    std::vector<const char*> xpm{header.c_str()};
    xpm.insert(xpm.end(), std::begin(kPalette), std::end(kPalette));
    xpm.insert(xpm.end(), rows.begin(), rows.end());
    return QImage(xpm.data())
        .convertToFormat(QImage::Format_ARGB32)
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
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
