#include "COptionsDlg.h"

#include "DataExchange.h"
#include "Template132.h"
#include "Template132Ids.h"

#include <algorithm>

namespace {
// The ranges the shown maxima are kept in.
constexpr std::int32_t kFocalMaxLower = 35, kFocalMaxUpper = 2000;            // mm
constexpr std::int32_t kDistanceMaxLower = 50, kDistanceMaxUpper = 2000;      // m
constexpr std::int32_t kImageWidthMaxLower = 50, kImageWidthMaxUpper = 10000; // cm

int StandardBox(std::size_t row) {
    return IDC_STANDARD_25MM + static_cast<int>(row);
}
} // namespace

COptionsDlg::COptionsDlg(QWidget* parent) : CDialog(Template132(), parent) {
    Messages().KillFocus(IDC_MAX_FOCAL_LENGTH, [this] { OnKillFocusMaxFocalLength(); });
    Messages().KillFocus(IDC_MAX_DISTANCE, [this] { OnKillFocusMaxDistance(); });
    Messages().KillFocus(IDC_MAX_IMAGE_WIDTH, [this] { OnKillFocusMaxImageWidth(); });
}

void COptionsDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_MAX_IMAGE_WIDTH, shownImageWidthMax_);
    DDX_Text(pDX, IDC_MAX_DISTANCE, shownDistanceMax_);
    DDX_Text(pDX, IDC_MAX_FOCAL_LENGTH, shownFocalMax_);
    DDX_Check(pDX, IDC_SNAP, snapEnabled);
}

bool COptionsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    shownFocalMax_ = focalMax / 10;
    shownDistanceMax_ = distanceMax / 100;
    shownImageWidthMax_ = imageWidthMax;
    const StandardChecks checked = CheckedStandardFocalLengths(rasterSlots);
    for (std::size_t row = 0; row < checked.size(); ++row) {
        if (checked[row]) {
            CheckDlgButton(StandardBox(row), 1);
        }
    }
    UpdateData(false);
    return true;
}

void COptionsDlg::OnKillFocusMaxFocalLength() {
    ClampOnFocusLoss(shownFocalMax_, kFocalMaxLower, kFocalMaxUpper);
}

void COptionsDlg::OnKillFocusMaxDistance() {
    ClampOnFocusLoss(shownDistanceMax_, kDistanceMaxLower, kDistanceMaxUpper);
}

void COptionsDlg::OnKillFocusMaxImageWidth() {
    ClampOnFocusLoss(shownImageWidthMax_, kImageWidthMaxLower, kImageWidthMaxUpper);
}

void COptionsDlg::ClampOnFocusLoss(std::int32_t& shown, std::int32_t lower, std::int32_t upper) {
    // Leaving a field on the way out checks nothing: OK has read and clamped every field,
    // and a cancel keeps none of them.
    if (closing_) {
        return;
    }
    // A field that holds no number has been reported; its previous value is shown again.
    UpdateData(true);
    shown = std::clamp(shown, lower, upper);
    UpdateData(false);
}

void COptionsDlg::ClampShownMaxima() {
    shownFocalMax_ = std::clamp(shownFocalMax_, kFocalMaxLower, kFocalMaxUpper);
    shownDistanceMax_ = std::clamp(shownDistanceMax_, kDistanceMaxLower, kDistanceMaxUpper);
    shownImageWidthMax_ = std::clamp(shownImageWidthMax_, kImageWidthMaxLower, kImageWidthMaxUpper);
}

void COptionsDlg::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    // Enter in a maximum's field takes its value before the field loses the focus, so the
    // ranges are kept here as well.
    ClampShownMaxima();
    focalMax = shownFocalMax_ * 10;
    distanceMax = shownDistanceMax_ * 100;
    imageWidthMax = shownImageWidthMax_;
    StandardChecks checked{};
    for (std::size_t row = 0; row < checked.size(); ++row) {
        checked[row] = IsDlgButtonChecked(StandardBox(row)) != 0;
    }
    rasterSlots = SlotsFromCheckedStandardFocalLengths(checked);
    closing_ = true;
    EndDialog(IDOK);
}

void COptionsDlg::OnCancel() {
    closing_ = true;
    CDialog::OnCancel();
}
