/*
 * Reads a BMP file of up to 6,000,000 bytes into the picture's block through a PictureFiles
 * source, then parses its header. The shorter overload reads from disk. The block is kept when it
 * is large enough and replaced otherwise.
 */
#include "LoadPicture.h"

#include "BitmapLayout.h"

namespace {

constexpr std::uintmax_t kMaxFileSize = 6'000'000; // bytes

} // namespace

bool LoadPicture(PictureBuffer& picture, std::string& lastImagePath, const std::string& path) {
    return LoadPicture(picture, lastImagePath, path, DiskPictureFiles());
}

bool LoadPicture(PictureBuffer& picture, std::string& lastImagePath, const std::string& path,
                 PictureFiles& files) {
    if (path.find_first_of("*?") != std::string::npos)
        return false;
    const auto fileSize = files.FileSize(path);
    if (!fileSize || *fileSize < 1 || *fileSize > kMaxFileSize)
        return false;
    const auto size = static_cast<std::int32_t>(*fileSize);

    // A block larger than the file is reused. pictureSize, not capacity, then marks where the file
    // image ends.
    if (!picture.pictureData || picture.pictureCapacity < size) {
        picture.Release(); // the old picture goes with its block, whatever follows
        picture.pictureData = files.Allocate(static_cast<std::size_t>(size));
        if (!picture.pictureData)
            return false;
        picture.pictureCapacity = size;
    }

    const auto read = files.Read(path, picture.pictureData.get(), static_cast<std::size_t>(size));
    if (!read)
        return false;
    if (*read != static_cast<std::size_t>(size)) {
        // Part of the block now holds the new file: the old picture is gone.
        picture.pictureLoaded = false;
        picture.pictureSize = 0;
        return false;
    }

    // lastImagePath changes only after a complete read.
    picture.pictureSize = size;
    lastImagePath = path;
    picture.pictureLoaded = ParseBitmapHeader(picture);
    return picture.pictureLoaded;
}
