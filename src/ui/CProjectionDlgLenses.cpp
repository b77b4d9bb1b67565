#include "CProjectionDlg.h"

#include "CLensListDlg.h"
#include "CWinApp.h"
#include "Numbers.h"

void CProjectionDlg::OnLensList() {
    // What was typed counts (the current focal length may be added); the focus comes back.
    QWidget* focus = GetFocus();
    if (focus)
        focus->clearFocus();
    const LensListInput input{lensList_.lenses, ProjectionState::focalMin, state_.focalMax,
                              AddHalfAndTruncate(state_.focalLength * 10)};
    if (const auto lenses = EditLensList(this, input)) {
        lensList_.lenses = *lenses;
        SaveLensList();
    }
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

void CProjectionDlg::SaveLensList() const {
    CWinApp* app = AfxGetApp();
    if (app && app->GetProfileStore())
        ::SaveLensList(*app->GetProfileStore(), lensList_);
}
