#pragma once

#include "LensRaster.h"

#include <cstdint>

struct ProjectionState;

// What the choice dialogs hand back to the calculator, and how the calculator takes it.

// A standard screen's usable size, in centimetres.
struct ScreenChoice {
    std::int32_t widthCm;
    std::int32_t heightCm;
};

// A slide mount's window, in tenths of a millimetre.
struct SlideChoice {
    std::int32_t widthTenthsMm;
    std::int32_t heightTenthsMm;
};

// The limits and lens raster the options dialog edits, in the calculator's units.
struct OptionsValues {
    std::int32_t focalMax;      // tenths of a millimetre
    std::int32_t distanceMax;   // centimetres
    std::int32_t imageWidthMax; // centimetres
    LensSlots lenses;
    std::int32_t snapEnabled;
};

// The screen takes the chosen size; nothing is solved, since the screen does not enter the
// projection.
void ApplyScreenChoice(ProjectionState& state, const ScreenChoice& choice);

// The slide takes the mount's window, and the computed quantity follows.
void ApplySlideChoice(ProjectionState& state, const SlideChoice& choice);

OptionsValues OptionsOf(const ProjectionState& state);

// Takes the limits and raster as they are: the quantities are neither clamped nor solved
// until the next commit or step.
void ApplyOptions(ProjectionState& state, const OptionsValues& options);
