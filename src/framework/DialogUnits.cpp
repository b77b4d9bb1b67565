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
    const long long q = p >= 0 ? (2 * p + c) / (2 * c) : -((-2 * p + c) / (2 * c));
    return static_cast<int>(q);
}
} // namespace

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

QRect DialogUnitsToPixels(const QRect& units, DialogBaseUnits base) {
    return {MulDiv(units.x(), base.x, 4), MulDiv(units.y(), base.y, 8),
            MulDiv(units.width(), base.x, 4), MulDiv(units.height(), base.y, 8)};
}

QFont TemplateFont(const DialogTemplate& tmpl) {
    const QString family =
        QString::fromUtf8(tmpl.fontName.data(), static_cast<qsizetype>(tmpl.fontName.size()));
    QFont font = QApplication::font();
    if (QFontDatabase::hasFamily(family)) {
        font.setFamily(family);
    }
    font.setPointSize(tmpl.fontPointSize);
    return font;
}
