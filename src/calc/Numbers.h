#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Truncates toward zero into the 32-bit range: beyond it the nearer limit, NaN gives 0.
std::int32_t SaturatingTrunc(double v);

// v + 0.5 truncated toward zero, saturating: for v >= 0 the count of small units with halves
// up; for a negative v not the nearest whole number.
std::int32_t AddHalfAndTruncate(double v);

// The whole units of a decimal value, truncated toward zero and saturating, as the decimal
// reads: a product such as 205 x 0.01 x 100 = 204.99999999999997 counts as 205. Values
// within a millionth of a unit of a whole unit, nearer zero, count as that unit.
std::int32_t TruncateDecimal(double v);

// The number at the start of a typed text: the first comma reads as a full stop, leading
// white space is skipped, the longest decimal prefix (sign, digits, point, digits,
// exponent) is converted; anything else reads as 0. Independent of the locale.
double ReadNumber(std::string_view text);

// "%.1f" and "%.2f" with a full stop, whatever the locale.
std::string FormatOneDecimal(double v);
std::string FormatTwoDecimals(double v);
