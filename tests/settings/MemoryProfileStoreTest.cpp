/*
 * Checks MemoryProfileStore's text storage: the strict parse in ReadInteger, the default for
 * absent keys, and the write log kept in call order.
 */
#include "MemoryProfileStore.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// No case parses to this value, so a fallback can be told apart from a successful read.
constexpr std::int32_t fallback = 4321;

TEST(MemoryProfileStore, ReadsOnlyWholeNumbersInTheSigned32BitRange) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    // Only an optional minus followed by ASCII digits parses. Leading zeros are allowed, and a
    // value outside the signed 32-bit range gives the fallback rather than wrapping.
    const Case cases[] = {
        {"900", 900},
        {"-1", -1},
        {"0", 0},
        {"-0", 0},
        {"0012", 12},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", fallback},
        {"-2147483649", fallback},
        {"99999999999", fallback},
        {"", fallback},
        {"abc", fallback},
        {"12abc", fallback},
        {"1.5", fallback},
        {"1e3", fallback},
        {"0x10", fallback},
        {"+12", fallback},
        {" 12", fallback},
        {"12 ", fallback},
        {"-", fallback},
        {"١٢", fallback}, // Arabic-Indic digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MemoryProfileStore store;
        store.SetText("Settings", "Distance", c.text);
        EXPECT_EQ(store.ReadInteger("Settings", "Distance", fallback), c.expected);
    }
}

TEST(MemoryProfileStore, AbsentValuesGiveTheDefaultOrTheEmptyText) {
    MemoryProfileStore store;
    // A matching key in another section, or another key in the right section, does not count.
    store.SetText("Other", "Distance", "12");
    store.SetText("Settings", "Other", "12");
    EXPECT_EQ(store.ReadInteger("Settings", "Distance", fallback), fallback);
    EXPECT_EQ(store.ReadString("Settings", "Distance"), "");
}

TEST(MemoryProfileStore, WritesKeepTheirValueAndTheirOrder) {
    MemoryProfileStore store;
    store.WriteInteger("Settings", "B", -7);
    store.WriteString("Settings", "A", "x, y");
    store.WriteInteger("Settings", "B", 8);
    EXPECT_EQ(store.Text("Settings", "B"), "8");
    EXPECT_EQ(store.ReadString("Settings", "A"), "x, y");
    // Each write is logged as section/key, including a rewrite of the same key.
    EXPECT_EQ(store.WriteLog(),
              (std::vector<std::string>{"Settings/B", "Settings/A", "Settings/B"}));
    store.Remove("Settings", "B");
    EXPECT_FALSE(store.Text("Settings", "B").has_value());
}

} // namespace
