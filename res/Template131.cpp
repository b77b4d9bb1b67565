/*
 * Describes the picker of standard slide mounts as constant data: one group box per film format
 * with a button per mount, a portrait checkbox and a cancel button, returned by Template131 by
 * reference.
 */
#include "Template131.h"

#include "MessageBox.h"
#include "Template131Ids.h"

#include <array>

namespace {

using namespace ControlStyle;
using K = ControlKind;

// The asterisk in the 24 x 36 Wess 002 caption marks the standard format, as the last static text
// explains. The group boxes' fourth number follows their button count: 53 for two, 70 for three,
// 87 for four. IDC_PORTRAIT is the only checkbox, and Annuleren the default button.
constexpr std::array<ControlTemplate, 22> kControls{{
    {IDCANCEL, K::PushButton, DefaultButton | TabStop, 163, 72, 52, 14, "Annuleren"},
    {-1, K::GroupBox, CenterCaption, 7, 7, 68, 87, "Kleinbeeld 24 x 36"},
    {IDC_24X36_WESS_001, K::PushButton, TabStop, 15, 21, 52, 14, "Wess 001"},
    {IDC_24X36_WESS_002, K::PushButton, TabStop, 15, 38, 52, 14, "  Wess 002 *"},
    {IDC_24X36_WESS_004, K::PushButton, TabStop, 15, 55, 52, 14, "Wess 004"},
    {IDC_24X36_WESS_500, K::PushButton, TabStop, 15, 72, 52, 14, "Wess 500"},
    {-1, K::GroupBox, CenterCaption, 81, 7, 68, 53, "Superslide 4 x 4"},
    {IDC_4X4_WESS_001, K::PushButton, TabStop, 89, 21, 52, 14, "Wess 001"},
    {IDC_4X4_WESS_002, K::PushButton, TabStop, 89, 38, 52, 14, "Wess 002"},
    {-1, K::GroupBox, CenterCaption, 155, 7, 68, 53, "Rolfilm 6 x 4.5"},
    {IDC_6X45_WESS_002, K::PushButton, TabStop, 163, 21, 52, 14, "Wess 002"},
    {IDC_6X45_WESS_400, K::PushButton, TabStop, 163, 38, 52, 14, "Wess 400"},
    {-1, K::GroupBox, CenterCaption, 229, 7, 68, 70, "Rolfilm 6 x 6"},
    {IDC_6X6_WESS_001, K::PushButton, TabStop, 237, 21, 52, 14, "Wess 001"},
    {IDC_6X6_WESS_301, K::PushButton, TabStop, 237, 38, 52, 14, "Wess 301"},
    {IDC_6X6_WESS_500, K::PushButton, TabStop, 237, 55, 52, 14, "Wess 500"},
    {-1, K::GroupBox, CenterCaption, 303, 7, 68, 70, "Rolfilm 6 x 7"},
    {IDC_6X7_WESS_067, K::PushButton, TabStop, 311, 21, 52, 14, "Wess 067"},
    {IDC_6X7_WESS_701, K::PushButton, TabStop, 311, 38, 52, 14, "Wess 701"},
    {IDC_6X7_WESS_702, K::PushButton, TabStop, 311, 55, 52, 14, "Wess 702"},
    {IDC_PORTRAIT, K::CheckBox, TabStop, 86, 74, 59, 10, "Staande dia's"},
    {-1, K::StaticText, 0, 299, 87, 72, 8, "* = Standaardformaat"},
}};

constexpr DialogTemplate kTemplate{
    131, "Diarahmen", 378, 102, "MS Sans Serif", 8, WindowStyle::SysMenu, kControls,
};

} // namespace

const DialogTemplate& Template131() {
    return kTemplate;
}
