#pragma once

#include <QRect>

class QFont;
struct DialogTemplate;

// Pixels per 4 horizontal and per 8 vertical dialog units: the font's average character
// width (over the 52 letters A-Z, a-z, rounded) and its height.
struct DialogBaseUnits {
    int x;
    int y;
};

DialogBaseUnits BaseUnitsOf(const QFont& font);

// x * base.x / 4 and y * base.y / 8, each coordinate and extent rounded on its own.
QRect DialogUnitsToPixels(const QRect& units, DialogBaseUnits base);

// The font whose letters and height give a template its dialog units, at the template's
// point size: the family the template asks for, or where that is not installed Liberation
// Sans (the metrics of the most common sans-serif face), else the application's own
// sans-serif family.
QFont TemplateFont(const DialogTemplate& tmpl);

// The font a dialog built on templateFont draws its texts in. The templates were laid out
// for a font whose running text is narrow for its letters' average width, narrower than
// any free sans-serif face: where the template's own family is missing, the texts are
// drawn at the same size in the narrow face beside the family (Liberation Sans Narrow), or
// else in the family condensed to the same 82 %.
QFont DialogTextFont(const QFont& templateFont, const DialogTemplate& tmpl);
