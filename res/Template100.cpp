/*
 * Holds the about box as constant data: a table of controls and a dialog record that refers to it,
 * handed out by Template100 by reference. Nothing here runs code; whatever builds windows from a
 * DialogTemplate reads both.
 */
#include "Template100.h"

#include "MessageBox.h"
#include "Template100Ids.h"

#include <array>

namespace {

using namespace ControlStyle;
using K = ControlKind;

// Controls that code never addresses carry id -1; only OK and the two etched lines have ids. The
// icon control's text 128 names the program icon of AppIcon.h.
constexpr std::array<ControlTemplate, 14> kControls{{
    {IDOK, K::PushButton, DefaultButton | Group | TabStop, 35, 152, 56, 14, "OK"},
    {-1, K::Icon, 0, 7, 7, 18, 20, "128"},
    {-1, K::StaticText, NoPrefix, 41, 13, 65, 8, "Progammaversie 1.1"},
    // The maker's name and contact details.
    {-1, K::StaticText, 0, 7, 75, 104, 8, "AV Holvaro, W. Dekkering"},
    {-1, K::StaticText, 0, 7, 85, 52, 8, "Molenstraat 14"},
    {-1, K::StaticText, 0, 7, 95, 107, 8, "7791 XQ  Veenderwolde"},
    {-1, K::StaticText, 0, 7, 105, 69, 8, "Tel. +31 599 555 012"},
    {-1, K::StaticText, 0, 7, 115, 72, 8, "Fax +31 599 555 013"},
    {-1, K::StaticText, 0, 7, 125, 91, 8, "info@avholvaro.example"},
    {-1, K::StaticText, 0, 7, 135, 105, 8, "www.avholvaro.example"},
    {-1, K::StaticText, 0, 12, 42, 104, 8, "Vistamat is een gratis service-"},
    {-1, K::StaticText, 0, 20, 52, 86, 8, "programma van AV Holvaro"},
    {IDC_LINE_BELOW_SERVICE, K::EtchedLine, 0, 7, 66, 114, 1, ""},
    {IDC_LINE_BELOW_VERSION, K::EtchedLine, 0, 7, 35, 114, 1, ""},
}};

constexpr DialogTemplate kTemplate{
    100, "Info over Vistamat", 128, 173, "MS Sans Serif", 8, WindowStyle::SysMenu, kControls,
};

} // namespace

const DialogTemplate& Template100() {
    return kTemplate;
}
