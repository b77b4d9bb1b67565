#include "CSlideMountDlg.h"

#include "ChoiceCodes.h"
#include "DataExchange.h"
#include "Template131.h"
#include "Template131Ids.h"

#include <array>

namespace {
// A mount's window as used for a landscape slide, in tenths of a millimetre.
struct StandardMount {
    int id;
    std::int32_t longSide;
    std::int32_t shortSide;
};

// By group from left to right, then top to bottom; the ids do not follow that order.
constexpr std::array<StandardMount, 14> kStandardMounts{{
    // Kleinbeeld 24 x 36
    {IDC_24X36_WESS_001, 343, 228},
    {IDC_24X36_WESS_002, 348, 234}, // the standard format
    {IDC_24X36_WESS_004, 311, 234},
    {IDC_24X36_WESS_500, 358, 244},
    // Superslide 4 x 4
    {IDC_4X4_WESS_001, 373, 373},
    {IDC_4X4_WESS_002, 348, 348},
    // Rolfilm 6 x 4.5
    {IDC_6X45_WESS_002, 540, 401},
    {IDC_6X45_WESS_400, 540, 234},
    // Rolfilm 6 x 6
    {IDC_6X6_WESS_001, 540, 540},
    {IDC_6X6_WESS_301, 535, 535},
    {IDC_6X6_WESS_500, 552, 552},
    // Rolfilm 6 x 7
    {IDC_6X7_WESS_067, 675, 540},
    {IDC_6X7_WESS_701, 675, 310},
    {IDC_6X7_WESS_702, 675, 227},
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
