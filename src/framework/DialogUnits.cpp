/*
 * Converts template layouts from dialog units to pixels: BaseUnitsOf measures a font and
 * DialogUnitsToPixels scales rectangles by the result. TemplateFont picks the font whose metrics
 * define the units. DialogTextFont derives the font the texts are drawn in from that choice, so it
 * needs TemplateFont's answer for the same template.
 */
#include "DialogUnits.h"

#include "DialogTemplate.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>

namespace {
// a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c) {
    const long long p = static_cast<long long>(a) * b;
    // Doubling p and adding c before dividing by 2c rounds halves away from zero: 10*7/4 = 17.5
    // gives (140+4)/8 = 18, and -10*7/4 gives -18.
    const long long q = p >= 0 ? (2 * p + c) / (2 * c) : -((-2 * p + c) / (2 * c));
    return static_cast<int>(q);
}

const QString kSubstitute = QStringLiteral("Liberation Sans");
const QString kSubstituteNarrow = QStringLiteral("Liberation Sans Narrow");
// The narrow face's width against the regular one's, in per cent.
constexpr int kNarrowStretch = 82;

QString TemplateFamily(const DialogTemplate& tmpl) {
    return QString::fromUtf8(tmpl.fontName.data(), static_cast<qsizetype>(tmpl.fontName.size()));
}
} // namespace

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // letters/26 is twice the average width, and adding 1 before halving rounds it: 338 pixels
    // gives 13, then 7.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

QRect DialogUnitsToPixels(const QRect& units, DialogBaseUnits base) {
    return {MulDiv(units.x(), base.x, 4), MulDiv(units.y(), base.y, 8),
            MulDiv(units.width(), base.x, 4), MulDiv(units.height(), base.y, 8)};
}

QFont TemplateFont(const DialogTemplate& tmpl) {
    QFont font = QApplication::font();
    if (const QString family = TemplateFamily(tmpl); QFontDatabase::hasFamily(family)) {
        font.setFamily(family);
    } else if (QFontDatabase::hasFamily(kSubstitute)) {
        font.setFamily(kSubstitute);
    }
    font.setPointSize(tmpl.fontPointSize);
    return font;
}

QFont DialogTextFont(const QFont& templateFont, const DialogTemplate& tmpl) {
    QFont font = templateFont;
    // The families are equal only when the requested family was installed, and then the text font
    // is not narrowed.
    if (templateFont.family() == TemplateFamily(tmpl)) {
        return font;
    }
    if (templateFont.family() == kSubstitute && QFontDatabase::hasFamily(kSubstituteNarrow)) {
        font.setFamily(kSubstituteNarrow);
    } else {
        font.setStretch(kNarrowStretch);
    }
    return font;
}
