/*
 * Checks how the focal length moves over a lens raster. TrackFocalLength takes a scroll code and a
 * slider position. With snapEnabled set, it goes to the next, previous or nearest focal length in
 * LensSlots, which holds tenths of a millimetre searched in list order; otherwise it moves by
 * whole millimetres. In either case it stays within 25 mm and focalMax, then re-solves.
 * StepFocalLength moves in tenths and never snaps. Two helpers translate between the slot list and
 * the options dialog's ticks on the standard focal lengths.
 */
#include "LensRaster.h"
#include "ProjectionState.h"
#include "ScrollCodes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

// Default list with 93 mm ticked in the options dialog.
LensSlots With93() {
    // The default list leaves the standard 93 mm unticked, so writing the ticks back with it set
    // yields the defaults plus 93 mm, in ascending order.
    StandardChecks checked = CheckedStandardFocalLengths(LensRaster::defaultSlots);
    checked[8] = true; // 93 mm
    return SlotsFromCheckedStandardFocalLengths(checked);
}

// These slots hold 25, 100 and 35 mm out of order, followed by the zero that ends the list.
const LensSlots Unordered{250, 1000, 350, 0};
// A -1 ends this list early, with 90 mm stored behind it.
const LensSlots BehindTerminator{250, -1, 900, 0};
// Value-initialised, every slot is zero, so the list ends at its first slot.
const LensSlots Empty{};

// By default each case runs with the raster on, the default list and a maximum of 3000 tenths, 300
// mm.
struct TrackCase {
    const char* name;
    double focal;
    int code;
    int position;
    double expected;
    std::int32_t snap = 1;
    LensSlots lenses = LensRaster::defaultSlots;
    std::int32_t focalMax = 3000;
};

// Slider positions are whole millimetres. Line, page and wheel codes go to the neighbouring list
// value regardless of position. A drag takes the nearest value, and on a tie the earlier slot: 165
// lies 15 from both 150 and 180. An unknown code behaves like a drag. In an unordered list an
// upward step takes the first slot above in list order, 100 rather than 35 mm. Downward searches
// read past the -1; upward and nearest searches stop at it.
TEST(TrackFocalLength, FollowsTheRasterByCode) {
    const TrackCase cases[] = {
        {"line down to the next list value", 90.0, TB_LINEDOWN, 91, 105.0},
        {"page down to the next list value", 90.0, TB_PAGEDOWN, 95, 105.0},
        {"wheel up to the next list value", 90.0, WheelStepUp, 90, 105.0},
        {"line up to the previous list value", 90.0, TB_LINEUP, 89, 85.0},
        {"page up to the previous list value", 90.0, TB_PAGEUP, 85, 85.0},
        {"wheel down to the previous list value", 90.0, WheelStepDown, 90, 85.0},
        {"line down at the last value", 300.0, TB_LINEDOWN, 300, 300.0},
        {"line up at the first value", 25.0, TB_LINEUP, 25, 25.0},
        {"typed value, line up", 87.3, TB_LINEUP, 86, 85.0},
        {"typed value, line down", 87.3, TB_LINEDOWN, 88, 90.0},
        {"drag to 87", 90.0, TB_THUMBTRACK, 87, 85.0},
        {"drag to a tie: the earlier slot", 90.0, TB_THUMBTRACK, 165, 150.0},
        {"drag to 166", 90.0, TB_THUMBTRACK, 166, 180.0},
        {"drag beyond the range", 90.0, TB_THUMBTRACK, 400, 300.0},
        {"top", 90.0, TB_TOP, 25, 25.0},
        {"bottom", 90.0, TB_BOTTOM, 300, 300.0},
        {"end of a scroll at a typed value", 87.3, TB_ENDSCROLL, 87, 85.0},
        {"unknown code", 90.0, 99, 104, 105.0},
        {"raster off, drag", 90.0, TB_THUMBTRACK, 87, 87.0, 0},
        {"raster off, line down", 90.0, TB_LINEDOWN, 91, 91.0, 0},
        {"raster off, wheel up at the last position", 300.0, WheelStepUp, 300, 300.0, 0},
        {"raster off, wheel down", 90.0, WheelStepDown, 90, 89.0, 0},
        {"93 mm ticked", 90.0, TB_LINEDOWN, 91, 93.0, 1, With93()},
        {"unordered: first qualifying slot", 30.0, TB_LINEDOWN, 31, 100.0, 1, Unordered},
        {"terminator: down finds the slot behind it", 100.0, TB_LINEUP, 99, 90.0, 1,
         BehindTerminator},
        {"terminator: up sees only the first", 25.0, TB_LINEDOWN, 26, 25.0, 1, BehindTerminator},
        {"terminator: nearest sees only the first", 90.0, TB_THUMBTRACK, 90, 25.0, 1,
         BehindTerminator},
        {"empty list, drag", 90.0, TB_THUMBTRACK, 87, 87.0, 1, Empty},
        {"empty list, wheel", 90.0, WheelStepUp, 90, 90.0, 1, Empty},
        {"lowered maximum, up to it", 180.0, TB_LINEDOWN, 181, 200.0, 1, LensRaster::defaultSlots,
         2000},
        {"lowered maximum, up at it", 200.0, TB_LINEDOWN, 200, 200.0, 1, LensRaster::defaultSlots,
         2000},
        {"lowered maximum, drag to the end", 200.0, TB_THUMBTRACK, 300, 200.0, 1,
         LensRaster::defaultSlots, 2000},
        {"maximum below the minimum, drag", 90.0, TB_THUMBTRACK, 90, 25.0, 1,
         LensRaster::defaultSlots, 100},
        {"maximum below the minimum, raster off", 90.0, WheelStepUp, 90, 25.0, 0,
         LensRaster::defaultSlots, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectionState state;
        state.lensRaster.snapEnabled = c.snap;
        state.lensRaster.lenses = c.lenses;
        state.focalMax = c.focalMax;
        state.focalLength = c.focal;
        // The last position is set to the current one, so each case starts from a settled slider.
        state.lastFocalPosition = state.FocalSliderPosition();
        state.TrackFocalLength(c.code, c.position);
        EXPECT_DOUBLE_EQ(state.focalLength, c.expected);
        // Every move re-solves the image width from the default 7 m distance and the 34.8 mm
        // slide.
        EXPECT_DOUBLE_EQ(state.imageWidth, 7.0 * 34.8 / state.focalLength);
    }
}

// With the last position at 90, releasing the thumb there keeps 90 mm. Releasing at 91 or 89 takes
// the next or previous list value, 105 or 85 mm.
TEST(TrackFocalLength, ThumbReleaseMovesOnlyWhenThePositionChanged) {
    struct Release {
        int position;
        double expected;
    };
    for (const Release r : {Release{90, 90.0}, Release{91, 105.0}, Release{89, 85.0}}) {
        SCOPED_TRACE(r.position);
        ProjectionState state;
        state.resultType = ResultFocalLength;
        state.imageWidth = 3.0;
        state.lastFocalPosition = 90;
        state.TrackFocalLength(TB_THUMBPOSITION, r.position);
        EXPECT_DOUBLE_EQ(state.focalLength, r.expected);
        // The computed role went to the distance, which is solved even when nothing moved.
        EXPECT_EQ(state.resultType, ResultDistance);
        EXPECT_DOUBLE_EQ(state.distance, 3.0 * r.expected / 34.8);
    }
}

// A step first rounds to a tenth, then adds delta tenths, so 81.76255 goes to 81.8 and then to
// 81.9. The int extremes clamp to the limits without overflow.
TEST(StepFocalLength, StepsTenthsAndNeverSnaps) {
    struct Step {
        const char* name;
        double focal;
        int delta;
        double expected;
        std::int32_t focalMax = 3000;
    };
    const Step cases[] = {
        {"spin up with the raster on", 90.0, 1, 90.1},
        {"wheel down", 90.0, -1, 89.9},
        {"from a computed focal length", 81.76255, 1, 81.9},
        {"at the maximum", 300.0, 1, 300.0},
        {"at the minimum", 25.0, -1, 25.0},
        {"largest delta", 90.0, std::numeric_limits<int>::max(), 300.0},
        {"smallest delta", 90.0, std::numeric_limits<int>::min(), 25.0},
        {"maximum below the minimum", 90.0, 1, 25.0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectionState state;
        state.resultType = ResultFocalLength;
        state.focalMax = c.focalMax;
        state.focalLength = c.focal;
        state.StepFocalLength(c.delta);
        EXPECT_NEAR(state.focalLength, c.expected, 1e-9);
        EXPECT_EQ(state.resultType, ResultDistance);
    }
}

// SnapNearest takes tenths. The expected values match adding 5 and dividing by 10 toward zero: 874
// gives 87 and 875 gives 88 mm. Even the 32-bit maximum gives 214748365 without wrapping. Without
// the raster, SnapUp and SnapDown return their argument.
TEST(Snap, WholeMillimetreFallbackAndUnchangedCurrentWithoutRaster) {
    ProjectionState state;
    state.lensRaster.snapEnabled = 0;
    EXPECT_DOUBLE_EQ(state.SnapNearest(874), 87.0);
    EXPECT_DOUBLE_EQ(state.SnapNearest(875), 88.0);
    EXPECT_DOUBLE_EQ(state.SnapNearest(-874), -86.0); // integer division toward zero
    EXPECT_DOUBLE_EQ(state.SnapNearest(std::numeric_limits<std::int32_t>::max()), 214748365.0);
    EXPECT_DOUBLE_EQ(state.SnapUp(87.3), 87.3);
    EXPECT_DOUBLE_EQ(state.SnapDown(87.3), 87.3);

    state.lensRaster.snapEnabled = 1;
    state.focalMax = 2000;
    // With the raster on and a 200 mm maximum, no target up to 400 mm snaps past the maximum.
    for (std::int32_t target = 0; target <= 4000; target += 10) {
        SCOPED_TRACE(target);
        EXPECT_LE(state.SnapNearest(target), 200.0);
    }
}

// Only standard focal lengths before the list's end are ticked. The 1000 tenths in Unordered does
// not count, and neither does the 900 behind the -1.
TEST(LensRasterChecks, ShowTheListUpToItsTerminator) {
    struct Shown {
        const char* name;
        LensSlots lenses;
        std::size_t ticked;
    };
    const Shown cases[] = {
        {"default list: all but 93 mm", LensRaster::defaultSlots, 16},
        {"unordered with a non-standard value", Unordered, 2},
        {"terminator hides the rest", BehindTerminator, 1},
        {"empty", Empty, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StandardChecks checked = CheckedStandardFocalLengths(c.lenses);
        // Each tick is checked against the slots before the first value of zero or less, and the
        // ticks are counted.
        std::size_t count = 0;
        for (std::size_t i = 0; i < checked.size(); ++i) {
            if (!checked[i]) {
                continue;
            }
            ++count;
            bool listed = false;
            for (const std::int32_t slot : c.lenses) {
                if (slot <= 0) {
                    break;
                }
                listed = listed || slot == StandardFocalLengths[i].tenthsMm;
            }
            EXPECT_TRUE(listed) << StandardFocalLengths[i].caption;
        }
        EXPECT_EQ(count, c.ticked);
    }
    EXPECT_FALSE(CheckedStandardFocalLengths(LensRaster::defaultSlots)[8]); // 93 mm
}

// Writing ticks back yields the ticked standard values ascending from the first slot, with zeros
// after them.
TEST(LensRasterChecks, ConfirmingWritesAnAscendingListEndedByZeros) {
    EXPECT_EQ(SlotsFromCheckedStandardFocalLengths(CheckedStandardFocalLengths(Unordered)),
              (LensSlots{250, 350}));

    const LensSlots fromDefaults =
        SlotsFromCheckedStandardFocalLengths(CheckedStandardFocalLengths(LensRaster::defaultSlots));
    LensSlots expected = LensRaster::defaultSlots;
    expected[16] = 0; // the terminator -1 becomes 0
    EXPECT_EQ(fromDefaults, expected);

    // With everything ticked, the whole standard table comes out in order, and the slots after it
    // stay zero.
    StandardChecks all{};
    all.fill(true);
    const LensSlots full = SlotsFromCheckedStandardFocalLengths(all);
    for (std::size_t i = 0; i < StandardFocalLengths.size(); ++i) {
        EXPECT_EQ(full[i], StandardFocalLengths[i].tenthsMm);
    }
    EXPECT_EQ(full[17], 0);
    EXPECT_EQ(full[19], 0);

    EXPECT_EQ(SlotsFromCheckedStandardFocalLengths(StandardChecks{}), Empty);
}

} // namespace
