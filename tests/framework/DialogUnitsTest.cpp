/*
 * Tests how dialog-template units convert to pixels, how base units come from a font, and which
 * fonts a template gets for its grid and its texts.
 */
#include "DialogUnits.h"
#include "DialogTemplate.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {
TEST(DialogUnits, ConvertEachCoordinateRoundingHalvesUp) {
    const DialogBaseUnits base{6, 13};
    // With base {6, 13}, x and width scale by 6/4 and y and height by 13/8, rounding halves up: 7
    // gives 10.5 and then 11, and 148 gives 240.5 and then 241.
    EXPECT_EQ(DialogUnitsToPixels(QRect(7, 7, 240, 148), base), QRect(11, 11, 360, 241));
    // 266 × 13/8 = 432.25, which rounds down to 432.
    EXPECT_EQ(DialogUnitsToPixels(QRect(0, 0, 336, 266), base), QRect(0, 0, 504, 432));
    EXPECT_EQ(DialogUnitsToPixels(QRect(1, 1, 2, 3), base), QRect(2, 2, 3, 5));
}

TEST(DialogUnits, BaseUnitsComeFromTheFontsLettersAndHeight) {
    QFont font;
    font.setPointSize(8);
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const DialogBaseUnits base = BaseUnitsOf(font);
    // The 52 letters span twice the average width, so adding 1 and halving rounds the average to
    // the nearest whole pixel.
    EXPECT_EQ(base.x, (letters / 26 + 1) / 2);
    EXPECT_EQ(base.y, metrics.height());
    EXPECT_GT(base.x, 0);
}

TEST(DialogUnits, AMissingTemplateFontFallsBackToTheDefaultFamilyAtItsSize) {
    const DialogTemplate tmpl{1, "", 10, 10, "No Such Font Family", 8, 0, {}};
    const QFont font = TemplateFont(tmpl);
    EXPECT_EQ(font.pointSize(), 8);
    EXPECT_NE(font.family(), QStringLiteral("No Such Font Family"));
}

TEST(DialogUnits, TextsAreDrawnNarrowUnlessTheTemplatesOwnFamilyIsThere) {
    const struct {
        const char* name;
        std::string_view asked;
        QString grid;  // the family the dialog units come from
        QString texts; // the family the texts are drawn in
        int stretch;
    } cases[] = {
        {"own family installed", "DejaVu Sans", "DejaVu Sans", "DejaVu Sans", QFont::AnyStretch},
        {"missing: Liberation Sans, texts in its narrow face", "MS Sans Serif", "Liberation Sans",
         "Liberation Sans Narrow", QFont::AnyStretch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DialogTemplate tmpl{1, "", 10, 10, c.asked, 8, 0, {}};
        const QFont grid = TemplateFont(tmpl);
        // The grid font fixes the unit sizes; DialogTextFont derives the face the texts are drawn
        // in. The expected families depend on the fonts installed.
        const QFont texts = DialogTextFont(grid, tmpl);
        EXPECT_EQ(QFontInfo(grid).family(), c.grid);
        EXPECT_EQ(QFontInfo(texts).family(), c.texts);
        EXPECT_EQ(texts.pointSize(), 8);
        EXPECT_EQ(texts.stretch(), c.stretch);
    }
}

TEST(DialogUnits, AFamilyWithoutANarrowFaceIsCondensed) {
    const DialogTemplate tmpl{1, "", 10, 10, "MS Sans Serif", 8, 0, {}};
    QFont grid = TemplateFont(tmpl);
    grid.setFamily(QStringLiteral("DejaVu Sans"));
    const QFont texts = DialogTextFont(grid, tmpl);
    EXPECT_EQ(texts.family(), QStringLiteral("DejaVu Sans"));
    // When no narrow face exists, the family is kept and stretched to 82, and the width check
    // confirms that the text comes out under 90 percent of the grid font's width.
    EXPECT_EQ(texts.stretch(), 82);
    EXPECT_LT(QFontMetricsF(texts).horizontalAdvance(QStringLiteral("projectiescherm")),
              0.9 * QFontMetricsF(grid).horizontalAdvance(QStringLiteral("projectiescherm")));
}
} // namespace
