/*
 * Maps each standard-screen button to that screen's usable size in centimetres. The constructor
 * registers one command handler per id in kStandardScreens. OnStandardScreen finds the clicked id,
 * stores its width and height and ends the dialog with IDCHOSEN. For example, the entry for
 * IDC_SCREEN_210X160 holds 200 by 150.
 */
#include "CScreenSizeDlg.h"

#include "ChoiceCodes.h"
#include "Template130.h"
#include "Template130Ids.h"

#include <array>

namespace {
struct StandardScreen {
    int id;
    std::int32_t widthCm; // usable size
    std::int32_t heightCm;
};

// Grouped by aspect ratio. The count of 29 matches the entries; a larger count would fill the
// remaining slots with zeros.
constexpr std::array<StandardScreen, 29> kStandardScreens{{
    // 1 : 1
    {IDC_SCREEN_210X210, 200, 200},
    {IDC_SCREEN_250X250, 240, 240},
    {IDC_SCREEN_300X300, 290, 290},
    {IDC_SCREEN_350X350, 340, 340},
    {IDC_SCREEN_400X400, 390, 390},
    {IDC_SCREEN_500X500, 490, 490},
    {IDC_SCREEN_600X600, 590, 590},
    // 1.33 : 1
    {IDC_SCREEN_210X160, 200, 150},
    {IDC_SCREEN_240X180, 230, 170},
    {IDC_SCREEN_280X210, 270, 200},
    {IDC_SCREEN_320X245, 310, 235},
    {IDC_SCREEN_360X270, 350, 260},
    {IDC_SCREEN_400X300, 390, 290},
    {IDC_SCREEN_500X380, 490, 370},
    {IDC_SCREEN_600X450, 590, 440},
    // 1.5 : 1
    {IDC_SCREEN_240X160, 230, 150},
    {IDC_SCREEN_310X210, 300, 200},
    {IDC_SCREEN_370X250, 360, 240},
    {IDC_SCREEN_450X300, 440, 290},
    {IDC_SCREEN_500X340, 490, 330},
    {IDC_SCREEN_600X400, 590, 390},
    // 2 : 1
    {IDC_SCREEN_410X210, 400, 200},
    {IDC_SCREEN_500X250, 490, 240},
    {IDC_SCREEN_600X300, 590, 290},
    {IDC_SCREEN_800X400, 790, 390},
    // 3 : 1
    {IDC_SCREEN_610X210, 600, 200},
    {IDC_SCREEN_750X250, 740, 240},
    {IDC_SCREEN_900X300, 890, 290},
    {IDC_SCREEN_1200X400, 1190, 390},
}};
} // namespace

CScreenSizeDlg::CScreenSizeDlg(QWidget* parent) : CDialog(Template130(), parent) {
    for (const StandardScreen& screen : kStandardScreens) {
        // A range from id to id, so each handler answers one button only.
        Messages().CommandRange(screen.id, screen.id,
                                [this](int id) { return OnStandardScreen(id); });
    }
}

bool CScreenSizeDlg::OnStandardScreen(int id) {
    for (const StandardScreen& screen : kStandardScreens) {
        if (screen.id == id) {
            chosenWidth_ = screen.widthCm;
            chosenHeight_ = screen.heightCm;
            // Stops at the first match, and the handler reports the command as handled either way.
            EndDialog(IDCHOSEN);
            break;
        }
    }
    return true;
}
