#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The file and memory operations that reading a picture needs. Paths are UTF-8. Tests put
// the failures that a real disk rarely gives (no memory, an open that fails after the file
// was seen, a short read) in their place.
class PictureFiles {
public:
    virtual ~PictureFiles() = default;

    // The file's length in bytes; nothing when its status cannot be had.
    virtual std::optional<std::uintmax_t> FileSize(const std::string& path) = 0;

    // A block of size bytes; null when there is no memory for it.
    virtual std::unique_ptr<std::uint8_t[]> Allocate(std::size_t size) = 0;

    // Opens the file, reads up to size bytes into one block in one read and closes it: the
    // count of bytes read, or nothing when the file cannot be opened.
    virtual std::optional<std::size_t> Read(const std::string& path, std::uint8_t* into,
                                            std::size_t size) = 0;
};

// The real file system and heap.
PictureFiles& DiskPictureFiles();
