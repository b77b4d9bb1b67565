/*
 * Reads a picture file for the preview by one of two routes. A small BMP goes to LoadPicture as a
 * file image, and anything else goes to DecodePhoto and is held as a bitmap.
 */
#include "LoadPictureFile.h"

#include "DecodePhoto.h"
#include "HoldDecodedPicture.h"
#include "LoadPicture.h"
#include "OpenPictureFile.h"

namespace {

constexpr qint64 kMaxBitmapFileSize = 6'000'000; // bytes: read whole, as a file image

bool IsBitmapFile(QFile& file) {
    char magic[2] = {};
    return file.peek(magic, 2) == 2 && magic[0] == 'B' && magic[1] == 'M';
}

} // namespace

bool LoadPictureFile(PictureBuffer& picture, std::string& lastImagePath, const std::string& path,
                     QSize showable) {
    if (path.find_first_of("*?") != std::string::npos)
        return false;
    const std::unique_ptr<QFile> file = OpenPictureFile(path);
    if (!file)
        return false;
    const qint64 size = file->size();
    if (size < 1 || size > kMaxPhotoFileBytes)
        return false;
    // peek leaves the read position alone, so DecodePhoto still sees the file from its start.
    if (size <= kMaxBitmapFileSize && IsBitmapFile(*file)) {
        file->close();
        return LoadPicture(picture, lastImagePath, path);
    }

    const std::optional<QImage> image = DecodePhoto(*file, showable);
    // This is set before the result is known, so a file that does not decode is still remembered.
    lastImagePath = path;
    if (!image) {
        picture.pictureLoaded = false;
        return false;
    }
    return HoldDecodedPicture(picture, *image);
}
