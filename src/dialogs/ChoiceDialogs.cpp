/*
 * Runs each dialog modally on the stack and turns the way it ended into an optional result, so
 * callers never hold a dialog. Both choosers count only an IDCHOSEN ending. The options editor
 * seeds the dialog from current, counts only IDOK, and then copies every field back. The about box
 * gives nothing back.
 */
#include "ChoiceDialogs.h"

#include "CAboutDlg.h"
#include "COptionsDlg.h"
#include "CScreenSizeDlg.h"
#include "CSlideMountDlg.h"
#include "ChoiceCodes.h"

std::optional<ScreenChoice> ChooseScreenSize(QWidget* owner) {
    CScreenSizeDlg dialog(owner);
    // A zero width or height counts as no choice, even after IDCHOSEN.
    if (dialog.DoModal() == IDCHOSEN && dialog.ChosenWidth() != 0 && dialog.ChosenHeight() != 0) {
        return ScreenChoice{dialog.ChosenWidth(), dialog.ChosenHeight()};
    }
    return std::nullopt;
}

std::optional<SlideChoice> ChooseSlideMount(QWidget* owner) {
    CSlideMountDlg dialog(owner);
    if (dialog.DoModal() == IDCHOSEN && dialog.ChosenWidth() != 0 && dialog.ChosenHeight() != 0) {
        return SlideChoice{dialog.ChosenWidth(), dialog.ChosenHeight()};
    }
    return std::nullopt;
}

std::optional<OptionsValues> EditOptions(QWidget* owner, const OptionsValues& current) {
    COptionsDlg dialog(owner);
    dialog.focalMax = current.focalMax;
    dialog.distanceMax = current.distanceMax;
    dialog.imageWidthMax = current.imageWidthMax;
    dialog.rasterSlots = current.lenses;
    dialog.snapEnabled = current.snapEnabled;
    if (dialog.DoModal() != IDOK) {
        return std::nullopt;
    }
    return OptionsValues{dialog.focalMax, dialog.distanceMax, dialog.imageWidthMax,
                         dialog.rasterSlots, dialog.snapEnabled};
}

void ShowAboutBox(QWidget* owner) {
    CAboutDlg dialog(owner);
    dialog.DoModal();
}
