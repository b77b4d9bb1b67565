/*
 * Describes the calculator window as constant data: screen and slide sizes with their preset
 * buttons, a preview frame, and three rows (focal length, distance and image width), each a
 * slider, an edit field and a spin control with a radio button. Template102 hands out the record
 * by reference, and the record lives for the whole program.
 */
#include "Template102.h"

#include "Template102Ids.h"

#include <array>

namespace {

using namespace ControlStyle;
using K = ControlKind;

// Edits for whole numbers add Number: screen sizes and image width, which EditedValues holds as
// integers in centimetres.
constexpr std::uint32_t kNumberEdit = RightAlign | Number | Border | TabStop;
// Slide sizes, focal length and distance are shown with decimals (one, one and two in
// DisplayedValuesOf), so their edits leave Number out.
constexpr std::uint32_t kTextEdit = RightAlign | Border | TabStop;

// The array size must match the entries: with fewer, the rest become value-initialised controls;
// with more, it fails to compile. Only the first of the three radio buttons has Group, so the
// three form one set in the order of EditedValues::resultSelection (0 focal length, 1 distance, 2
// image width).
constexpr std::array<ControlTemplate, 33> kControls{{
    {IDC_PREVIEW, K::Frame, 0, 7, 7, 240, 148, ""},
    {-1, K::GroupBox, 0, 255, 7, 74, 61, "Scherm"},
    {-1, K::StaticText, Group, 259, 21, 28, 8, "Breedte"},
    {IDC_SCREEN_WIDTH, K::Edit, kNumberEdit, 287, 19, 24, 12, ""},
    {-1, K::StaticText, Group, 313, 21, 10, 8, "cm"},
    {-1, K::StaticText, Group, 259, 35, 24, 8, "Hoogte"},
    {IDC_SCREEN_HEIGHT, K::Edit, kNumberEdit, 287, 33, 24, 12, ""},
    {-1, K::StaticText, Group, 313, 35, 10, 8, "cm"},
    {IDC_SCREEN_SIZES, K::PushButton, TabStop, 261, 50, 62, 14, "Standaardmaten..."},
    {-1, K::GroupBox, 0, 255, 73, 74, 61, "Diaraampjes"},
    {-1, K::StaticText, Group, 259, 87, 28, 8, "Breedte"},
    {IDC_SLIDE_WIDTH, K::Edit, kTextEdit, 287, 85, 24, 12, ""},
    {-1, K::StaticText, Group, 313, 87, 12, 8, "mm"},
    {-1, K::StaticText, Group, 259, 101, 26, 8, "Hoogte"},
    {IDC_SLIDE_HEIGHT, K::Edit, kTextEdit, 287, 99, 24, 12, ""},
    {-1, K::StaticText, Group, 313, 101, 12, 8, "mm"},
    {IDC_SLIDE_MOUNTS, K::PushButton, TabStop, 261, 116, 62, 14, "Standaardmaten..."},
    {IDC_OPTIONS, K::PushButton, TabStop, 255, 142, 74, 14, "Opties..."},
    {-1, K::GroupBox, 0, 7, 162, 322, 29, "Brandpuntsafstand in mm"},
    {IDC_FOCAL_SLIDER, K::Trackbar, TabStop, 12, 172, 230, 15, ""},
    {IDC_FOCAL_LENGTH, K::Edit, kTextEdit, 247, 173, 27, 12, ""},
    {IDC_FOCAL_SPIN, K::UpDown, ArrowKeys, 274, 172, 11, 14, ""},
    {-1, K::GroupBox, 0, 7, 196, 322, 29, "Projectie-afstand in m"},
    {IDC_DISTANCE_SLIDER, K::Trackbar, TabStop, 12, 206, 230, 15, ""},
    {IDC_DISTANCE, K::Edit, kTextEdit, 247, 207, 27, 12, ""},
    {IDC_DISTANCE_SPIN, K::UpDown, ArrowKeys, 274, 206, 11, 14, ""},
    {-1, K::GroupBox, 0, 7, 230, 322, 29, "Beeldbreedte in cm"},
    {IDC_IMAGE_WIDTH_SLIDER, K::Trackbar, TabStop, 12, 240, 230, 15, ""},
    {IDC_IMAGE_WIDTH, K::Edit, kNumberEdit, 247, 241, 27, 12, ""},
    {IDC_IMAGE_WIDTH_SPIN, K::UpDown, ArrowKeys, 274, 240, 11, 14, ""},
    {IDC_DETERMINE_FOCAL_LENGTH, K::RadioButton, Group, 290, 172, 34, 14, "Bepalen"},
    {IDC_DETERMINE_DISTANCE, K::RadioButton, 0, 290, 206, 34, 14, "Bepalen"},
    {IDC_DETERMINE_IMAGE_WIDTH, K::RadioButton, 0, 290, 240, 34, 14, "Bepalen"},
}};

constexpr DialogTemplate kTemplate{
    102,
    "AV Holvaro - Vistamat",
    336,
    266,
    "MS Sans Serif",
    8,
    WindowStyle::SysMenu | WindowStyle::MinimizeBox | WindowStyle::AppWindow,
    kControls,
};

} // namespace

const DialogTemplate& Template102() {
    return kTemplate;
}
