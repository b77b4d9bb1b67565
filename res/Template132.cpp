/*
 * Describes the options dialog as constant data: three edits for maxima with their units,
 * seventeen checkboxes for the standard focal lengths, a snap checkbox, and OK and Annuleren.
 * Template132 returns the record by reference.
 */
#include "Template132.h"

#include "MessageBox.h"
#include "Template132Ids.h"

#include <array>

namespace {

using namespace ControlStyle;
using K = ControlKind;

// The three maxima edits share one style with Number and right alignment; their units are
// millimetres, metres and centimetres, as Template132Ids.h notes.
constexpr std::uint32_t kNumberEdit = Border | TabStop | RightAlign | Number;

// The seventeen checkboxes follow StandardFocalLengths in order and carry consecutive ids 1045 to
// 1061, so checkbox i matches index i of StandardChecks in LensRaster.h. Adding a standard length
// needs a new entry in both tables and a new id. The boxes stand in three columns of six, six and
// five, with first numbers 13, 61 and 111.
constexpr std::array<ControlTemplate, 31> kControls{{
    {-1, K::StaticText, 0, 13, 20, 96, 8, "Maximale brandpuntsafstand"},
    {IDC_MAX_FOCAL_LENGTH, K::Edit, kNumberEdit, 111, 18, 25, 12, ""},
    {-1, K::StaticText, 0, 140, 20, 12, 8, "mm"},
    {-1, K::StaticText, 0, 13, 35, 94, 8, "Maximale projectie-afstand"},
    {IDC_MAX_DISTANCE, K::Edit, kNumberEdit, 111, 33, 25, 12, ""},
    {-1, K::StaticText, 0, 140, 35, 8, 8, "m"},
    {-1, K::StaticText, 0, 13, 50, 83, 8, "Maximale schermbreedte"},
    {IDC_MAX_IMAGE_WIDTH, K::Edit, kNumberEdit, 111, 48, 25, 12, ""},
    {-1, K::StaticText, 0, 140, 50, 10, 8, "cm"},
    {-1, K::GroupBox, 0, 7, 72, 148, 104, "Standaard brandpuntsafstanden"},
    {IDC_STANDARD_25MM, K::CheckBox, TabStop, 13, 84, 37, 10, "25 mm"},
    {IDC_STANDARD_35MM, K::CheckBox, TabStop, 13, 96, 37, 10, "35 mm"},
    {IDC_STANDARD_45MM, K::CheckBox, TabStop, 13, 108, 37, 10, "45 mm"},
    {IDC_STANDARD_50MM, K::CheckBox, TabStop, 13, 120, 37, 10, "50 mm"},
    {IDC_STANDARD_60MM, K::CheckBox, TabStop, 13, 132, 37, 10, "60 mm"},
    {IDC_STANDARD_70MM, K::CheckBox, TabStop, 13, 144, 37, 10, "70 mm"},
    {IDC_STANDARD_85MM, K::CheckBox, TabStop, 61, 84, 37, 10, "85 mm"},
    {IDC_STANDARD_90MM, K::CheckBox, TabStop, 61, 96, 37, 10, "90 mm"},
    {IDC_STANDARD_93MM, K::CheckBox, TabStop, 61, 108, 37, 10, "93 mm"},
    {IDC_STANDARD_105MM, K::CheckBox, TabStop, 61, 120, 41, 10, "105 mm"},
    {IDC_STANDARD_120MM, K::CheckBox, TabStop, 61, 132, 41, 10, "120 mm"},
    {IDC_STANDARD_135MM, K::CheckBox, TabStop, 61, 144, 41, 10, "135 mm"},
    {IDC_STANDARD_150MM, K::CheckBox, TabStop, 111, 84, 41, 10, "150 mm"},
    {IDC_STANDARD_180MM, K::CheckBox, TabStop, 111, 96, 41, 10, "180 mm"},
    {IDC_STANDARD_200MM, K::CheckBox, TabStop, 111, 108, 41, 10, "200 mm"},
    {IDC_STANDARD_250MM, K::CheckBox, TabStop, 111, 120, 41, 10, "250 mm"},
    {IDC_STANDARD_300MM, K::CheckBox, TabStop, 111, 132, 41, 10, "300 mm"},
    {IDC_SNAP, K::CheckBox, TabStop, 13, 161, 129, 10, "Op standaardwaarden inklikken"},
    {IDOK, K::PushButton, DefaultButton | TabStop, 26, 186, 50, 14, "OK"},
    {IDCANCEL, K::PushButton, TabStop, 84, 186, 50, 14, "Annuleren"},
    {-1, K::GroupBox, 0, 7, 7, 148, 59, "Maximale waarden"},
}};

constexpr DialogTemplate kTemplate{
    132, "Opties", 162, 207, "MS Sans Serif", 8, WindowStyle::SysMenu, kControls,
};

} // namespace

const DialogTemplate& Template132() {
    return kTemplate;
}
