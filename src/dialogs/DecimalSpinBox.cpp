/*
 * A QDoubleSpinBox that reads a typed comma as a full stop wherever it takes text in (validate,
 * valueFromText, fixup) and writes numbers in the C locale. Validate lets an out-of-range number
 * stand as Intermediate, and fixup then clamps it when the edit is committed.
 */
#include "DecimalSpinBox.h"

#include <QRegularExpression>

#include <algorithm>

DecimalSpinBox::DecimalSpinBox(const QString& name, int decimals, double minimum, double maximum,
                               double step) {
    setObjectName(name);
    setLocale(QLocale::c());
    setDecimals(decimals);
    setRange(minimum, maximum);
    setSingleStep(step);
    setKeyboardTracking(false);
    setAccelerated(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

QValidator::State DecimalSpinBox::validate(QString& text, int& pos) const {
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const QValidator::State state = QDoubleSpinBox::validate(text, pos);
    // A number beyond the range may be typed whole; Enter or leaving the field makes it the
    // range's end.
    const QRegularExpression number(
        QStringLiteral("^\\s*[0-9]{1,9}(\\.[0-9]{0,%1})?\\s*$").arg(decimals()));
    if (state == QValidator::Invalid && number.match(text).hasMatch())
        return QValidator::Intermediate;
    return state;
}

double DecimalSpinBox::valueFromText(const QString& text) const {
    QString read = text;
    return QDoubleSpinBox::valueFromText(read.replace(QLatin1Char(','), QLatin1Char('.')));
}

void DecimalSpinBox::fixup(QString& input) const {
    QString text = input.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    bool read = false;
    const double typed = QLocale::c().toDouble(text, &read);
    // With a range of 0 to 100, '250,5' reads as 250.5 and becomes the text of 100. Unreadable
    // text goes to the base fixup.
    if (read)
        input = textFromValue(std::clamp(typed, minimum(), maximum()));
    else
        QDoubleSpinBox::fixup(input);
}
