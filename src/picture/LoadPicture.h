#pragma once

#include "PictureBuffer.h"
#include "PictureFiles.h"

#include <string>

// Reads the BMP file at path (UTF-8) whole into the picture's block and parses it: true when
// it was read and is a picture. Every read replaces lastImagePath, picture or
// not. A path with a wildcard, a missing file, an empty one or one above 6,000,000 bytes is
// refused before anything changes; a failure after the old block was given up clears
// pictureLoaded, since the block no longer holds the accepted file.
bool LoadPicture(PictureBuffer& picture, std::string& lastImagePath, const std::string& path);
bool LoadPicture(PictureBuffer& picture, std::string& lastImagePath, const std::string& path,
                 PictureFiles& files);
