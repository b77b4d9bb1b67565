#include "DialogUnits.h"
#include "DialogTemplate.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {
TEST(DialogUnits, ConvertEachCoordinateRoundingHalvesUp) {
    const DialogBaseUnits base{6, 13};
    EXPECT_EQ(DialogUnitsToPixels(QRect(7, 7, 240, 148), base), QRect(11, 11, 360, 241));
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
} // namespace
