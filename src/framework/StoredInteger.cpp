/*
 * Converts with std::from_chars, which refuses a '+' sign and spaces; out-of-range values and
 * trailing bytes give nothing.
 */
#include "StoredInteger.h"

#include <charconv>
#include <system_error>

std::optional<std::int32_t> ParseStoredInteger(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}
