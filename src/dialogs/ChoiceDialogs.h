#pragma once

#include "ChoiceValues.h"

#include <optional>

class QWidget;

// The calculator's choice dialogs and about box, each run modally over owner, which takes
// no input while it runs (without an owner, the application's main window is the owner).
// Each answers what the user chose, or nothing when the dialog was cancelled.

// A standard screen's usable size.
std::optional<ScreenChoice> ChooseScreenSize(QWidget* owner);

// A standard slide mount's window, upright for portrait slides.
std::optional<SlideChoice> ChooseSlideMount(QWidget* owner);

// The maxima and lens raster as confirmed with OK.
std::optional<OptionsValues> EditOptions(QWidget* owner, const OptionsValues& current);

void ShowAboutBox(QWidget* owner);
