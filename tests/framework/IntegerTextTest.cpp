#include "IntegerText.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>

namespace {
struct Case {
    const char* text;
    std::optional<std::int32_t> expected;
};

TEST(ReadDialogInteger, FollowsTheIntegerFieldRule) {
    const Case cases[] = {
        {"12", 12},
        {"  -7 ", -7},
        {"\t+5\t", 5},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"-", std::nullopt},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"0", 0},
        {" 0", 0},
        {"007", 7},
        {"-0", std::nullopt}, // a zero counts only when the text starts with '0'
        {"12\n", std::nullopt},
        // Only the first 31 characters are read: what follows them does not matter.
        {"1                              x", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadDialogInteger(c.text), c.expected);
    }
}
} // namespace
