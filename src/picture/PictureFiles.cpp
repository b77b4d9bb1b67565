/*
 * Backs PictureFiles with the real disk and heap through one function-local instance.
 */
#include "PictureFiles.h"

#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>

namespace {

// UTF-8 whatever the platform's narrow encoding is.
std::filesystem::path FromUtf8(const std::string& path) {
    // A u8string copy makes the path read the bytes as UTF-8, not in the narrow encoding.
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

class Disk final : public PictureFiles {
public:
    std::optional<std::uintmax_t> FileSize(const std::string& path) override {
        std::error_code error;
        // The error_code overload turns a failure into nullopt instead of an exception.
        const std::uintmax_t size = std::filesystem::file_size(FromUtf8(path), error);
        if (error)
            return std::nullopt;
        return size;
    }

    std::unique_ptr<std::uint8_t[]> Allocate(std::size_t size) override {
        // Nothrow new yields null when memory runs out.
        return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[size]);
    }

    std::optional<std::size_t> Read(const std::string& path, std::uint8_t* into,
                                    std::size_t size) override {
        std::ifstream file(FromUtf8(path), std::ios::binary);
        if (!file.is_open())
            return std::nullopt;
        file.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(size));
        // gcount counts the bytes actually read, fewer than size for a short file.
        return static_cast<std::size_t>(file.gcount());
    }
};

} // namespace

PictureFiles& DiskPictureFiles() {
    static Disk disk;
    return disk;
}
