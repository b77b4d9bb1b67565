#pragma once

#include "PictureBuffer.h"

#include <QSize>

#include <string>

// Reads the picture file at path (UTF-8) into picture, for a preview that can show at most
// showable pixels across and down (device pixels): true when it is a picture.
// - A BMP file of at most 6,000,000 bytes is read whole and drawn from its file image, as
//   LoadPicture does.
// - Every other file, a larger BMP included, is decoded by its content (DecodePhoto) at the
//   size the preview can show and held as a bitmap file image.
// A path with a wildcard, a missing, empty or unreadable file, a folder, a pipe or a device,
// and a file above 512 MiB are refused before anything changes. A file that is read but is
// no picture becomes lastImagePath and clears pictureLoaded, so the preview shows its prompt.
bool LoadPictureFile(PictureBuffer& picture, std::string& lastImagePath, const std::string& path,
                     QSize showable);
