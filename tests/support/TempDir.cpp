/*
 * Names each folder after the process id and an atomic counter, so concurrent test processes and
 * successive instances in one process get different folders.
 */
#include "TempDir.h"

#include <atomic>
#include <string>
#include <system_error>
#include <unistd.h>

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("vistamat-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Utf8(const std::filesystem::path& name) const {
    const std::u8string text = (path_ / name).u8string();
    return {text.begin(), text.end()};
}
