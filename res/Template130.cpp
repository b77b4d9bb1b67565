/*
 * Describes the picker of standard mobile projection screens as constant data: five group boxes,
 * one per aspect ratio, each holding a column of buttons whose captions give outer width and
 * height in centimetres, plus a cancel button and a three-line note. Template130 hands out the
 * record by reference.
 */
#include "Template130.h"

#include "MessageBox.h"
#include "Template130Ids.h"

#include <array>

namespace {

using namespace ControlStyle;
using K = ControlKind;

// All five group boxes share this style, so their captions are centred alike; changing it here
// changes every box.
constexpr std::uint32_t kGroupBox = CenterCaption;

// Each button's id spells the size its caption shows, so a caption and its id must change
// together. A group box's fourth number grows by about 17 per button: 87 for four buttons, 121 for
// six, 138 for seven, 155 for eight. Annuleren is the default button and there is no OK button.
// The array size, 38, must equal the entry count, or value-initialised controls are added at the
// end.
constexpr std::array<ControlTemplate, 38> kControls{{
    {IDCANCEL, K::PushButton, DefaultButton | TabStop, 274, 141, 52, 14, "Annuleren"},
    {-1, K::GroupBox, kGroupBox, 7, 7, 68, 138, "Verhouding 1 : 1"},
    {IDC_SCREEN_210X210, K::PushButton, TabStop, 15, 21, 52, 14, "210 x 210 cm"},
    {IDC_SCREEN_250X250, K::PushButton, TabStop, 15, 39, 52, 14, "250 x 250 cm"},
    {IDC_SCREEN_300X300, K::PushButton, TabStop, 15, 56, 52, 14, "300 x 300 cm"},
    {IDC_SCREEN_350X350, K::PushButton, TabStop, 15, 73, 52, 14, "350 x 350 cm"},
    {IDC_SCREEN_400X400, K::PushButton, TabStop, 15, 90, 52, 14, "400 x 400 cm"},
    {IDC_SCREEN_500X500, K::PushButton, TabStop, 15, 107, 52, 14, "500 x 500 cm"},
    {IDC_SCREEN_600X600, K::PushButton, TabStop, 15, 124, 52, 14, "600 x 600 cm"},
    {-1, K::GroupBox, kGroupBox, 81, 7, 68, 155, "Verhouding 1.33 : 1"},
    {IDC_SCREEN_210X160, K::PushButton, TabStop, 89, 21, 52, 14, "210 x 160 cm"},
    {IDC_SCREEN_240X180, K::PushButton, TabStop, 89, 39, 52, 14, "240 x 180 cm"},
    {IDC_SCREEN_280X210, K::PushButton, TabStop, 89, 56, 52, 14, "280 x 210 cm"},
    {IDC_SCREEN_320X245, K::PushButton, TabStop, 89, 73, 52, 14, "320 x 245 cm"},
    {IDC_SCREEN_360X270, K::PushButton, TabStop, 89, 90, 52, 14, "360 x 270 cm"},
    {IDC_SCREEN_400X300, K::PushButton, TabStop, 89, 107, 52, 14, "400 x 300 cm"},
    {IDC_SCREEN_500X380, K::PushButton, TabStop, 89, 124, 52, 14, "500 x 380 cm"},
    {IDC_SCREEN_600X450, K::PushButton, TabStop, 89, 141, 52, 14, "600 x 450 cm"},
    {-1, K::GroupBox, kGroupBox, 155, 7, 68, 121, "Verhouding 1.5 : 1"},
    {IDC_SCREEN_240X160, K::PushButton, TabStop, 163, 21, 52, 14, "240 x 160 cm"},
    {IDC_SCREEN_310X210, K::PushButton, TabStop, 163, 39, 52, 14, "310 x 210 cm"},
    {IDC_SCREEN_370X250, K::PushButton, TabStop, 163, 56, 52, 14, "370 x 250 cm"},
    {IDC_SCREEN_450X300, K::PushButton, TabStop, 163, 73, 52, 14, "450 x 300 cm"},
    {IDC_SCREEN_500X340, K::PushButton, TabStop, 163, 90, 52, 14, "500 x 340 cm"},
    {IDC_SCREEN_600X400, K::PushButton, TabStop, 163, 107, 52, 14, "600 x 400 cm"},
    {-1, K::GroupBox, kGroupBox, 229, 7, 68, 87, "Verhouding 2 : 1"},
    {IDC_SCREEN_410X210, K::PushButton, TabStop, 237, 21, 52, 14, "410 x 210 cm"},
    {IDC_SCREEN_500X250, K::PushButton, TabStop, 237, 39, 52, 14, "500 x 250 cm"},
    {IDC_SCREEN_600X300, K::PushButton, TabStop, 237, 56, 52, 14, "600 x 300 cm"},
    {IDC_SCREEN_800X400, K::PushButton, TabStop, 237, 73, 52, 14, "800 x 400 cm"},
    {-1, K::GroupBox, kGroupBox, 303, 7, 68, 87, "Verhouding 3 : 1"},
    {IDC_SCREEN_610X210, K::PushButton, TabStop, 311, 21, 52, 14, "610 x 210 cm"},
    {IDC_SCREEN_750X250, K::PushButton, TabStop, 311, 39, 52, 14, "750 x 250 cm"},
    {IDC_SCREEN_900X300, K::PushButton, TabStop, 311, 56, 52, 14, "900 x 300 cm"},
    {IDC_SCREEN_1200X400, K::PushButton, TabStop, 311, 73, 52, 14, "1200 x 400 cm"},
    {-1, K::StaticText, 0, 230, 98, 138, 8, "Opmerking: De bruikbare maat van het projectie-"},
    {-1, K::StaticText, 0, 230, 108, 135, 8, "scherm is steeds 10 cm smaller en lager"},
    {-1, K::StaticText, 0, 230, 118, 101, 8, "dan de genoemde buitenmaten."},
}};

// Only the system menu style, without the minimise box that the calculator window of template 102
// has.
constexpr DialogTemplate kTemplate{
    130,
    "AV Holvaro - Mobiele projectieschermen",
    378,
    169,
    "MS Sans Serif",
    8,
    WindowStyle::SysMenu,
    kControls,
};

} // namespace

const DialogTemplate& Template130() {
    return kTemplate;
}
