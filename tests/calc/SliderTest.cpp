/*
 * Checks how ProjectionState turns its three limits and quantities into slider scales and
 * positions, and back again. Each case starts from a fresh state and sets only the limits or
 * quantities it needs. It then reads a scale or a position, or inspects the state after a
 * TrackDistance or TrackImageWidth call. The tracking tests also check that moving one quantity
 * hands the computed role to the other one, which is then solved again.
 */
#include "ProjectionState.h"
#include "ScrollCodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

struct ScaleCase {
    const char* name;
    std::int32_t focalMax, distanceMax, imageWidthMax;
    SliderScale focal, distance, imageWidth;
};

void ExpectScale(const SliderScale& actual, const SliderScale& expected) {
    EXPECT_EQ(actual.minimum, expected.minimum);
    EXPECT_EQ(actual.maximum, expected.maximum);
    EXPECT_EQ(actual.lineSize, expected.lineSize);
    EXPECT_EQ(actual.pageSize, expected.pageSize);
}

TEST(SliderScale, RangesFollowTheLimitsInWholePositions) {
    // focalMax is divided by 10 and the other maxima by 5, truncating: 2009 gives 200, 4999 gives
    // 999 and 1234 gives 246. A maximum below its minimum is not raised, so 100 gives 10 against a
    // minimum of 25, and -7 gives -1.
    const ScaleCase cases[] = {
        {"defaults", 3000, 5000, 1500, {25, 300, 1, 5}, {4, 1000, 1, 10}, {4, 300, 1, 10}},
        {"maxima cut short", 2009, 4999, 1234, {25, 200, 1, 5}, {4, 999, 1, 10}, {4, 246, 1, 10}},
        {"maxima below the minima", 100, 10, -7, {25, 10, 1, 5}, {4, 2, 1, 10}, {4, -1, 1, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectionState state;
        state.focalMax = c.focalMax;
        state.distanceMax = c.distanceMax;
        state.imageWidthMax = c.imageWidthMax;
        ExpectScale(state.FocalSliderScale(), c.focal);
        ExpectScale(state.DistanceSliderScale(), c.distance);
        ExpectScale(state.ImageWidthSliderScale(), c.imageWidth);
    }
}

TEST(SliderPositions, AreTheQuantitiesInPositionsHalfUpAndSaturating) {
    ProjectionState state;
    // Positions round half up, so 87.5 gives 88, and 7.125 m at 20 positions per metre gives
    // 142.5, which rounds to 143.
    state.focalLength = 87.5;
    state.distance = 7.125;   // 142.5 positions
    state.imageWidth = 12.30; // 246 positions
    EXPECT_EQ(state.FocalSliderPosition(), 88);
    EXPECT_EQ(state.DistanceSliderPosition(), 143);
    EXPECT_EQ(state.ImageWidthSliderPosition(), 246);

    // Doubles beyond the int32 range saturate to its ends, and NaN gives position 0.
    state.focalLength = 1e300;
    state.distance = -1e300;
    state.imageWidth = std::nan("");
    EXPECT_EQ(state.FocalSliderPosition(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(state.DistanceSliderPosition(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(state.ImageWidthSliderPosition(), 0);
}

struct TrackCase {
    const char* name;
    int code;
    int position;
    double expected;          // metres
    std::int32_t maximum = 0; // 0: the default maximum
};

TEST(TrackDistance, TakesTheSliderPositionWithinItsRange) {
    // Drag, end and line codes take the position as it is, so 141 positions of 5 cm is 7.05 m. The
    // wheel codes move one position from it, so 100 becomes 4.95 or 5.05 m. The result is held
    // between 0.2 m and the maximum without overflow at the int ends, and with distanceMax 10 the
    // minimum wins.
    const TrackCase cases[] = {
        {"drag", TB_THUMBTRACK, 141, 7.05},
        {"end of a scroll", TB_ENDSCROLL, 140, 7.0},
        {"line step", TB_LINEDOWN, 141, 7.05},
        {"wheel down", WheelStepDown, 100, 4.95},
        {"wheel up", WheelStepUp, 100, 5.05},
        {"wheel down at the first position", WheelStepDown, 4, 0.2},
        {"wheel up at the last position", WheelStepUp, 1000, 50.0},
        {"wheel up at the largest position", WheelStepUp, IntMax, 50.0},
        {"wheel down at the smallest position", WheelStepDown, IntMin, 0.2},
        {"position beyond the range", TB_THUMBTRACK, 5000, 50.0},
        {"maximum below the minimum", WheelStepUp, 4, 0.2, 10},
        {"maximum below the minimum, drag", TB_THUMBTRACK, 3, 0.2, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectionState state;
        if (c.maximum != 0) {
            state.distanceMax = c.maximum;
        }
        // Distance starts as the computed quantity, and tracking it must pass that role to the
        // image width.
        state.resultType = ResultDistance;
        state.TrackDistance(c.code, c.position);
        EXPECT_DOUBLE_EQ(state.distance, c.expected);
        EXPECT_EQ(state.resultType, ResultImageWidth);
        EXPECT_DOUBLE_EQ(state.imageWidth, state.distance * 34.8 / 90.0);
    }
}

TEST(TrackImageWidth, TakesTheSliderPositionWithinItsRange) {
    // With a 1234 cm maximum the last position is 246, which tracks to 12.3 m.
    const TrackCase cases[] = {
        {"drag", TB_THUMBTRACK, 60, 3.0},
        {"wheel down at the first position", WheelStepDown, 4, 0.2},
        {"wheel up at the last position", WheelStepUp, 300, 15.0},
        {"last position of a 1234 cm maximum", WheelStepUp, 246, 12.3, 1234},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectionState state;
        if (c.maximum != 0) {
            state.imageWidthMax = c.maximum;
        }
        state.TrackImageWidth(c.code, c.position);
        EXPECT_DOUBLE_EQ(state.imageWidth, c.expected);
        // Tracking the width makes distance the computed quantity, solved from the new width.
        EXPECT_EQ(state.resultType, ResultDistance);
        EXPECT_DOUBLE_EQ(state.distance, state.imageWidth * 90.0 / 34.8);
    }
}

} // namespace
