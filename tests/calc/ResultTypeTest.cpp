/*
 * Tests how ProjectionState decides which quantity it computes and how fitting the image to the
 * screen sets that choice. ShiftResultType is checked directly, Solve is checked with result types
 * outside the known set, and FitImageToScreen is checked on the stored values, on the resulting
 * result type and on what DisplayedValuesOf then shows. Each case starts from a
 * default-constructed ProjectionState, changes only the fields it needs and calls one method.
 */
#include "DisplayedValues.h"
#include "ProjectionState.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct ShiftCase {
    Quantity changed;
    std::int32_t before;
    std::int32_t after;
};

// The role moves only when the changed quantity is the computed one: focal length to distance,
// distance to image width, image width to distance.
TEST(ShiftResultType, MovesTheComputedRoleOffTheChangedQuantity) {
    const ShiftCase cases[] = {
        {Quantity::FocalLength, ResultFocalLength, ResultDistance},
        {Quantity::FocalLength, ResultDistance, ResultDistance},
        {Quantity::FocalLength, ResultImageWidth, ResultImageWidth},
        {Quantity::Distance, ResultDistance, ResultImageWidth},
        {Quantity::Distance, ResultFocalLength, ResultFocalLength},
        {Quantity::Distance, ResultImageWidth, ResultImageWidth},
        {Quantity::ImageWidth, ResultImageWidth, ResultDistance},
        {Quantity::ImageWidth, ResultFocalLength, ResultFocalLength},
        {Quantity::ImageWidth, ResultDistance, ResultDistance},
        // Values outside 0..2 are solved like the image width but never shifted.
        {Quantity::ImageWidth, -1, -1},
        {Quantity::Distance, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "quantity " << static_cast<int>(c.changed) << ", type " << c.before);
        ProjectionState state;
        state.resultType = c.before;
        state.ShiftResultType(c.changed);
        EXPECT_EQ(state.resultType, c.after);
    }
}

// Each type is solved from distance 10 m and the default 90 mm lens over the 34.8 mm slide width,
// so the width is 10 x 34.8 / 90 = 3.8667 m and the focal length stays as it was.
TEST(Solve, UnknownResultTypesComputeTheImageWidth) {
    for (const std::int32_t type : {-1, 3, 1234}) {
        SCOPED_TRACE(type);
        ProjectionState state;
        state.resultType = type;
        state.distance = 10.0;
        state.Solve();
        EXPECT_DOUBLE_EQ(state.imageWidth, 10.0 * 34.8 / 90.0);
        EXPECT_DOUBLE_EQ(state.focalLength, 90.0);
    }
}

struct FitCase {
    const char* name;
    int button;
    std::int32_t resultBefore;
    double slideWidth, slideHeight, screenWidth, screenHeight;
    double imageWidth, focalLength, distance;
    std::int32_t resultAfter;
};

TEST(FitImageToScreen, FitsTheImageAndSolvesForTheButtonsQuantity) {
    // The default slide (34.8 / 23.4 = 1.487) is narrower than the 3 x 2 m screen (1.5), so its
    // height limits: 2.0 x 34.8 / 23.4 + 0.005 = 2.979359 m wide. At 7 m that needs 7 x 34.8 /
    // 2.979359 = 81.7625 mm, and with 90 mm it needs 2.979359 x 90 / 34.8 = 7.7052 m.
    const FitCase cases[] = {
        {"button 0 computes the focal length", 0, ResultImageWidth, 34.8, 23.4, 3.0, 2.0, 2.979359,
         81.76255, 7.0, ResultFocalLength},
        {"button 1 computes the distance", 1, ResultImageWidth, 34.8, 23.4, 3.0, 2.0, 2.979359,
         90.0, 7.70524, ResultDistance},
        {"button 2 computes the distance, then shows the width", 2, ResultImageWidth, 34.8, 23.4,
         3.0, 2.0, 2.979359, 90.0, 7.70524, ResultImageWidth},
        {"button 2 with the focal length computed", 2, ResultFocalLength, 34.8, 23.4, 3.0, 2.0,
         2.979359, 81.76255, 7.0, ResultImageWidth},
        {"equal aspects fill the width", 1, ResultImageWidth, 36.0, 24.0, 3.0, 2.0, 3.005, 90.0,
         7.5125, ResultDistance},
        {"a wider slide fills the width", 1, ResultImageWidth, 36.0, 24.0, 3.0, 3.0, 3.005, 90.0,
         7.5125, ResultDistance},
        {"an upright slide fills the height", 1, ResultImageWidth, 24.0, 36.0, 3.0, 2.0,
         2.0 * 24.0 / 36.0 + 0.005, 90.0, (2.0 * 24.0 / 36.0 + 0.005) * 90.0 / 24.0,
         ResultDistance},
    };
    // The result type is set before fitting because button 2 with the focal length computed keeps
    // 7 m and solves the focal length.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectionState state;
        state.resultType = c.resultBefore;
        state.slideWidth = c.slideWidth;
        state.slideHeight = c.slideHeight;
        state.screenWidth = c.screenWidth;
        state.screenHeight = c.screenHeight;
        state.FitImageToScreen(c.button);
        EXPECT_NEAR(state.imageWidth, c.imageWidth, 1e-6);
        EXPECT_NEAR(state.focalLength, c.focalLength, 1e-4);
        EXPECT_NEAR(state.distance, c.distance, 1e-4);
        EXPECT_EQ(state.resultType, c.resultAfter);
    }
}

// The width field holds whole centimetres and the focal length field one decimal.
TEST(FitImageToScreen, TheFieldShowsTheFittedWidthToTheNearestCentimetre) {
    ProjectionState state;
    state.FitImageToScreen(FocalLengthButton);
    const EditedValues shown = DisplayedValuesOf(state);
    EXPECT_EQ(shown.imageWidthCm, 297); // 2.974359 m fitted
    EXPECT_EQ(shown.focalLengthText, "81.8");
}

// Buttons outside 0..2 leave the result type and all three quantities as a fresh state has them.
TEST(FitImageToScreen, AnUnknownButtonChangesNothing) {
    for (const int button : {-1, 3}) {
        SCOPED_TRACE(button);
        ProjectionState state;
        state.FitImageToScreen(button);
        const ProjectionState untouched;
        EXPECT_EQ(state.resultType, untouched.resultType);
        EXPECT_EQ(state.imageWidth, untouched.imageWidth);
        EXPECT_EQ(state.distance, untouched.distance);
        EXPECT_EQ(state.focalLength, untouched.focalLength);
    }
}

} // namespace
