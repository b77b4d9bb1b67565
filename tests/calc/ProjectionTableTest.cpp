#include "ProjectionTable.h"
#include "DisplayedValues.h"
#include "Numbers.h"
#include "ProjectionState.h"
#include "ScrollCodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The calculator after the user typed a focal length into its field and left it.
ProjectionState Typed(ProjectionState state, double focalLength) {
    EditedValues shown = DisplayedValuesOf(state);
    shown.focalLengthText = FormatOneDecimal(focalLength);
    state.CommitEdits(Quantity::FocalLength, shown);
    return state;
}

// The calculator after a plain click of the image width's "Bepalen": the width is computed.
ProjectionState WidthComputed(ProjectionState state) {
    state.resultType = ResultImageWidth;
    return state;
}

// The calculator after a plain click of a result button and the image width typed into its
// field: the distance or the focal length is computed, with more digits than its field shows.
ProjectionState WidthTyped(std::int32_t resultType, std::int32_t widthCm) {
    ProjectionState state;
    state.resultType = resultType;
    EditedValues shown = DisplayedValuesOf(state);
    shown.imageWidthCm = widthCm;
    state.CommitEdits(Quantity::ImageWidth, shown);
    return state;
}

struct TableCase {
    const char* name;
    std::function<void(ProjectionState&)> setUp;
    std::vector<double> rows;       // focal lengths in row order, millimetres
    double current;                 // the row marked current
    bool currentListed;             // whether that row belongs to the list
    std::vector<double> outOfRange; // rows whose fit distance lies beyond the limits
};

const TableCase kCases[] = {
    {"defaults",
     [](ProjectionState&) {},
     {25, 35, 45, 50, 60, 70, 85, 90, 105, 120, 135, 150, 180, 200, 250, 300},
     90,
     true,
     {}},
    {"upright slide on a wide screen: the height limits",
     [](ProjectionState& s) {
         s.slideWidth = 24.0;
         s.slideHeight = 36.0;
         s.screenWidth = 4.0;
         s.screenHeight = 2.0;
         s.Solve();
     },
     {25, 35, 45, 50, 60, 70, 85, 90, 105, 120, 135, 150, 180, 200, 250, 300},
     90,
     true,
     {}},
    {"a distance maximum of 10 m puts the long lenses out of range",
     [](ProjectionState& s) { s.distanceMax = 1000; },
     {25, 35, 45, 50, 60, 70, 85, 90, 105, 120, 135, 150, 180, 200, 250, 300},
     90,
     true,
     {120, 135, 150, 180, 200, 250, 300}},
    {"a small screen brings the shortest lens below the minimum distance",
     [](ProjectionState& s) {
         s.screenWidth = 0.2;
         s.screenHeight = 0.2;
     },
     {25, 35, 45, 50, 60, 70, 85, 90, 105, 120, 135, 150, 180, 200, 250, 300},
     90,
     true,
     {25}},
    {"focal maximum 200 mm and a focal length computed by a fit",
     [](ProjectionState& s) {
         s.focalMax = 2000;
         s.FitImageToScreen(FocalLengthButton); // 81.76 mm at 7 m
     },
     {25, 35, 45, 50, 60, 70, 85, 90, 105, 120, 135, 150, 180, 200},
     81.8,
     false,
     {}},
    {"stored list: unordered, a lens beyond the maximum, a duplicate, one behind the end",
     [](ProjectionState& s) { s.lensRaster.lenses = {1000, 250, 3500, 1000, -1, 900}; },
     {100, 25, 100},
     90,
     false,
     {}},
    {"image width from its slider while the focal length is computed",
     [](ProjectionState& s) {
         // 0.45 m at 1.08 m: focal length 83.52 mm, from which the width solved anew is
         // 0.44999... m, a centimetre less in the field.
         s.distance = 1.08;
         s.resultType = ResultFocalLength;
         s.TrackImageWidth(TB_THUMBTRACK, 9);
     },
     {25, 35, 45, 50, 60, 70, 85, 90, 105, 120, 135, 150, 180, 200, 250, 300},
     83.5,
     false,
     {}},
    {"distance computed from a typed width of 103 cm: 2.663793 m, shown as 2.66 m",
     [](ProjectionState& s) { s = WidthTyped(ResultDistance, 103); },
     {25, 35, 45, 50, 60, 70, 85, 90, 105, 120, 135, 150, 180, 200, 250, 300},
     90,
     true,
     {}},
    {"focal length computed from a typed width of 223 cm: 109.2377 mm, shown as 109.2 mm",
     [](ProjectionState& s) { s = WidthTyped(ResultFocalLength, 223); },
     {25, 35, 45, 50, 60, 70, 85, 90, 105, 120, 135, 150, 180, 200, 250, 300},
     109.2,
     false,
     {}},
    {"the current lens stored twice is the current row once",
     [](ProjectionState& s) {
         s.lensRaster.lenses = {900, 250, 900, 1000};
     },
     {90, 25, 90, 100},
     90,
     true,
     {}},
    {"empty list: only the current lens",
     [](ProjectionState& s) { s.lensRaster.lenses = {}; },
     {},
     90,
     false,
     {}},
};

TEST(ProjectionTable, LensRowsAgreeWithTheCalculator) {
    for (const TableCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ProjectionState state;
        c.setUp(state);
        const std::vector<LensRow> rows = BuildLensRows(state);
        ASSERT_EQ(rows.size(), c.rows.size() + (c.currentListed ? 0 : 1));

        std::vector<double> outOfRange;
        int currentRows = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const LensRow& row = rows[i];
            SCOPED_TRACE("row " + FormatOneDecimal(row.focalLength));
            const bool extra = i == c.rows.size();
            EXPECT_NEAR(row.focalLength, extra ? c.current : c.rows[i], 1e-4);
            EXPECT_EQ(row.listed, !extra);
            // Only the first row of the current lens is marked.
            const bool currentLens =
                AddHalfAndTruncate(row.focalLength * 10) == AddHalfAndTruncate(c.current * 10);
            EXPECT_EQ(row.current, currentLens && currentRows == 0);
            currentRows += row.current ? 1 : 0;

            // The lens typed into the calculator as its row shows it, then Ctrl+"Bepalen" of
            // the distance.
            ProjectionState fitted = Typed(state, row.focalLength);
            fitted.FitImageToScreen(DistanceButton);
            EXPECT_DOUBLE_EQ(row.fitDistance, fitted.distance);
            if (!row.fitDistanceInRange) {
                outOfRange.push_back(row.focalLength);
            }

            // The image width the calculator shows at its distance, for the slide as it is and
            // for the slide typed in upright.
            ProjectionState shown =
                row.current ? state : Typed(WidthComputed(state), row.focalLength);
            EXPECT_EQ(row.landscape.widthCm, DisplayedValuesOf(shown).imageWidthCm);
            ProjectionState upright = WidthComputed(shown);
            EditedValues turned = DisplayedValuesOf(upright);
            std::swap(turned.slideWidthText, turned.slideHeightText);
            upright.CommitEdits(std::nullopt, turned);
            EXPECT_EQ(row.upright.widthCm, DisplayedValuesOf(upright).imageWidthCm);
            // One length, one number: the upright image's sides are the landscape image's.
            if (!row.current) {
                EXPECT_EQ(row.upright.heightCm, row.landscape.widthCm);
                EXPECT_EQ(row.upright.widthCm, row.landscape.heightCm);
            }
        }
        EXPECT_EQ(currentRows, 1);
        ASSERT_EQ(outOfRange.size(), c.outOfRange.size());
        for (std::size_t i = 0; i < outOfRange.size(); ++i) {
            EXPECT_NEAR(outOfRange[i], c.outOfRange[i], 1e-9);
        }
    }
}

// Every figure of a row is for the distance and the focal length as the calculator's fields
// show them, worked out by hand from those rounded values.
TEST(ProjectionTable, RowsAreWorkedOutAtTheDistanceAndFocalLengthTheFieldsShow) {
    enum Figure { Width, Height, UprightWidth, UprightHeight, FitDistanceCm };
    struct Cell {
        double focalLength;
        Figure figure;
        std::int32_t value;
    };
    struct Case {
        const char* name;
        ProjectionState state;
        std::vector<Cell> cells;
        double currentFocalLength; // the current row's, as the table holds it
    };
    const Case cases[] = {
        {"distance 2.663793 m shown as 2.66 m",
         WidthTyped(ResultDistance, 103),
         {
             {45, Width, 205},         // 2.66 x 34.8 / 45 = 2.0571 (not 2.0600 at 2.6638)
             {85, Width, 108},         // 2.66 x 34.8 / 85 = 1.0890 (not 1.0906)
             {25, UprightWidth, 248},  // 2.66 x 23.4 / 25 = 2.4898 (not 2.4933)
             {45, UprightWidth, 138},  // 2.66 x 23.4 / 45 = 1.3832
             {45, Height, 138},        // the same length
             {45, UprightHeight, 205}, // the landscape width, 2.0571 m (not 206, rounded)
             {90, Width, 103},         // the calculator's own width
             {90, UprightWidth, 69},   // 2.66 x 23.4 / 90 = 0.6916
             {45, FitDistanceCm, 385}, // (2 x 34.8 / 23.4 + 0.005) x 45 / 34.8 = 3.8526
         },
         90.0},
        {"focal length 109.2377 mm shown as 109.2 mm",
         WidthTyped(ResultFocalLength, 223),
         {
             {109.2, Width, 223},         // the calculator's own width
             {109.2, UprightWidth, 150},  // 7 x 23.4 / 109.2 = 1.5000 (not 1.4995)
             {109.2, FitDistanceCm, 935}, // 2.979359 x 109.2 / 34.8 = 9.3490
             {90, Width, 270},            // 7 x 34.8 / 90 = 2.7067
         },
         109.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<LensRow> rows = BuildLensRows(c.state);
        for (const Cell& cell : c.cells) {
            SCOPED_TRACE(FormatOneDecimal(cell.focalLength) + " mm, figure " +
                         std::to_string(cell.figure));
            const LensRow* row = nullptr;
            for (const LensRow& r : rows) {
                if (AddHalfAndTruncate(r.focalLength * 10) ==
                    AddHalfAndTruncate(cell.focalLength * 10))
                    row = row ? row : &r;
            }
            ASSERT_NE(row, nullptr);
            switch (cell.figure) {
            case Width:
                EXPECT_EQ(row->landscape.widthCm, cell.value);
                break;
            case Height:
                EXPECT_EQ(row->landscape.heightCm, cell.value);
                break;
            case UprightWidth:
                EXPECT_EQ(row->upright.widthCm, cell.value);
                break;
            case UprightHeight:
                EXPECT_EQ(row->upright.heightCm, cell.value);
                break;
            default:
                EXPECT_EQ(AddHalfAndTruncate(row->fitDistance * 100), cell.value);
                break;
            }
        }
        for (const LensRow& row : rows) {
            if (row.current) {
                EXPECT_DOUBLE_EQ(row.focalLength, c.currentFocalLength);
            }
        }
    }
}

TEST(ProjectionTable, ImageOnTheScreenAtTheCurrentDistance) {
    struct Case {
        const char* name;
        double focalLength;
        ImageAtDistance landscape;
        std::int32_t uprightHeightCm, uprightCoverage;
        bool uprightOverflow;
    };
    // Default screen 3.00 x 2.00 m and slide 34.8 x 23.4 mm at 7.00 m.
    const Case cases[] = {
        // 270.7 x 182.0 cm covers 82.1 % of the screen; upright 182.0 x 270.7 cm is too high.
        // Heights are whole centimetres like widths: 270.7 reads 270.
        {"90 mm", 90, {270, 182, 82, false}, 270, 60, true},
        // 974.4 x 655.2 cm: the whole screen, far too large both ways.
        {"25 mm", 25, {974, 655, 100, true}, 974, 100, true},
        // 81.2 x 54.6 cm: 7.4 % of the screen; 54.6 reads 54.
        {"300 mm", 300, {81, 54, 7, false}, 81, 7, false},
    };
    const std::vector<LensRow> rows = BuildLensRows(ProjectionState{});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LensRow* row = nullptr;
        for (const LensRow& r : rows) {
            if (r.focalLength == c.focalLength) {
                row = &r;
            }
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->landscape.widthCm, c.landscape.widthCm);
        EXPECT_EQ(row->landscape.heightCm, c.landscape.heightCm);
        EXPECT_EQ(row->landscape.coveragePercent, c.landscape.coveragePercent);
        EXPECT_EQ(row->landscape.overflow, c.landscape.overflow);
        EXPECT_EQ(row->upright.heightCm, c.uprightHeightCm);
        EXPECT_EQ(row->upright.coveragePercent, c.uprightCoverage);
        EXPECT_EQ(row->upright.overflow, c.uprightOverflow);
    }
}

TEST(ProjectionTable, DistanceTableCellsAreTheWidthsTheCalculatorShows) {
    for (const TableCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ProjectionState state;
        c.setUp(state);
        const DistanceTable table = BuildDistanceTable(state, DistanceRange{});
        EXPECT_EQ(table.focalLengths, ListedFocalLengths(state));
        ASSERT_EQ(table.rows.size(), 19u);
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const DistanceRow& row = table.rows[r];
            EXPECT_DOUBLE_EQ(row.distance, (2 + static_cast<double>(r)) * 1.0);
            ASSERT_EQ(row.widthsCm.size(), table.focalLengths.size());
            for (std::size_t l = 0; l < table.focalLengths.size(); ++l) {
                // Distance and lens typed in while the width is computed. Beyond the distance
                // maximum the table goes on as the calculator would with a higher maximum.
                ProjectionState typed = WidthComputed(state);
                typed.distanceMax = 100000;
                EditedValues shown = DisplayedValuesOf(typed);
                shown.distanceText = FormatTwoDecimals(row.distance);
                shown.focalLengthText = FormatOneDecimal(table.focalLengths[l]);
                typed.CommitEdits(Quantity::Distance, shown);
                EXPECT_EQ(row.widthsCm[l], DisplayedValuesOf(typed).imageWidthCm)
                    << "at " << row.distance << " m with " << table.focalLengths[l] << " mm";
            }
        }
    }
}

TEST(ProjectionTable, DistanceRowsFollowTheRangeAndFlagTheLimits) {
    struct Case {
        const char* name;
        std::int32_t distanceMax;
        DistanceRange range;
        std::vector<double> distances;
        std::vector<bool> inRange;
        bool cut;
    };
    const Case cases[] = {
        {"steps of 50 cm", 5000, {50, 175, 50}, {0.5, 1.0, 1.5}, {true, true, true}, false},
        {"the end is a row when the steps reach it",
         5000,
         {100, 300, 100},
         {1, 2, 3},
         {true, true, true},
         false},
        {"below the minimum and above the maximum",
         150,
         {10, 250, 60},
         {0.1, 0.7, 1.3, 1.9, 2.5},
         {false, true, true, false, false},
         false},
        {"a maximum below the minimum leaves only the minimum",
         10,
         {10, 30, 10},
         {0.1, 0.2, 0.3},
         {false, true, false},
         false},
        {"no step: one row", 5000, {300, 900, 0}, {3}, {true}, false},
        {"the end before the start: one row", 5000, {900, 300, 100}, {9}, {true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectionState state;
        state.distanceMax = c.distanceMax;
        const DistanceTable table = BuildDistanceTable(state, c.range);
        ASSERT_EQ(table.rows.size(), c.distances.size());
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            EXPECT_DOUBLE_EQ(table.rows[i].distance, c.distances[i]);
            EXPECT_EQ(table.rows[i].inRange, c.inRange[i]) << table.rows[i].distance << " m";
        }
        EXPECT_EQ(table.cut, c.cut);
    }
    // A range of more rows than the table holds is cut, and says so.
    const DistanceTable long_ = BuildDistanceTable(ProjectionState{}, {1, 5000, 1});
    EXPECT_EQ(long_.rows.size(), static_cast<std::size_t>(kMaxDistanceRows));
    EXPECT_TRUE(long_.cut);
    const DistanceTable exact = BuildDistanceTable(ProjectionState{}, {1, kMaxDistanceRows, 1});
    EXPECT_EQ(exact.rows.size(), static_cast<std::size_t>(kMaxDistanceRows));
    EXPECT_FALSE(exact.cut);
}

} // namespace
