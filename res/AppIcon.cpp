#include "AppIcon.h"

namespace {

// The pictures in XPM, in the classic 16 colours: lower case letters the half-bright ones,
// upper case the bright ones, k black, s silver, d (dark) grey, W white; '.' is transparent.

// The projector with its carousel magazine stands on a table at the left, its lens throws the
// light to the right onto a screen on a tripod, which shows a landscape slide.
// clang-format off
const char* const kPicture32[] = {
    "32 32 17 1",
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
const char* const kPicture16[] = {
    "16 16 17 1",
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

QImage Render(const char* const* picture, int size) {
    // Nearest pixel, so every pixel keeps a palette colour.
    return QImage(picture)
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
