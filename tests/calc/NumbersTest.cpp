#include "Numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace {

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::nan("");

struct TruncCase {
    double value;
    std::int32_t trunc;
    std::int32_t halfUp;
};

TEST(Numbers, ConversionsToIntegersTruncateTowardZeroAndSaturate) {
    const TruncCase cases[] = {
        {0.0, 0, 0},
        {2.49, 2, 2},
        {2.5, 2, 3},
        {12.5, 12, 13},
        {-0.4, 0, 0}, // -0.4 + 0.5 truncates to 0
        {-0.6, 0, 0}, // -0.1 truncates toward zero
        {-1.6, -1, -1},
        {2147483646.5, 2147483646, Int32Max},
        {2147483647.0, Int32Max, Int32Max},
        {2147483647.9, Int32Max, Int32Max},
        {2147483648.0, Int32Max, Int32Max},
        {1e300, Int32Max, Int32Max},
        {Inf, Int32Max, Int32Max},
        {-2147483648.0, Int32Min, Int32Min + 1},
        {-2147483648.9, Int32Min, Int32Min},
        {-2147483649.0, Int32Min, Int32Min},
        {-1e300, Int32Min, Int32Min},
        {-Inf, Int32Min, Int32Min},
        {NaN, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SaturatingTrunc(c.value), c.trunc);
        EXPECT_EQ(AddHalfAndTruncate(c.value), c.halfUp);
    }
}

struct ReadCase {
    std::string text;
    double value;
};

// Whole units as the decimal reads: a product a millionth of a unit short of a whole unit
// (nearer zero) counts as that unit; anything further short is truncated as usual.
TEST(Numbers, TruncateDecimalTruncatesTheDecimalValue) {
    const struct {
        double v;
        std::int32_t expected;
    } cases[] = {
        {205 * 0.01 * 100, 205},   // 204.99999999999997
        {232 * 0.01 * 100, 232},   // 231.99999999999997
        {204.999, 204},            // a thousandth short: truncated
        {205.0 - 2e-6, 204},       // beyond the tolerance
        {270.66666, 270},          // a computed width
        {-205 * 0.01 * 100, -205}, // negative sizes toward zero alike
        {-204.999, -204},
        {-0.5, 0},
        {1e300, Int32Max},
        {-1e300, Int32Min},
        {std::nan(""), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(TruncateDecimal(c.v), c.expected);
    }
}

TEST(Numbers, ReadNumberTakesTheLongestDecimalPrefix) {
    const ReadCase cases[] = {
        {"7,5", 7.5},     {"1,2,5", 1.2}, // only the first comma is a decimal comma
        {"1,5e2", 150.0}, {"0.125", 0.125},   {"", 0.0},        {"abc", 0.0},
        {"12 mm", 12.0},  {"  -3", -3.0},     {"\t\n4.5", 4.5}, {"+7", 7.0},
        {"-", 0.0},       {"-.5", -0.5},      {".5", 0.5},      {"5.", 5.0},
        {"+.e3", 0.0},    {"2E2", 200.0},     {"2e+2x", 200.0}, {"25e-1", 2.5},
        {"1e", 1.0}, // an exponent needs a digit
        {"1e+", 1.0},     {"1e-", 1.0},       {"1e300", 1e300}, {"-1e300", -1e300},
        {"inf", 0.0},     {"-infinity", 0.0}, {"nan", 0.0},     {"0x10", 0.0}, // the prefix "0"
        {"0x1p3", 0.0},   {"x 5", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.value);
    }
}

TEST(Numbers, ReadNumberBeyondTheDoubleRangeGivesTheLargestOrZero) {
    const std::string zeros400(400, '0');
    const ReadCase cases[] = {
        {"1e400", DBL_MAX},
        {"-1e400", -DBL_MAX},
        {"1.8e308", DBL_MAX},
        {"1" + zeros400, DBL_MAX},
        {"-" + zeros400 + "7e99999999999999999999999", -DBL_MAX},
        {"1e-400", 0.0},
        {"-1e-400", 0.0},
        {"12345e-99999999999999999999999", 0.0},
        {"0." + zeros400 + "1e400", 0.1}, // many digits, an ordinary value
        {"1" + zeros400 + "e-399", 10.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text.substr(0, 40) + "\"");
        const double read = ReadNumber(c.text);
        EXPECT_TRUE(std::isfinite(read));
        EXPECT_DOUBLE_EQ(read, c.value);
    }
}

std::string Printf(const char* format, double v) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, v);
    return buffer;
}

// The test process runs in the "C" locale, where printf writes the full stop too.
TEST(Numbers, FormatsMatchPrintfFixedNotation) {
    const double samples[] = {0.0,    0.05,  0.125,  0.15,    0.25,     2.706666, 2.979359, 7.05,
                              7.705,  23.45, 34.8,   81.7625, 90.06,    299.95,   -0.04,    -7.5,
                              1e-300, 1e20,  1234.5, DBL_MAX, -DBL_MAX, 4.9e-324};
    for (const double v : samples) {
        SCOPED_TRACE(v);
        EXPECT_EQ(FormatOneDecimal(v), Printf("%.1f", v));
        EXPECT_EQ(FormatTwoDecimals(v), Printf("%.2f", v));
    }
    // Every distance from 0 to 50 m in tenths of a centimetre, as Solve produces them.
    for (int i = 0; i <= 50000; ++i) {
        const double v = i * 0.001;
        ASSERT_EQ(FormatTwoDecimals(v), Printf("%.2f", v)) << i;
        ASSERT_EQ(FormatOneDecimal(v * 10), Printf("%.1f", v * 10)) << i;
    }
}

TEST(Numbers, NonFiniteValuesHaveAFixedText) {
    EXPECT_EQ(FormatOneDecimal(Inf), "inf");
    EXPECT_EQ(FormatTwoDecimals(-Inf), "-inf");
    EXPECT_EQ(FormatOneDecimal(NaN), "nan");
    EXPECT_EQ(FormatTwoDecimals(-NaN), "nan");
    EXPECT_DOUBLE_EQ(ReadNumber(FormatOneDecimal(Inf)), 0.0);
}

} // namespace
