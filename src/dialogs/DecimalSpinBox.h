#pragma once

#include <QDoubleSpinBox>

// A number with a full stop whatever the locale, a typed decimal comma read as one, the
// value within its range; its value changes when the typing ends (Enter, Tab) or on a step.
class DecimalSpinBox : public QDoubleSpinBox {
public:
    DecimalSpinBox(const QString& name, int decimals, double minimum, double maximum, double step);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    double valueFromText(const QString& text) const override;
    // A number typed beyond the range becomes the range's nearer end.
    void fixup(QString& input) const override;
};
