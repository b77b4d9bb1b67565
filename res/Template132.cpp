#include "Template132.h"

#include <array>

namespace {

using namespace ControlStyle;
using K = ControlKind;

constexpr std::uint32_t kNumberEdit = Border | TabStop | RightAlign | Number;

constexpr std::array<ControlTemplate, 31> kControls{{
    {-1, K::StaticText, 0, 13, 20, 96, 8, "Maximale brandpuntsafstand"},
    {1042, K::Edit, kNumberEdit, 111, 18, 25, 12, ""},
    {-1, K::StaticText, 0, 140, 20, 12, 8, "mm"},
    {-1, K::StaticText, 0, 13, 35, 94, 8, "Maximale projectie-afstand"},
    {1043, K::Edit, kNumberEdit, 111, 33, 25, 12, ""},
    {-1, K::StaticText, 0, 140, 35, 8, 8, "m"},
    {-1, K::StaticText, 0, 13, 50, 83, 8, "Maximale schermbreedte"},
    {1044, K::Edit, kNumberEdit, 111, 48, 25, 12, ""},
    {-1, K::StaticText, 0, 140, 50, 10, 8, "cm"},
    {-1, K::GroupBox, 0, 7, 72, 148, 104, "Standaard brandpuntsafstanden"},
    {1045, K::CheckBox, TabStop, 13, 84, 37, 10, "25 mm"},
    {1046, K::CheckBox, TabStop, 13, 96, 37, 10, "35 mm"},
    {1047, K::CheckBox, TabStop, 13, 108, 37, 10, "45 mm"},
    {1048, K::CheckBox, TabStop, 13, 120, 37, 10, "50 mm"},
    {1049, K::CheckBox, TabStop, 13, 132, 37, 10, "60 mm"},
    {1050, K::CheckBox, TabStop, 13, 144, 37, 10, "70 mm"},
    {1051, K::CheckBox, TabStop, 61, 84, 37, 10, "85 mm"},
    {1052, K::CheckBox, TabStop, 61, 96, 37, 10, "90 mm"},
    {1053, K::CheckBox, TabStop, 61, 108, 37, 10, "93 mm"},
    {1054, K::CheckBox, TabStop, 61, 120, 41, 10, "105 mm"},
    {1055, K::CheckBox, TabStop, 61, 132, 41, 10, "120 mm"},
    {1056, K::CheckBox, TabStop, 61, 144, 41, 10, "135 mm"},
    {1057, K::CheckBox, TabStop, 111, 84, 41, 10, "150 mm"},
    {1058, K::CheckBox, TabStop, 111, 96, 41, 10, "180 mm"},
    {1059, K::CheckBox, TabStop, 111, 108, 41, 10, "200 mm"},
    {1060, K::CheckBox, TabStop, 111, 120, 41, 10, "250 mm"},
    {1061, K::CheckBox, TabStop, 111, 132, 41, 10, "300 mm"},
    {1062, K::CheckBox, TabStop, 13, 161, 129, 10, "Op standaardwaarden inklikken"},
    {1, K::PushButton, DefaultButton | TabStop, 26, 186, 50, 14, "OK"},
    {2, K::PushButton, TabStop, 84, 186, 50, 14, "Annuleren"},
    {-1, K::GroupBox, 0, 7, 7, 148, 59, "Maximale waarden"},
}};

constexpr DialogTemplate kTemplate{
    132, "Opties", 162, 207, "MS Sans Serif", 8, WindowStyle::SysMenu, kControls,
};

} // namespace

const DialogTemplate& Template132() {
    return kTemplate;
}
