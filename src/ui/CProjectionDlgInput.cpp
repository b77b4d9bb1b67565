#include "CProjectionDlg.h"

#include "CProjectionTableDlg.h"
#include "ChoiceDialogs.h"
#include "EditControl.h"
#include "KeyState.h"
#include "Numbers.h"
#include "Template102Ids.h"
#include "Trackbar.h"

void CProjectionDlg::OnSysCommand(unsigned id, long) {
    if ((id & 0xFFF0) == IDM_ABOUTBOX) {
        ShowAboutBox(this);
        return;
    }
    if ((id & 0xFFF0) == IDM_PROJECTIONTABLE) {
        OnProjectionTable();
        return;
    }
    if ((id & 0xFFF0) == IDM_ROOMPLAN) {
        OnRoomPlan();
        return;
    }
    if ((id & 0xFFF0) == IDM_LENSLIST) {
        OnLensList();
        return;
    }
    DefaultSysCommand(id);
}

void CProjectionDlg::OnHScroll(int code, int, QWidget* bar) {
    if (bar == focalSlider) {
        state_.TrackFocalLength(code, focalSlider->GetPos());
    } else if (bar == distanceSlider) {
        state_.TrackDistance(code, distanceSlider->GetPos());
    } else if (bar == imageWidthSlider) {
        state_.TrackImageWidth(code, imageWidthSlider->GetPos());
    }
    UpdateDisplay();
    RedrawPreview(false);
}

// Leaving a field takes in what the user typed there. A field left as the program wrote it
// commits nothing: passing through it moves no value and no computed role.
void CProjectionDlg::OnKillFocusSize(int id) {
    if (ChangedByUser(GetDlgItem(id))) {
        CommitEdits(nullptr);
    }
}

void CProjectionDlg::OnKillFocusFocalLength() {
    CommitIfChanged(GetDlgItem(IDC_FOCAL_LENGTH));
}

void CProjectionDlg::OnKillFocusDistance() {
    CommitIfChanged(GetDlgItem(IDC_DISTANCE));
}

void CProjectionDlg::OnKillFocusImageWidth() {
    CommitIfChanged(GetDlgItem(IDC_IMAGE_WIDTH));
}

bool CProjectionDlg::ChangedByUser(QWidget* control) {
    const auto* field = qobject_cast<EditControl*>(control);
    return field && field->ChangedByUser();
}

void CProjectionDlg::CommitIfChanged(QWidget* control) {
    if (ChangedByUser(control)) {
        CommitEdits(control);
    }
}

void CProjectionDlg::DetermineResult(int button, bool ctrlHeld) {
    if (ctrlHeld) {
        state_.FitImageToScreen(button);
        UpdateDisplay();
        RedrawPreview(true);
    } else {
        // The three quantities already agree: nothing to recompute or redraw.
        WriteControls();
    }
}

static bool CtrlHeld() {
    return (AsyncKeyModifiers() & Qt::ControlModifier) != 0;
}

void CProjectionDlg::OnDetermineFocalLength() {
    state_.resultType = ResultFocalLength;
    DetermineResult(FocalLengthButton, CtrlHeld());
}

void CProjectionDlg::OnDetermineDistance() {
    state_.resultType = ResultDistance;
    DetermineResult(DistanceButton, CtrlHeld());
}

void CProjectionDlg::OnDetermineImageWidth() {
    // Read once: the plain click and the fit must agree on the key.
    const bool ctrl = CtrlHeld();
    if (!ctrl) {
        state_.resultType = ResultImageWidth;
    }
    DetermineResult(ImageWidthButton, ctrl);
}

void CProjectionDlg::SpinStep(Quantity quantity, int fieldId, int delta) {
    state_.ShiftResultType(quantity);
    if (QWidget* field = GetDlgItem(fieldId)) {
        field->setFocus(Qt::OtherFocusReason);
    }
    state_.StepAfterShift(quantity, delta);
    UpdateDisplay();
    RedrawPreview(false);
}

void CProjectionDlg::OnSpinFocalLength(int delta) {
    SpinStep(Quantity::FocalLength, IDC_FOCAL_LENGTH, delta);
}

void CProjectionDlg::OnSpinDistance(int delta) {
    SpinStep(Quantity::Distance, IDC_DISTANCE, delta);
}

void CProjectionDlg::OnSpinImageWidth(int delta) {
    SpinStep(Quantity::ImageWidth, IDC_IMAGE_WIDTH, delta);
}

void CProjectionDlg::OnScreenSizes() {
    // The screen does not enter the projection: nothing is solved.
    if (const auto screen = ChooseScreenSize(this)) {
        ApplyScreenChoice(state_, *screen);
        UpdateDisplay();
        RedrawPreview(true);
    }
}

void CProjectionDlg::OnSlideMounts() {
    if (const auto slide = ChooseSlideMount(this)) {
        ApplySlideChoice(state_, *slide);
        UpdateDisplay();
        RedrawPreview(true);
    }
}

void CProjectionDlg::OnOptions() {
    // New maxima clamp nothing until the next commit or step; a slider shows a value beyond
    // its range at its end.
    if (const auto options = EditOptions(this, OptionsOf(state_))) {
        ApplyOptions(state_, *options);
        SetSliderRanges();
        UpdateDisplay();
    }
}

void CProjectionDlg::OnProjectionTable() {
    // What was typed counts, as when a button takes the focus; the focus comes back after.
    QWidget* focus = GetFocus();
    if (focus)
        focus->clearFocus();
    OwnLensList own = lensList_;
    const std::optional<ChosenLens> lens = ShowProjectionTable(this, state_, picture_, &own);
    if (own != lensList_) {
        lensList_ = own;
        SaveLensList();
    }
    if (lens)
        TakeLens(*lens);
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

void CProjectionDlg::TakeLens(const ChosenLens& lens) {
    if (lens.taking == LensTaking::AtDistance) {
        // The row's image at the distance shown: a plain click of the image width's "Bepalen",
        // so the distance stays when the lens comes in.
        state_.resultType = ResultImageWidth;
        DetermineResult(ImageWidthButton, false);
    }
    // The lens is a focal length typed into its field.
    edited_.focalLengthText = FormatOneDecimal(lens.focalLength);
    UpdateData(false);
    CommitEdits(GetDlgItem(IDC_FOCAL_LENGTH));
    if (lens.taking == LensTaking::FillScreen) {
        // Then Ctrl+"Bepalen" of the distance: the image fills the screen.
        state_.resultType = ResultDistance;
        DetermineResult(DistanceButton, true);
    }
}

bool CProjectionDlg::OnMouseWheel(unsigned, short zDelta, QPoint) {
    QWidget* focus = GetFocus();
    if (!focus) {
        return true;
    }
    // Every message is one step; turned away from the user it raises a field's value but
    // moves a slider one position down.
    const int step = zDelta > 0 ? 1 : -1;
    const int sliderCode = zDelta > 0 ? WheelStepDown : WheelStepUp;
    switch (GetDlgCtrlID(focus)) {
    case IDC_SCREEN_WIDTH:
    case IDC_SCREEN_HEIGHT: {
        const Side side = GetDlgCtrlID(focus) == IDC_SCREEN_WIDTH ? Side::Width : Side::Height;
        ReadControls();
        state_.StepScreenSize(side, step, edited_);
        UpdateData(false);
        CommitEdits(focus);
        break;
    }
    case IDC_SLIDE_WIDTH:
    case IDC_SLIDE_HEIGHT: {
        const Side side = GetDlgCtrlID(focus) == IDC_SLIDE_WIDTH ? Side::Width : Side::Height;
        ReadControls();
        state_.StepSlideSize(side, step, edited_);
        UpdateDisplay();
        CommitEdits(focus);
        break;
    }
    case IDC_FOCAL_LENGTH:
        OnSpinFocalLength(step);
        break;
    case IDC_DISTANCE:
        OnSpinDistance(step);
        break;
    case IDC_IMAGE_WIDTH:
        OnSpinImageWidth(step);
        break;
    case IDC_FOCAL_SLIDER:
    case IDC_DISTANCE_SLIDER:
    case IDC_IMAGE_WIDTH_SLIDER:
        OnHScroll(sliderCode, 0, focus);
        break;
    default:
        break;
    }
    return true;
}
