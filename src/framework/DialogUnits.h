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

// The font a template asks for, or the application's own sans-serif family at the
// template's point size when that family is not installed.
QFont TemplateFont(const DialogTemplate& tmpl);
