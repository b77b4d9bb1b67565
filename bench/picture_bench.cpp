#include "LargeBitmap.h"
#include "LimitReport.h"
#include "LoadPicture.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <memory>
#include <string>

namespace {

// The floor of reading a file whole: open, one read into a block that is reused, close.
void PlainRead(benchmark::State& run, const LargestPictureFile* file) {
    const std::string path = file->Path();
    const auto block = std::make_unique<std::uint8_t[]>(kLargestPictureFile);
    for (auto _ : run) {
        const int fd = open(path.c_str(), O_RDONLY);
        const ssize_t read = ::read(fd, block.get(), kLargestPictureFile);
        close(fd);
        if (read != static_cast<ssize_t>(kLargestPictureFile)) {
            run.SkipWithError("short read");
            break;
        }
        benchmark::DoNotOptimize(block.get());
        benchmark::ClobberMemory();
    }
}

// The program's read: status, the block kept from the read before, the read, the parse.
void LoadLargestPicture(benchmark::State& run, const LargestPictureFile* file) {
    const std::string path = file->Path();
    PictureBuffer picture;
    std::string lastImagePath;
    for (auto _ : run) {
        if (!LoadPicture(picture, lastImagePath, path)) {
            run.SkipWithError("not read as a picture");
            break;
        }
        benchmark::DoNotOptimize(picture.pictureData.get());
        benchmark::ClobberMemory();
    }
}

// The first read, as at start-up: the block is new, so the read also brings its pages in.
void LoadIntoNewBlock(benchmark::State& run, const LargestPictureFile* file) {
    // A large block comes fresh from the system each time, as in a process just started,
    // instead of from memory that the allocator kept after the last one was freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    const std::string path = file->Path();
    std::string lastImagePath;
    for (auto _ : run) {
        PictureBuffer picture;
        if (!LoadPicture(picture, lastImagePath, path)) {
            run.SkipWithError("not read as a picture");
            break;
        }
        benchmark::DoNotOptimize(picture.pictureData.get());
        benchmark::ClobberMemory();
    }
}

} // namespace

int main(int argc, char** argv) {
    const LargestPictureFile file;
    benchmark::RegisterBenchmark("plain read 6000000 bytes", PlainRead, &file);
    benchmark::RegisterBenchmark("LoadPicture 6000000 bytes", LoadLargestPicture, &file);
    benchmark::RegisterBenchmark("LoadPicture 6000000 bytes, new block each time", LoadIntoNewBlock,
                                 &file);
    CompareWithLimit("LoadPicture 6000000 bytes", "plain read 6000000 bytes", 1.5);
    CompareWithLimit("LoadPicture 6000000 bytes, new block each time", "plain read 6000000 bytes",
                     1.5);
    return RunAgainstLimits(argc, argv);
}
