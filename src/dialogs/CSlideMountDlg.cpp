#include "CSlideMountDlg.h"

#include "ChoiceCodes.h"
#include "DataExchange.h"
#include "Template131.h"

#include <array>

namespace {
constexpr int IDC_PORTRAIT = 1041;

// A mount's window as used for a landscape slide, in tenths of a millimetre.
struct StandardMount {
    int id;
    std::int32_t longSide;
    std::int32_t shortSide;
};

// By group from left to right, then top to bottom; the ids do not follow that order.
constexpr std::array<StandardMount, 14> kStandardMounts{{
    // Kleinbeeld 24 x 36
    {1027, 343, 228},
    {1028, 348, 234}, // the standard format
    {1029, 311, 234},
    {1030, 358, 244},
    // Superslide 4 x 4
    {1031, 373, 373},
    {1032, 348, 348},
    // Rolfilm 6 x 4.5
    {1033, 540, 401},
    {1036, 540, 234},
    // Rolfilm 6 x 6
    {1034, 540, 540},
    {1037, 535, 535},
    {1038, 552, 552},
    // Rolfilm 6 x 7
    {1035, 675, 540},
    {1039, 675, 310},
    {1040, 675, 227},
}};
} // namespace

CSlideMountDlg::CSlideMountDlg(QWidget* parent) : CDialog(Template131(), parent) {
    for (const StandardMount& mount : kStandardMounts) {
        Messages().CommandRange(mount.id, mount.id, [this](int id) { return OnStandardMount(id); });
    }
}

void CSlideMountDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, IDC_PORTRAIT, portrait_);
}

bool CSlideMountDlg::OnStandardMount(int id) {
    for (const StandardMount& mount : kStandardMounts) {
        if (mount.id == id) {
            UpdateData(true);
            const bool upright = portrait_ != 0;
            chosenWidth_ = upright ? mount.shortSide : mount.longSide;
            chosenHeight_ = upright ? mount.longSide : mount.shortSide;
            EndDialog(IDCHOSEN);
            break;
        }
    }
    return true;
}
