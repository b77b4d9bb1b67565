#include "CScreenSizeDlg.h"

#include "ChoiceCodes.h"
#include "Template130.h"

#include <array>

namespace {
struct StandardScreen {
    int id;
    std::int32_t widthCm; // usable size
    std::int32_t heightCm;
};

constexpr std::array<StandardScreen, 29> kStandardScreens{{
    // 1 : 1
    {1026, 200, 200},
    {1027, 240, 240},
    {1028, 290, 290},
    {1029, 340, 340},
    {1030, 390, 390},
    {1031, 490, 490},
    {1032, 590, 590},
    // 1.33 : 1
    {1033, 200, 150},
    {1034, 230, 170},
    {1035, 270, 200},
    {1036, 310, 235},
    {1037, 350, 260},
    {1038, 390, 290},
    {1039, 490, 370},
    {1040, 590, 440},
    // 1.5 : 1
    {1041, 230, 150},
    {1042, 300, 200},
    {1043, 360, 240},
    {1044, 440, 290},
    {1045, 490, 330},
    {1046, 590, 390},
    // 2 : 1
    {1047, 400, 200},
    {1048, 490, 240},
    {1049, 590, 290},
    {1050, 790, 390},
    // 3 : 1
    {1051, 600, 200},
    {1052, 740, 240},
    {1053, 890, 290},
    {1054, 1190, 390},
}};
} // namespace

CScreenSizeDlg::CScreenSizeDlg(QWidget* parent) : CDialog(Template130(), parent) {
    for (const StandardScreen& screen : kStandardScreens) {
        Messages().CommandRange(screen.id, screen.id,
                                [this](int id) { return OnStandardScreen(id); });
    }
}

bool CScreenSizeDlg::OnStandardScreen(int id) {
    for (const StandardScreen& screen : kStandardScreens) {
        if (screen.id == id) {
            chosenWidth_ = screen.widthCm;
            chosenHeight_ = screen.heightCm;
            EndDialog(IDCHOSEN);
            break;
        }
    }
    return true;
}
