/*
 * Tests LoadPicture, which fills a PictureBuffer from a file through a PictureFiles interface and
 * records the path in lastImagePath. FaultyFiles forwards to DiskPictureFiles and can inject one
 * failure (no memory, failed open or short read) while counting FileSize calls. The fixture writes
 * its files into a TempDir and keeps picture and lastImagePath across the loads of one test, so
 * each test can check what a refused load leaves behind. The cases cover the size limit,
 * wildcards, long non-ASCII paths, reuse of the block, data left over from an earlier file, and
 * Release.
 */
#include "LoadPicture.h"
#include "BitmapLayout.h"
#include "BmpWriter.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace fs = std::filesystem;

// The disk, with one failure put in on request, counting status queries.
class FaultyFiles final : public PictureFiles {
public:
    // Each fault makes one member fail: NoMemory the allocation, NoOpen the read, and ShortRead
    // the byte count.
    enum class Fault { None, NoMemory, NoOpen, ShortRead };
    Fault fault = Fault::None;
    int sizeQueries = 0;

    // Counted so that a test can prove a path was refused before any FileSize call.
    std::optional<std::uintmax_t> FileSize(const std::string& path) override {
        ++sizeQueries;
        return DiskPictureFiles().FileSize(path);
    }
    std::unique_ptr<std::uint8_t[]> Allocate(std::size_t size) override {
        // A null block stands for a failed allocation; FileSize and Read keep working.
        return fault == Fault::NoMemory ? nullptr : DiskPictureFiles().Allocate(size);
    }
    std::optional<std::size_t> Read(const std::string& path, std::uint8_t* into,
                                    std::size_t size) override {
        if (fault == Fault::NoOpen)
            return std::nullopt;
        // ShortRead asks the disk for one byte fewer than LoadPicture wants, so the file never
        // arrives whole.
        return DiskPictureFiles().Read(path, into, fault == Fault::ShortRead ? size - 1 : size);
    }
};

class LoadPictureTest : public ::testing::Test {
protected:
    // Writes a file into the test folder and gives its path.
    std::string Write(const fs::path& name, const std::vector<std::uint8_t>& bytes) {
        WriteFileBytes(dir.Path() / name, bytes);
        return dir.Utf8(name);
    }

    // Passes files, so every disk access goes through FaultyFiles.
    bool Load(const std::string& path) { return LoadPicture(picture, lastImagePath, path, files); }

    // Loads a picture to start from and checks that it took.
    void LoadFirst(const BmpFile& bmp) {
        firstPath = Write("first.bmp", MakeBmp(bmp));
        ASSERT_TRUE(Load(firstPath));
    }

    // The picture of LoadFirst is still there, whole.
    void ExpectFirstUntouched(std::int32_t capacity) {
        EXPECT_EQ(lastImagePath, firstPath);
        EXPECT_TRUE(picture.pictureLoaded);
        EXPECT_EQ(picture.pictureCapacity, capacity);
        // Succeeds only if the block still holds the first picture's header.
        EXPECT_TRUE(ParseBitmapHeader(picture));
    }

    TempDir dir;
    FaultyFiles files;
    PictureBuffer picture;
    // Starts at a path that no test writes, so a test can tell whether LoadPicture changed it.
    std::string lastImagePath = "previous.bmp";
    std::string firstPath;
};

TEST_F(LoadPictureTest, ReadsAPictureWhole) {
    const std::vector<std::uint8_t> bytes = MakeBmp({.width = 3, .height = 2, .bitCount = 8});
    const std::string path = Write("slide.bmp", bytes);
    EXPECT_TRUE(Load(path));
    EXPECT_EQ(lastImagePath, path);
    EXPECT_TRUE(picture.pictureLoaded);
    EXPECT_EQ(picture.pictureCapacity, static_cast<std::int32_t>(bytes.size()));
    EXPECT_EQ(picture.pictureSize, static_cast<std::int32_t>(bytes.size()));
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), picture.pictureData.get()));
    EXPECT_EQ(picture.bitmapWidth, 3);
    EXPECT_EQ(picture.bitmapHeight, 2);
    // 1078 = the 14-byte file header + the 40-byte info header + 256 four-byte palette entries of
    // an 8-bit file.
    EXPECT_EQ(picture.bitsOffset, 1078);
}

TEST_F(LoadPictureTest, ACompressedFileIsReadButIsNoPicture) {
    for (const std::uint32_t compression : {1u, 2u, 3u}) {
        SCOPED_TRACE(compression);
        LoadFirst({.width = 2, .height = 2});
        const std::string path =
            Write("packed.bmp",
                  MakeBmp({.width = 8, .height = 8, .bitCount = 8, .compression = compression}));
        EXPECT_FALSE(Load(path));
        // A compressed file is read, so its path is recorded even though no picture is loaded; the
        // refusals that come before any read leave the path alone.
        EXPECT_EQ(lastImagePath, path);
        EXPECT_FALSE(picture.pictureLoaded);
    }
}

TEST_F(LoadPictureTest, SixMillionBytesAreTheLimit) {
    const std::vector<std::uint8_t> picture2x2 = MakeBmp({.width = 2, .height = 2});
    std::vector<std::uint8_t> largest = picture2x2;
    // A 2 x 2 picture padded with zeros to exactly 6,000,000 bytes is still accepted.
    largest.resize(6'000'000);
    const std::string path = Write("largest.bmp", largest);
    EXPECT_TRUE(Load(path));
    EXPECT_EQ(picture.pictureCapacity, 6'000'000);

    // The reload keeps the 6,000,000-byte block for the smaller picture, which is why the refusals
    // below expect that capacity.
    LoadFirst({.width = 2, .height = 2});
    largest.push_back(0);
    const std::string tooLarge = Write("too-large.bmp", largest);
    const std::string empty = Write("empty.bmp", {});
    for (const std::string& refused : {tooLarge, empty}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(Load(refused));
        ExpectFirstUntouched(6'000'000);
    }
}

TEST_F(LoadPictureTest, WhatCannotBeFoundIsRefusedWithoutTouchingTheBlock) {
    LoadFirst({.width = 2, .height = 2});
    const std::int32_t capacity = picture.pictureCapacity;
    // A folder named like a picture, a missing file and an empty path must all be refused, each
    // leaving the path and the block as they were.
    fs::create_directory(dir.Path() / "folder.bmp");
    for (const std::string& refused :
         {dir.Utf8("missing.bmp"), dir.Utf8("folder.bmp"), std::string()}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(Load(refused));
        ExpectFirstUntouched(capacity);
    }
}

TEST_F(LoadPictureTest, AWildcardIsRefusedBeforeAnyFileAccess) {
    LoadFirst({.width = 2, .height = 2});
    const std::int32_t capacity = picture.pictureCapacity;
    const std::vector<std::uint8_t> bytes = MakeBmp({.width = 5, .height = 5});
    const std::string refused[] = {
        dir.Utf8("nothing*.bmp"),
        Write("star*.bmp", bytes), // a real file, named with the wildcard
        Write("what?.bmp", bytes), // likewise
        dir.Utf8("*.bmp"),         // matches real files
        dir.Utf8("first.bm?"),
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        files.sizeQueries = 0;
        EXPECT_FALSE(Load(path));
        // Zero FileSize calls: '*' and '?' are refused from the path alone, even when a file with
        // exactly that name exists.
        EXPECT_EQ(files.sizeQueries, 0);
        ExpectFirstUntouched(capacity);
    }
}

TEST_F(LoadPictureTest, LongNamesSpacesAndNonAsciiLetters) {
    fs::path folder = dir.Path();
    for (int i = 0; i < 6; ++i)
        folder /= "een map met een lange naam " + std::to_string(i) + " é ü ß";
    fs::create_directories(folder);
    const fs::path file = folder / fs::path(u8"dia van Ærø – één.bmp");
    WriteFileBytes(file, MakeBmp({.width = 2, .height = 2}));
    const std::u8string name = file.u8string();
    const std::string path(name.begin(), name.end());
    // Longer than 260 characters, the classic Windows path limit, with non-ASCII letters in both
    // folder and file names.
    ASSERT_GT(path.size(), 260u);
    // The form without a PictureFiles argument.
    EXPECT_TRUE(LoadPicture(picture, lastImagePath, path));
    EXPECT_EQ(lastImagePath, path);
}

TEST_F(LoadPictureTest, TheBlockGrowsForALargerFileAndIsKeptForASmallerOne) {
    const std::vector<std::uint8_t> large = MakeBmp({.width = 40, .height = 40});
    const std::vector<std::uint8_t> small = MakeBmp({.width = 2, .height = 2});
    ASSERT_TRUE(Load(Write("small.bmp", small)));
    EXPECT_EQ(picture.pictureCapacity, static_cast<std::int32_t>(small.size()));
    ASSERT_TRUE(Load(Write("large.bmp", large)));
    EXPECT_EQ(picture.pictureCapacity, static_cast<std::int32_t>(large.size()));
    // The block's address, to show that the smaller file below goes into the same block without a
    // new allocation.
    const std::uint8_t* block = picture.pictureData.get();
    ASSERT_TRUE(Load(Write("small.bmp", small)));
    EXPECT_EQ(picture.pictureCapacity, static_cast<std::int32_t>(large.size()));
    EXPECT_EQ(picture.pictureSize, static_cast<std::int32_t>(small.size()));
    EXPECT_EQ(picture.pictureData.get(), block);
}

TEST_F(LoadPictureTest, RowsReachingIntoAnEarlierFilesLeftoversAreNoPicture) {
    const std::vector<std::uint8_t> large = MakeBmp({.width = 40, .height = 40});
    ASSERT_TRUE(Load(Write("large.bmp", large)));
    // Claims the large picture's rows, but the file ends after a few of them; the block
    // still holds the rest from the large file.
    std::vector<std::uint8_t> cut = large;
    // 54 bytes of headers plus three 120-byte rows (40 pixels times 3 bytes), while the header
    // still claims 40 rows; the rest of the block holds the large file's bytes.
    cut.resize(54 + 3 * 120);
    const std::string path = Write("cut.bmp", cut);
    EXPECT_FALSE(Load(path));
    EXPECT_EQ(lastImagePath, path);
    EXPECT_FALSE(picture.pictureLoaded);
    EXPECT_EQ(picture.pictureCapacity, static_cast<std::int32_t>(large.size()));
}

struct FaultCase {
    std::string name;
    FaultyFiles::Fault fault;
    bool grows;         // the new file is larger than the block
    bool pictureLoaded; // afterwards
    // Whether a block is still allocated afterwards.
    bool blockKept;
};

TEST_F(LoadPictureTest, AFailedLoadNeverLeavesAPictureOverABlockThatLostIt) {
    // The first picture, 4 x 4, is 102 bytes (54 + 4 rows of 12). A 2 x 20 picture is 214 bytes
    // (54 + 20 rows of 6 padded to 8) and grows the block; a 2 x 2 picture is 70 bytes and fits.
    // Only a failed open into a block that is already large enough leaves the first picture
    // loaded, and only a failed allocation leaves no block.
    const FaultCase cases[] = {
        {"no memory for a larger block", FaultyFiles::Fault::NoMemory, true, false, false},
        {"open fails after growing", FaultyFiles::Fault::NoOpen, true, false, true},
        {"open fails, block large enough", FaultyFiles::Fault::NoOpen, false, true, true},
        {"short read", FaultyFiles::Fault::ShortRead, false, false, true},
        {"short read after growing", FaultyFiles::Fault::ShortRead, true, false, true},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Release and a cleared fault give each case the same start, so LoadFirst has to succeed
        // on a fresh block.
        picture.Release();
        files.fault = FaultyFiles::Fault::None;
        LoadFirst({.width = 4, .height = 4});
        const std::string path =
            Write("next.bmp", MakeBmp({.width = 2, .height = c.grows ? 20 : 2}));
        files.fault = c.fault;
        EXPECT_FALSE(Load(path));
        EXPECT_EQ(picture.pictureLoaded, c.pictureLoaded);
        // In every fault case the recorded path stays that of the first picture.
        EXPECT_EQ(lastImagePath, firstPath);
        EXPECT_EQ(picture.pictureData != nullptr, c.blockKept);
        EXPECT_EQ(picture.pictureCapacity > 0, c.blockKept);
    }
}

TEST_F(LoadPictureTest, ReleaseFreesTheBlock) {
    LoadFirst({.width = 2, .height = 2});
    picture.Release();
    EXPECT_EQ(picture.pictureData, nullptr);
    EXPECT_EQ(picture.pictureCapacity, 0);
    EXPECT_FALSE(picture.pictureLoaded);
}

} // namespace
