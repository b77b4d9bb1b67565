#include "Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

std::int32_t SaturatingTrunc(double v) {
    constexpr auto low = std::numeric_limits<std::int32_t>::min();
    constexpr auto high = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(v)) {
        return 0;
    }
    // Everything strictly between these bounds truncates into the range.
    if (v >= 2147483648.0) {
        return high;
    }
    if (v <= -2147483649.0) {
        return low;
    }
    return static_cast<std::int32_t>(v);
}

std::int32_t AddHalfAndTruncate(double v) {
    return SaturatingTrunc(v + 0.5);
}

std::int32_t TruncateDecimal(double v) {
    // Far below any unit shown, far above the error of a product of a few decimals.
    constexpr double tolerance = 1e-6;
    return SaturatingTrunc(v < 0 ? v - tolerance : v + tolerance);
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The decimal number at the start of a text, split into its parts for the overflow rule.
struct DecimalPrefix {
    std::size_t length = 0; // 0: the text starts with no number
    bool negative = false;
    // Power of ten of the first non-zero digit before the exponent is applied
    // ("120" gives 2, "0.05" gives -2); unset when every digit is zero.
    std::int64_t leadingPower = 0;
    bool allZero = true;
    std::int64_t exponent = 0; // saturated far beyond any double's range
};

DecimalPrefix ScanDecimalPrefix(std::string_view s) {
    DecimalPrefix number;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        number.negative = s[i] == '-';
        ++i;
    }
    std::size_t digits = 0;
    std::int64_t integerDigitsAfterLeadingZeros = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i, ++digits) {
        if (!number.allZero || s[i] != '0') {
            number.allZero = false;
            ++integerDigitsAfterLeadingZeros;
        }
    }
    if (!number.allZero) {
        number.leadingPower = integerDigitsAfterLeadingZeros - 1;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        std::int64_t power = -1;
        for (; i < s.size() && IsDigit(s[i]); ++i, ++digits, --power) {
            if (number.allZero && s[i] != '0') {
                number.allZero = false;
                number.leadingPower = power;
            }
        }
    }
    if (digits == 0) {
        return {};
    }
    number.length = i;
    // An exponent counts only with at least one digit: "1e" and "1e+" read as 1.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            negativeExponent = s[j] == '-';
            ++j;
        }
        if (j < s.size() && IsDigit(s[j])) {
            constexpr std::int64_t cap = 1'000'000'000;
            std::int64_t exponent = 0;
            for (; j < s.size() && IsDigit(s[j]); ++j) {
                exponent = std::min(cap, exponent * 10 + (s[j] - '0'));
            }
            number.exponent = negativeExponent ? -exponent : exponent;
            number.length = j;
        }
    }
    return number;
}

} // namespace

double ReadNumber(std::string_view text) {
    std::string s(text);
    if (const auto comma = s.find(','); comma != std::string::npos) {
        s[comma] = '.';
    }
    std::size_t start = 0;
    while (start < s.size() && IsSpace(s[start])) {
        ++start;
    }
    const std::string_view rest = std::string_view(s).substr(start);
    const DecimalPrefix number = ScanDecimalPrefix(rest);
    if (number.length == 0) {
        return 0.0;
    }
    // from_chars takes no '+' sign; a '-' it reads itself.
    std::string_view digits = rest.substr(0, number.length);
    if (digits.front() == '+') {
        digits.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Beyond the largest double: the largest of that sign; below the smallest: zero.
        if (!number.allZero && number.leadingPower + number.exponent > 0) {
            const double largest = std::numeric_limits<double>::max();
            return number.negative ? -largest : largest;
        }
        return 0.0;
    }
    if (error != std::errc{}) {
        return 0.0;
    }
    return value;
}

namespace {

// "%.*f" without the locale. Infinite and undefined values show as "inf", "-inf", "nan".
std::string FormatFixed(double v, int decimals) {
    if (std::isnan(v)) {
        return "nan";
    }
    // The largest double has 309 integer digits.
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc{}) {
        return "nan";
    }
    return std::string(buffer.data(), end);
}

} // namespace

std::string FormatOneDecimal(double v) {
    return FormatFixed(v, 1);
}

std::string FormatTwoDecimals(double v) {
    return FormatFixed(v, 2);
}
