/*
 * Builds the shared fixture state for the settings tests and a helper that asserts two states
 * agree on every stored field. SampleState sets each quantity as a whole stored count times the
 * load's scale factor, solves the state, and sets the result type last.
 */
#include "SampleSettings.h"

#include <gtest/gtest.h>

ProjectionState SampleState() {
    ProjectionState state;
    // Writing count * 0.1 instead of a literal gives exactly the double that loading "1350"
    // produces, because the load multiplies by the same constant.
    state.focalLength = 1350 * 0.1;
    state.distance = 1234 * 0.01;
    state.slideWidth = 360 * 0.1;
    state.slideHeight = 240 * 0.1;
    state.screenWidth = 250 * 0.01;
    state.screenHeight = 180 * 0.01;
    state.focalMax = 2500;
    state.distanceMax = 4000;
    state.imageWidthMax = 1200;
    state.lensRaster.snapEnabled = 0;
    state.lensRaster.lenses = {250, 350, 930, 1350, 2500, 0, 0, 0, 0, 0,
                               0,   0,   0,   0,    0,    0, 0, 0, 0, 7};
    // resultType is set only after Solve, in the same order as the load, which takes the stored
    // result type after the image width is computed.
    state.Solve();
    state.resultType = ResultDistance;
    return state;
}

// Exact EXPECT_EQ on doubles is deliberate, because stored fields must come back bit-identical
// after a save and load.
void ExpectSameStoredValues(const ProjectionState& actual, const ProjectionState& expected) {
    EXPECT_EQ(actual.focalLength, expected.focalLength);
    EXPECT_EQ(actual.distance, expected.distance);
    EXPECT_EQ(actual.slideWidth, expected.slideWidth);
    EXPECT_EQ(actual.slideHeight, expected.slideHeight);
    EXPECT_EQ(actual.screenWidth, expected.screenWidth);
    EXPECT_EQ(actual.screenHeight, expected.screenHeight);
    EXPECT_EQ(actual.resultType, expected.resultType);
    EXPECT_EQ(actual.focalMax, expected.focalMax);
    EXPECT_EQ(actual.distanceMax, expected.distanceMax);
    EXPECT_EQ(actual.imageWidthMax, expected.imageWidthMax);
    EXPECT_EQ(actual.lensRaster.snapEnabled, expected.lensRaster.snapEnabled);
    EXPECT_EQ(actual.lensRaster.lenses, expected.lensRaster.lenses);
}
