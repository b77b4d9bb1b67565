/*
 * Tests the settings text file format. ParseSettingsFile turns bracketed sections and key=value
 * lines into a QSettings map keyed section/key, and FormatSettingsFile writes such a map back as
 * text.
 */
#include "SettingsFileFormat.h"

#include <gtest/gtest.h>

namespace {

using Map = QSettings::SettingsMap;

TEST(SettingsFileFormat, ReadsWellFormedLinesAndSkipsDamagedOnes) {
    struct Case {
        const char* name;
        QByteArray text;
        Map expected;
    };
    // Each damaged line is dropped while the good K=1 after it still reads. A malformed header
    // such as [T or [U]] hides the keys below it until the next good header, and [] returns to the
    // top level.
    const Case cases[] = {
        {"escaped key", "[Settings]\nFocal%20Length=900\n", {{"Settings/Focal Length", "900"}}},
        {"quoted text with escapes",
         "[S]\nK=\"a\\\\b\\\"c\\n\\t\\x01\xc3\xa9 \"\n",
         {{"S/K", QString::fromUtf8("a\\b\"c\n\t\x01\xc3\xa9 ")}}},
        {"line ends, blanks and comments",
         "\xEF\xBB\xBF; note\r\n[S]\r\n# note\r\n\r\n K = 1 \r\n",
         {{"S/K", "1"}}},
        {"no equals sign", "[S]\nbroken\nK=1\n", {{"S/K", "1"}}},
        {"unterminated text", "[S]\nA=\"abc\nB=\"abc\\\"\nK=1\n", {{"S/K", "1"}}},
        {"bad escape", "[S]\nA=\"\\q\"\nB=\"\\x4\"\nC=\"a\"b\"\nK=1\n", {{"S/K", "1"}}},
        {"empty key", "[S]\n=5\nK=1\n", {{"S/K", "1"}}},
        {"broken header hides its keys",
         "[S]\nA=1\n[T\nB=2\n[U]]\nC=3\n[V]\nD=4\n",
         {{"S/A", "1"}, {"V/D", "4"}}},
        {"top level", "A=1\n[]\nB=2\n", {{"A", "1"}, {"B", "2"}}},
        {"equals sign in the value", "[S]\nK=a=b\n", {{"S/K", "a=b"}}},
        {"percent without two hex digits", "[S]\na%zz%4=1\n", {{"S/a%zz%4", "1"}}},
        {"empty value", "[S]\nK=\n", {{"S/K", ""}}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseSettingsFile(c.text), c.expected);
    }
}

TEST(SettingsFileFormat, WritesSectionsWithBareIntegersAndQuotedTexts) {
    const Map values{{"Settings/Focal Length", 900},
                     {"Settings/Last Image File", QStringLiteral("a \"b\"")},
                     {"Settings/Distance", -7}};
    // Keys sort by section and name, spaces in keys become %20, integers stay bare, and texts go
    // in quotes with inner quotes backslash-escaped.
    EXPECT_EQ(FormatSettingsFile(values), "[Settings]\n"
                                          "Distance=-7\n"
                                          "Focal%20Length=900\n"
                                          "Last%20Image%20File=\"a \\\"b\\\"\"\n");
}

TEST(SettingsFileFormat, WhatIsWrittenReadsBackAsText) {
    QString everyControl;
    for (char16_t c = 0; c < 0x20; ++c)
        everyControl += QChar(c);
    const Map values{
        {"Top", "t"},
        {"Settings/Focal Length", 900},
        {"Settings/Path", QString::fromUtf8("C:\\Dia's\\a;b=c,d \xe6\x97\xa5 \xf0\x9f\x99\x82")},
        {"Settings/Controls", everyControl + QChar(0x7F)},
        {"Settings/Spaces", "  both ends  "},
        {"Settings/Quoted", "\"x\""},
        {"Settings/sub/key", "nested"},
        {QString::fromUtf8("\xc3\x9c"
                           "ber [x]/%41 = ;#"),
         "odd names"},
        {"Z/Empty", ""},
    };
    Map expected = values;
    // Reading gives only text, so the integer comes back as "900".
    expected["Settings/Focal Length"] = "900";
    // Control characters, non-ASCII text, surrounding spaces, quotes, nested keys and a key
    // holding brackets, percent, equals and comment signs must all survive the round trip.
    EXPECT_EQ(ParseSettingsFile(FormatSettingsFile(values)), expected);
}

} // namespace
