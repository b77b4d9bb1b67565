#pragma once

#include <filesystem>
#include <string>

// A fresh folder under the system's temporary folder, removed with its contents.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // dir / name as a UTF-8 string, the form paths take in the program.
    std::string Utf8(const std::filesystem::path& name) const;

private:
    std::filesystem::path path_;
};
