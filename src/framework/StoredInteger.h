#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A stored text as a signed 32-bit integer: an optional minus sign and decimal digits,
// nothing else, within range. Anything else is no integer.
std::optional<std::int32_t> ParseStoredInteger(std::string_view text);
