#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Reads a dialog field as a whole number: at most the first 31 characters count; blanks
// and tabs may surround a signed decimal number; a number beyond the 32-bit range reads
// as the nearer limit; 0 counts only when the first character after the blanks is '0'.
// Anything else (an empty field included) is no number.
std::optional<std::int32_t> ReadDialogInteger(std::string_view text);
