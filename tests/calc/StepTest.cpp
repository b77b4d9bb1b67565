/*
 * Checks the spin and wheel steps of ProjectionState. StepDistance and StepImageWidth move whole
 * centimetres between the minimum and the current maximum. StepAfterShift steps without handing
 * over the computed role. StepScreenSize and StepSlideSize step the values in an EditedValues
 * record. Results are read from the state or through DisplayedValuesOf, so the tests also cover
 * what the fields would show.
 */
#include "DisplayedValues.h"
#include "Numbers.h"
#include "ProjectionState.h"
#include "ScrollCodes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

struct StepCase {
    const char* name;
    double start; // metres
    int delta;
    std::int32_t expectedCm;
    std::int32_t maximum = 0; // 0: the default maximum
};

TEST(StepDistance, MovesWholeCentimetresWithinTheLimits) {
    // A step starts from whole centimetres: 141 * 0.05 m is 705 cm and steps to 706, and 7.0049 m
    // starts from 700 and reaches 701. Results stay between 20 cm and distanceMax even for the int
    // ends. A start above a lowered maximum of 3000 falls to it, and with a maximum of 10 the
    // minimum wins.
    const StepCase cases[] = {
        {"spin up from a slider-set distance", 141 * 0.05, 1, 706},
        {"wheel down", 7.0, -1, 699},
        {"spin by its own size", 7.0, 25, 725},
        {"from a computed distance", 7.0049, 1, 701},
        {"at the maximum", 50.0, 1, 5000},
        {"at the minimum", 0.2, -1, 20},
        {"largest delta at the maximum", 50.0, IntMax, 5000},
        {"smallest delta", 7.0, IntMin, 20},
        {"beyond the maximum after it was lowered", 45.0, 1, 3000, 3000},
        {"maximum below the minimum", 7.0, 1, 20, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectionState state;
        if (c.maximum != 0) {
            state.distanceMax = c.maximum;
        }
        state.resultType = ResultDistance;
        state.distance = c.start;
        state.StepDistance(c.delta);
        EXPECT_DOUBLE_EQ(state.distance, c.expectedCm * 0.01);
        EXPECT_EQ(state.resultType, ResultImageWidth);
        EXPECT_DOUBLE_EQ(state.imageWidth, state.distance * 34.8 / 90.0);
    }
}

TEST(StepDistance, RepeatedStepsMoveExactlyOneCentimetreEach) {
    ProjectionState state;
    state.TrackDistance(TB_THUMBTRACK, 141); // 7.05 m
    for (int step = 1; step <= 200; ++step) {
        state.StepDistance(1);
        // Comparing the shown text after each of the 200 steps checks that no step gains or loses
        // a centimetre to rounding.
        ASSERT_EQ(DisplayedValuesOf(state).distanceText, FormatTwoDecimals((705 + step) * 0.01));
    }
    for (int step = 0; step < 2000; ++step) {
        state.StepDistance(-1);
    }
    // The 2000 steps down overshoot on purpose and must stop at the 20 cm minimum.
    EXPECT_EQ(DisplayedValuesOf(state).distanceText, "0.20");
}

// A commit between the shift and the step (the spin's focus change) can hand the stepped
// quantity the computed role again; the step then keeps that role, and Solve has the last
// word.
TEST(StepAfterShift, StepsWithoutShiftingAndSolves) {
    ProjectionState state; // image width computed: 2.7066... m
    state.resultType = ResultDistance;
    state.StepAfterShift(Quantity::Distance, 1);
    EXPECT_EQ(state.resultType, ResultDistance);
    EXPECT_DOUBLE_EQ(state.distance, state.imageWidth * 90.0 / 34.8);

    state.resultType = ResultImageWidth;
    // A delta of -5 brings the focal length to 89.5, and the image width, still the computed one,
    // is solved from it.
    state.StepAfterShift(Quantity::FocalLength, -5);
    EXPECT_EQ(state.resultType, ResultImageWidth);
    EXPECT_DOUBLE_EQ(state.focalLength, 89.5);
    EXPECT_DOUBLE_EQ(state.imageWidth, state.distance * 34.8 / 89.5);
}

// The start 2.7066 m is 270.67 cm, yet the step goes from 270, so the start is not rounded to the
// nearest centimetre. The typed 205 and 232 cm cases check that a start built from whole
// centimetres steps from that same centimetre. With imageWidthMax at -100 the 20 cm minimum wins.
TEST(StepImageWidth, MovesWholeCentimetresWithinTheLimits) {
    const StepCase cases[] = {
        // A step starts from the whole centimetres the field shows (270 for 2.7066 m).
        {"wheel up from a computed width", 2.706666, 1, 271},
        {"wheel down from a computed width", 2.706666, -1, 269},
        {"up from a typed 205 cm", 205 * 0.01, 1, 206},
        {"down from a typed 232 cm", 232 * 0.01, -1, 231},
        {"at the maximum", 15.0, 1, 1500},
        {"at the minimum", 0.2, -1, 20},
        {"largest delta", 3.0, IntMax, 1500},
        {"maximum below the minimum", 3.0, 1, 20, -100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectionState state;
        if (c.maximum != 0) {
            state.imageWidthMax = c.maximum;
        }
        state.imageWidth = c.start;
        state.StepImageWidth(c.delta);
        EXPECT_DOUBLE_EQ(state.imageWidth, c.expectedCm * 0.01);
        EXPECT_EQ(state.resultType, ResultDistance);
        EXPECT_DOUBLE_EQ(state.distance, state.imageWidth * 90.0 / 34.8);
    }
}

struct ScreenCase {
    std::int32_t typed;
    int delta;
    std::int32_t expected;
};

// Screen sizes are whole centimetres held between 20 and 2000, so a typed 5 stepping up lands on
// 20 rather than 6. The int32 ends clamp without overflow.
TEST(StepScreenSize, MovesTheRecordsCentimetresWithinTheScreenLimits) {
    const ScreenCase cases[] = {
        {300, 1, 301},
        {300, -1, 299},
        {2000, 1, 2000},
        {20, -1, 20},
        {5, 1, 20}, // a typed value below the limit
        {std::numeric_limits<std::int32_t>::max(), 1, 2000},
        {std::numeric_limits<std::int32_t>::min(), -1, 20},
    };
    for (const Side side : {Side::Width, Side::Height}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << (side == Side::Width ? "width " : "height ")
                                              << c.typed << " by " << c.delta);
            // The state is const because the step changes only the record, and the other side of
            // the record must come back unchanged.
            const ProjectionState state;
            EditedValues edited = DisplayedValuesOf(state);
            std::int32_t& stepped =
                side == Side::Width ? edited.screenWidthCm : edited.screenHeightCm;
            const std::int32_t other =
                side == Side::Width ? edited.screenHeightCm : edited.screenWidthCm;
            stepped = c.typed;
            state.StepScreenSize(side, c.delta, edited);
            EXPECT_EQ(stepped, c.expected);
            EXPECT_EQ(side == Side::Width ? edited.screenHeightCm : edited.screenWidthCm, other);
        }
    }
}

struct SlideCase {
    const char* name;
    Side side;
    std::string typed;
    int delta;
    std::string shown; // the field's text after the step
};

// The typed text is read first, with a comma taken as a point, then held to the limits and stepped
// by a tenth, so 900 becomes 500.0 and then 499.9.
TEST(StepSlideSize, TakesTheTypedValuesThenStepsATenth) {
    const SlideCase cases[] = {
        {"height up from 23.4", Side::Height, "23.4", 1, "23.5"},
        {"height at the maximum", Side::Height, "500.0", 1, "500.0"},
        {"width at the minimum", Side::Width, "10", -1, "10.0"},
        {"typed width, not yet committed", Side::Width, "40", 1, "40.1"},
        {"typed width beyond the limit", Side::Width, "900", -1, "499.9"},
        {"typed width with a comma", Side::Width, "35,2", 1, "35.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectionState state;
        EditedValues edited = DisplayedValuesOf(state);
        (c.side == Side::Width ? edited.slideWidthText : edited.slideHeightText) = c.typed;
        // A typed distance of 8 in the same record checks that the step takes every typed value,
        // not only the stepped side.
        edited.distanceText = "8";
        state.StepSlideSize(c.side, c.delta, edited);
        const EditedValues shown = DisplayedValuesOf(state);
        EXPECT_EQ(c.side == Side::Width ? shown.slideWidthText : shown.slideHeightText, c.shown);
        EXPECT_DOUBLE_EQ(state.distance, 8.0); // every typed value was taken
    }
}

} // namespace
