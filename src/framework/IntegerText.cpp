/*
 * Parses a field in one pass: it skips leading blanks, notes a sign, reads digits, allows only
 * blanks after them, and clamps to the 32-bit range at the end.
 */
#include "IntegerText.h"

#include <limits>

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

std::optional<std::int32_t> ReadDialogInteger(std::string_view text) {
    text = text.substr(0, 31);
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    // This is taken before the sign, so "-0" and "+0" read as no number, while "0" and "00" read
    // as 0.
    const bool startsWithZero = i < text.size() && text[i] == '0';
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size() || !IsDigit(text[i])) {
        return std::nullopt;
    }
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        // Growth stops once the value is past the 32-bit limit, so magnitude fits the int64 and
        // still clamps: "3000000000" gives 2147483647.
        if (magnitude <= kLimit) {
            magnitude = magnitude * 10 + (text[i] - '0');
        }
    }
    for (; i < text.size(); ++i) {
        if (!IsBlank(text[i])) {
            return std::nullopt;
        }
    }
    std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) {
        value = std::numeric_limits<std::int32_t>::max();
    } else if (value < std::numeric_limits<std::int32_t>::min()) {
        value = std::numeric_limits<std::int32_t>::min();
    }
    if (value == 0 && !startsWithZero) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}
