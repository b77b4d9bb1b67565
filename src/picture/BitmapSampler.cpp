#include "BitmapSampler.h"

#include <bit>
#include <cstring>
#include <limits>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VISTAMAT_GATHER 1
#endif

namespace {

constexpr std::uint32_t kOpaque = 0xff000000u;

std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return kOpaque | r << 16 | g << 8 | b;
}

// A 5-bit channel spread over 0..255, so full intensity is white.
std::uint32_t Expand5(std::uint32_t v) {
    return v << 3 | v >> 2;
}

// Each decoder is its own type, so the row loops below are compiled once per depth.
constexpr auto Index1 = [](const std::uint8_t* row, std::int32_t x) -> std::uint32_t {
    return (row[x >> 3] >> (7 - (x & 7))) & 1;
};

constexpr auto Index4 = [](const std::uint8_t* row, std::int32_t x) -> std::uint32_t {
    return (x & 1) ? row[x >> 1] & 0x0f : row[x >> 1] >> 4;
};

constexpr auto Index8 = [](const std::uint8_t* row, std::int32_t x) -> std::uint32_t {
    return row[x];
};

constexpr auto Rgb555 = [](const std::uint8_t* row, std::int32_t x) -> std::uint32_t {
    const std::uint32_t v = row[2 * x] | row[2 * x + 1] << 8;
    return Rgb(Expand5(v >> 10 & 31), Expand5(v >> 5 & 31), Expand5(v & 31));
};

constexpr auto Bgr24 = [](const std::uint8_t* row, std::int32_t x) -> std::uint32_t {
    return Rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
};

constexpr auto Bgrx32 = [](const std::uint8_t* row, std::int32_t x) -> std::uint32_t {
    return Rgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
};

// On a little-endian machine the four bytes from a pixel's blue one, read as one word, hold
// blue, green and red where a colour keeps them; the top byte (the next pixel's, or padding)
// is then made opaque. One read instead of three, for the depths whose pixels are whole bytes.
constexpr bool kWordReads = std::endian::native == std::endian::little;

std::uint32_t Word(const std::uint8_t* at) {
    std::uint32_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

constexpr auto Bgr24Word = [](const std::uint8_t* row, std::int32_t x) -> std::uint32_t {
    return kOpaque | Word(row + 3 * x);
};

constexpr auto Bgrx32Word = [](const std::uint8_t* row, std::int32_t x) -> std::uint32_t {
    return kOpaque | Word(row + 4 * x);
};

template <class Colour>
void SampleDirect(const std::uint8_t* row, std::span<const std::int32_t> columns,
                  std::uint32_t* out, Colour colour) {
    for (const std::int32_t x : columns)
        *out++ = colour(row, x);
}

#ifdef VISTAMAT_GATHER
// Eight words at a time with the processor's gather, where it has one.
__attribute__((target("avx2"))) void GatherWords(const std::uint8_t* row, int bytesPerPixel,
                                                 std::span<const std::int32_t> columns,
                                                 std::uint32_t* out) {
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(kOpaque));
    const __m256i scale = _mm256_set1_epi32(bytesPerPixel);
    std::size_t i = 0;
    for (; i + 8 <= columns.size(); i += 8) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&columns[i]));
        const __m256i words = _mm256_i32gather_epi32(reinterpret_cast<const int*>(row),
                                                     _mm256_mullo_epi32(x, scale), 1);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_or_si256(words, opaque));
    }
    for (; i < columns.size(); ++i)
        out[i] = kOpaque | Word(row + bytesPerPixel * columns[i]);
}

bool HasGather() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// Words of pixels of 3 or 4 bytes: the gather when there is one and every byte offset in the
// row fits its 32-bit lanes.
void SampleWords(const std::uint8_t* row, int bytesPerPixel, std::int32_t width,
                 std::span<const std::int32_t> columns, std::uint32_t* out) {
#ifdef VISTAMAT_GATHER
    if (HasGather() &&
        std::int64_t{width} * bytesPerPixel <= std::numeric_limits<std::int32_t>::max())
        return GatherWords(row, bytesPerPixel, columns, out);
#else
    (void)width;
#endif
    if (bytesPerPixel == 3)
        return SampleDirect(row, columns, out, Bgr24Word);
    return SampleDirect(row, columns, out, Bgrx32Word);
}

} // namespace

BitmapSampler::BitmapSampler(std::span<const std::uint8_t> image, const BitmapLayout& layout)
    : image_(image), layout_(layout) {
    palette_.fill(kOpaque);
    for (int i = 0; i < layout_.paletteEntries; ++i) {
        const std::uint8_t* entry =
            image_.data() + layout_.paletteOffset + i * layout_.paletteEntrySize;
        palette_[static_cast<std::size_t>(i)] = Rgb(entry[2], entry[1], entry[0]);
    }
}

const std::uint8_t* BitmapSampler::Row(std::int32_t y) const {
    const std::int32_t stored = layout_.TopDown() ? y : Height() - 1 - y;
    return image_.data() + layout_.bitsOffset +
           static_cast<std::ptrdiff_t>(stored) * layout_.rowStride;
}

std::uint32_t BitmapSampler::Pixel(std::int32_t x, std::int32_t y) const {
    std::uint32_t colour = 0;
    SampleRow(y, {&x, 1}, &colour);
    return colour;
}

void BitmapSampler::SampleRow(std::int32_t y, std::span<const std::int32_t> columns,
                              std::uint32_t* out) const {
    const std::uint8_t* row = Row(y);
    const auto indexed = [&](auto index) {
        for (const std::int32_t x : columns)
            *out++ = palette_[index(row, x)];
    };
    const auto direct = [&](auto colour) {
        for (const std::int32_t x : columns)
            *out++ = colour(row, x);
    };
    switch (layout_.bitCount) {
    case 1:
        return indexed(Index1);
    case 4:
        return indexed(Index4);
    case 8:
        return indexed(Index8);
    case 16:
        return direct(Rgb555);
    case 24:
        // The word of a row's last pixel reaches one byte beyond it: padding, or the next
        // row, but nothing at the very end of the file image.
        if (kWordReads && row + 3 * std::int64_t{Width()} < image_.data() + image_.size())
            return SampleWords(row, 3, Width(), columns, out);
        return direct(Bgr24);
    default:
        if (kWordReads)
            return SampleWords(row, 4, Width(), columns, out);
        return direct(Bgrx32);
    }
}
