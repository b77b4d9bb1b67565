/*
 * Carries dialog results into ProjectionState and back, scaling the whole numbers as it goes. A
 * screen of 180 by 135 cm becomes 1.8 by 1.35, and a slide window of 360 tenths becomes 36.0.
 */
#include "ChoiceValues.h"

#include "ProjectionState.h"

void ApplyScreenChoice(ProjectionState& state, const ScreenChoice& choice) {
    state.screenWidth = choice.widthCm * 0.01;
    state.screenHeight = choice.heightCm * 0.01;
}

void ApplySlideChoice(ProjectionState& state, const SlideChoice& choice) {
    state.slideWidth = choice.widthTenthsMm * 0.1;
    state.slideHeight = choice.heightTenthsMm * 0.1;
    // Solve runs only after both sides are set, so it sees the new width and height together.
    state.Solve();
}

OptionsValues OptionsOf(const ProjectionState& state) {
    return {state.focalMax, state.distanceMax, state.imageWidthMax, state.lensRaster.lenses,
            state.lensRaster.snapEnabled};
}

void ApplyOptions(ProjectionState& state, const OptionsValues& options) {
    state.focalMax = options.focalMax;
    state.distanceMax = options.distanceMax;
    state.imageWidthMax = options.imageWidthMax;
    state.lensRaster.lenses = options.lenses;
    state.lensRaster.snapEnabled = options.snapEnabled;
}
