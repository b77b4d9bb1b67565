/*
 * Checks how screen, slide and options choices are written into a ProjectionState: the units each
 * choice uses, which quantities it changes, and that options are applied as given.
 */
#include "ChoiceValues.h"
#include "DisplayedValues.h"
#include "ProjectionState.h"

#include <gtest/gtest.h>

namespace {
TEST(ChoiceValues, AScreenChoiceSetsOnlyTheScreen) {
    ProjectionState state;
    const ProjectionState before = state;
    // Screen choices are in centimetres, so 1190 and 390 become 11.90 m and 3.90 m, and the
    // displayed values give the same centimetres back.
    ApplyScreenChoice(state, {1190, 390});
    EXPECT_DOUBLE_EQ(state.screenWidth, 11.90);
    EXPECT_DOUBLE_EQ(state.screenHeight, 3.90);
    const EditedValues shown = DisplayedValuesOf(state);
    EXPECT_EQ(shown.screenWidthCm, 1190);
    EXPECT_EQ(shown.screenHeightCm, 390);
    EXPECT_EQ(state.focalLength, before.focalLength);
    EXPECT_EQ(state.distance, before.distance);
    EXPECT_EQ(state.imageWidth, before.imageWidth);
}

TEST(ChoiceValues, ASlideChoiceSetsTheSlideAndTheComputedQuantityFollows) {
    for (const std::int32_t resultType : {ResultFocalLength, ResultDistance, ResultImageWidth}) {
        SCOPED_TRACE(resultType);
        ProjectionState state;
        state.resultType = resultType;
        const ProjectionState before = state;
        // Slide choices are in tenths, so 675 and 540 become 67.5 and 54.0. Of the three
        // quantities, only the one named by resultType is solved again.
        ApplySlideChoice(state, {675, 540});
        EXPECT_DOUBLE_EQ(state.slideWidth, 67.5);
        EXPECT_DOUBLE_EQ(state.slideHeight, 54.0);
        // image width : slide width = distance : focal length, with the computed one new.
        EXPECT_NEAR(state.imageWidth * state.focalLength, state.distance * state.slideWidth, 1e-9);
        EXPECT_EQ(state.focalLength != before.focalLength, resultType == ResultFocalLength);
        EXPECT_EQ(state.distance != before.distance, resultType == ResultDistance);
        EXPECT_EQ(state.imageWidth != before.imageWidth, resultType == ResultImageWidth);
    }
}

TEST(ChoiceValues, OptionsComeBackWholeWithoutClampingOrSolving) {
    ProjectionState state;
    state.focalLength = 200.0;
    const double imageWidth = state.imageWidth;
    // OptionsOf copies the current limits and lens slots, and the default focal maximum is 3000.
    OptionsValues options = OptionsOf(state);
    EXPECT_EQ(options.focalMax, 3000);
    EXPECT_EQ(options.lenses, LensRaster::defaultSlots);
    options.focalMax = 1500;
    options.distanceMax = 2000;
    options.imageWidthMax = 800;
    options.lenses = LensSlots{250, 930};
    options.snapEnabled = 0;
    ApplyOptions(state, options);
    EXPECT_EQ(state.focalMax, 1500);
    EXPECT_EQ(state.distanceMax, 2000);
    EXPECT_EQ(state.imageWidthMax, 800);
    EXPECT_EQ(state.lensRaster.lenses, (LensSlots{250, 930}));
    EXPECT_EQ(state.lensRaster.snapEnabled, 0);
    // The focal length beyond the new maximum waits for the next commit; the slider shows
    // the end of its range.
    EXPECT_EQ(state.focalLength, 200.0);
    EXPECT_EQ(state.imageWidth, imageWidth);
    // A focalMax of 1500 gives a slider maximum of 150, below the focal length of 200 that
    // ApplyOptions left untouched.
    EXPECT_EQ(state.FocalSliderScale().maximum, 150);
}
} // namespace
