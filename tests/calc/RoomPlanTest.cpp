#include "RoomPlan.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

// The room plan's figures against closed formulas worked out apart from the code: a lens
// pitched (or turned) by theta toward the image centre throws a ray at the slide's edge
// tangent v = tan(beta) onto the wall at d x tan(theta + beta) from the lens, and that
// edge is W / (cos theta - v sin theta) wide.
namespace {

constexpr double kPi = std::numbers::pi;

ProjectionState State(double focal, double distance, double slideW, double slideH,
                      double screenW = 3.0, double screenH = 2.0) {
    ProjectionState s;
    s.focalLength = focal;
    s.distance = distance;
    s.slideWidth = slideW;
    s.slideHeight = slideH;
    s.screenWidth = screenW;
    s.screenHeight = screenH;
    s.resultType = ResultImageWidth;
    s.Solve();
    return s;
}

// A lens offset by `offset` from the aim point along the pitch direction, d in front of the
// wall: its corner along that direction and its half extent across, for the edge at sign
// (+1 the far edge, -1 the near one).
struct EdgeByFormula {
    double along; // from the aim point
    double halfAcross;
};
EdgeByFormula Pitched(double d, double offset, double uTan, double vTan, int sign) {
    const double theta = std::atan(-offset / d);
    const double beta = sign * std::atan(vTan);
    const double along = offset + d * std::tan(theta + beta);
    const double halfAcross = uTan * d / (std::cos(theta) - sign * vTan * std::sin(theta));
    return {along, halfAcross};
}

struct KeystoneCase {
    const char* name;
    double focal, distance, slideW, slideH;
    double screenBottom, lensHeight;
    double tiltDegrees;     // by hand
    double topCm, bottomCm; // by hand where given (0: from the closed formula)
};

class RoomPlanKeystone : public ::testing::TestWithParam<KeystoneCase> {};

TEST_P(RoomPlanKeystone, CornersTiltAndEdgesMatchTheClosedFormula) {
    const KeystoneCase& c = GetParam();
    const ProjectionState s = State(c.focal, c.distance, c.slideW, c.slideH);
    RoomPlanInputs in;
    in.screenBottom = c.screenBottom;
    in.lensHeight = c.lensHeight;
    const RoomPlan plan = ComputeRoomPlan(s, in);

    const double centre = c.screenBottom + 1.0; // screen 2 m high
    EXPECT_NEAR(plan.tiltDegrees, c.tiltDegrees, 0.01);
    ASSERT_TRUE(plan.imageWhole);
    const double u = c.slideW / (2 * c.focal);
    const double v = c.slideH / (2 * c.focal);
    const EdgeByFormula top = Pitched(c.distance, c.lensHeight - centre, u, v, +1);
    const EdgeByFormula bottom = Pitched(c.distance, c.lensHeight - centre, u, v, -1);
    EXPECT_NEAR(plan.corners[TopLeft]->z, centre + top.along, 1e-9);
    EXPECT_NEAR(plan.corners[BottomRight]->z, centre + bottom.along, 1e-9);
    EXPECT_NEAR(plan.corners[TopRight]->y, top.halfAcross, 1e-9);
    EXPECT_NEAR(plan.corners[BottomLeft]->y, -bottom.halfAcross, 1e-9);
    if (c.topCm > 0) {
        EXPECT_NEAR(plan.topWidthCm, c.topCm, 0.001);
        EXPECT_NEAR(plan.bottomWidthCm, c.bottomCm, 0.001);
        EXPECT_NEAR(plan.keystoneCm, c.topCm - c.bottomCm, 0.002);
    }
    EXPECT_NEAR(plan.topWidthCm, 200 * top.halfAcross, 1e-7);
    EXPECT_NEAR(plan.heightOnScreenCm, 100 * (top.along - bottom.along), 1e-7);
}

// 50 x 50 mm through 100 mm at 4 m: a 2 x 2 m image, v = 0.25. One metre below the centre
// tan(theta) = 0.25 as well, so the bottom edge lands level with the lens:
// top = 2 / (cos t - 0.25 sin t) = 2 / 0.909509 = 2.19899 m, bottom = 2 / 1.030777.
const KeystoneCase kKeystoneCases[] = {
    {"TiltZeroLensAtTheImageCentre", 90, 7, 34.8, 23.4, 1.0, 2.0, 0.0, 270.6667, 270.6667},
    {"AimedUpOneInFour", 100, 4, 50, 50, 1.0, 1.0, 14.0362, 219.8990, 194.0285},
    {"AimedDownOneInFour", 100, 4, 50, 50, 1.0, 3.0, -14.0362, 194.0285, 219.8990},
    {"DefaultRoomAimedUp", 90, 7, 34.8, 23.4, 1.0, 1.2, 6.5198, 0, 0},
    {"VeryShortDistance", 25, 0.2, 34.8, 23.4, 1.0, 1.8, 45.0, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, RoomPlanKeystone, ::testing::ValuesIn(kKeystoneCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoomPlan, RaysThatMissTheWallLeaveCornersOut) {
    // 0.2 m from the wall, the centre 20 m up: the top rays point past the vertical.
    const ProjectionState s = State(25, 0.2, 34.8, 23.4);
    RoomPlanInputs in;
    in.screenBottom = 20.0;
    in.lensHeight = 0.1;
    const RoomPlan plan = ComputeRoomPlan(s, in);
    EXPECT_FALSE(plan.imageWhole);
    EXPECT_FALSE(plan.corners[TopLeft].has_value());
    EXPECT_FALSE(plan.corners[TopRight].has_value());
    ASSERT_TRUE(plan.corners[BottomLeft].has_value());
    const EdgeByFormula bottom = Pitched(0.2, 0.1 - 21.0, 34.8 / 50, 23.4 / 50, -1);
    EXPECT_NEAR(plan.corners[BottomLeft]->z, 21.0 + bottom.along, 1e-9);
    EXPECT_FALSE(plan.clearanceCm.has_value());
    EXPECT_FALSE(plan.imageAboveCeiling);
    EXPECT_TRUE(plan.screenAboveCeiling);
}

TEST(RoomPlan, RowsSeatsAndClearanceOfTheDefaultRoom) {
    // 34.8 x 23.4 through 90 mm at 7 m: W = 2.706667, H = 1.82 m. Rows from 3.64 m every
    // 0.9 m up to 8 x H = 14.56, cut to the 12 m room: 3.64 ... 11.74, ten rows.
    const ProjectionState s = State(90, 7, 34.8, 23.4);
    const RoomPlan plan = ComputeRoomPlan(s, RoomPlanInputs{});
    EXPECT_NEAR(plan.imageHeight, 1.82, 1e-9);
    EXPECT_NEAR(plan.firstRow, 3.64, 1e-9);
    EXPECT_NEAR(plan.lastRow, 12.0, 1e-9);
    ASSERT_EQ(plan.rows.size(), 10u);
    EXPECT_NEAR(plan.rows.back(), 11.74, 1e-9);
    // Seats: 2 x min(x tan 30, 4) / 0.5, whole. Row 1: 2 x 2.1015 / 0.5 = 8.41 -> 8;
    // row 2 (4.54): 10.48 -> 10; row 3 (5.44): 12.56 -> 12; row 4 (6.34): 14.64 -> 14;
    // from row 5 (7.24 m, 4.18 > 4) the room's 8 m: 16 each, six rows.
    const std::int32_t expected[] = {8, 10, 12, 14, 16, 16, 16, 16, 16, 16};
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(plan.seatsPerRow[i], expected[i]) << "row " << i + 1;
    EXPECT_EQ(plan.seats, 140);
    EXPECT_EQ(plan.projectorAmongRows, ProjectorAmongRows::Between);
    EXPECT_EQ(plan.rowsBeforeProjector, 4);

    // The lower beam edge runs from the lens (7 m, 1.20 m) down to the image's bottom edge
    // (about 1.09 m): it is lowest over the row nearest the screen, at 3.64 m.
    const EdgeByFormula bottom =
        Pitched(7, 1.2 - 2.0, 34.8 / 180, 23.4 / 180, -1); // image bottom: 2.0 + along
    const double edge = 2.0 + bottom.along;
    const double beam = 1.2 + (edge - 1.2) * (7 - 3.64) / 7;
    ASSERT_TRUE(plan.clearanceCm.has_value());
    EXPECT_NEAR(*plan.clearanceCm, (beam - 1.3) * 100, 1e-7);
    EXPECT_LT(*plan.clearanceCm, 0);
    // Above 1.30 m nowhere before the lens (both ends lower): hit from the first row.
    ASSERT_TRUE(plan.hitsHeadsFrom.has_value());
    EXPECT_NEAR(*plan.hitsHeadsFrom, 3.64, 1e-9);
}

TEST(RoomPlan, ClearanceAboveTheHeadsWhenTheLensIsHigh) {
    // Lens at 2.5 m aimed down at the centre at 2.0 m, 7 m out: the lower edge falls from
    // 2.5 m toward the bottom of the image. Lowest over the row nearest the screen.
    const ProjectionState s = State(90, 7, 34.8, 23.4);
    RoomPlanInputs in;
    in.lensHeight = 2.5;
    const RoomPlan plan = ComputeRoomPlan(s, in);
    const EdgeByFormula bottom = Pitched(7, 0.5, 34.8 / 180, 23.4 / 180, -1);
    const double edge = 2.0 + bottom.along;
    const double beam = 2.5 + (edge - 2.5) * (7 - 3.64) / 7;
    ASSERT_TRUE(plan.clearanceCm.has_value());
    EXPECT_NEAR(*plan.clearanceCm, (beam - 1.3) * 100, 1e-7);
    EXPECT_GT(*plan.clearanceCm, 0);
    EXPECT_FALSE(plan.hitsHeadsFrom.has_value());
}

TEST(RoomPlan, BrightnessBandsAndTheWidestImageAt100Lux) {
    // 2 x 2 m image (50 x 50 mm through 100 mm at 4 m): E = lumen / 4.
    struct Case {
        double lumen;
        double gain;
        Brightness band;
    };
    const Case cases[] = {
        {396, 1.0, Brightness::TooDark},       {400, 1.0, Brightness::DarkenedRoom},
        {996, 1.5, Brightness::DarkenedRoom},  {1000, 1.0, Brightness::HalfDarkened},
        {2000, 2.0, Brightness::HalfDarkened}, {2004, 1.0, Brightness::LitRoom},
    };
    const ProjectionState s = State(100, 4, 50, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lumen);
        RoomPlanInputs in;
        in.lumen = c.lumen;
        in.screenGain = c.gain;
        const RoomPlan plan = ComputeRoomPlan(s, in);
        EXPECT_NEAR(plan.illuminanceLux, c.lumen / 4, 1e-9);
        EXPECT_NEAR(plan.luminance, c.gain * c.lumen / 4 / kPi, 1e-9);
        EXPECT_EQ(plan.brightness, c.band);
        // Square slide: 100 lx on W x W = lumen / 100.
        EXPECT_NEAR(plan.widestAt100Lux, std::sqrt(c.lumen / 100), 1e-9);
    }
    // 1000 lm on a 3:2 slide: W^2 x 2/3 = 10 -> W = sqrt(15) = 3.873 m.
    const RoomPlan wide = ComputeRoomPlan(State(90, 7, 36, 24), RoomPlanInputs{});
    EXPECT_NEAR(wide.widestAt100Lux, 3.872983, 1e-6);
}

// The stacked pair: lenses 10 cm above and below the lens position, each aimed at the
// centre. The corner pairs by the closed formula; the largest is the answer.
TEST(RoomPlan, StackedDissolvePairAgainstTheClosedFormula) {
    const ProjectionState s = State(90, 7, 34.8, 23.4);
    RoomPlanInputs in;
    in.second = SecondProjector::Stacked;
    in.lensSpacingCm = 20;
    const RoomPlan plan = ComputeRoomPlan(s, in);
    const double u = 34.8 / 180, v = 23.4 / 180;
    double largest = 0;
    for (int sign : {+1, -1}) {
        const EdgeByFormula a = Pitched(7, 1.3 - 2.0, u, v, sign);
        const EdgeByFormula b = Pitched(7, 1.1 - 2.0, u, v, sign);
        largest = std::max(largest, std::hypot(a.along - b.along, a.halfAcross - b.halfAcross));
    }
    ASSERT_TRUE(plan.pairMismatchMm.has_value());
    EXPECT_NEAR(*plan.pairMismatchMm, largest * 1000, 1e-6);
    // Both lenses are below the centre: the far (top) edge spreads most.
    EXPECT_EQ(plan.pairMismatchEdge, Edge::Top);
    ASSERT_TRUE(plan.pairLenses.has_value());
    EXPECT_NEAR((*plan.pairLenses)[0].z, 1.3, 1e-12);
    EXPECT_NEAR((*plan.pairLenses)[1].z, 1.1, 1e-12);
    // The lower lens's beam over the first row, at 3.64 m: its bottom edge reaches the screen
    // at 2.0 + along, the beam falls linearly from the lens at 7 m.
    const EdgeByFormula lower = Pitched(7, 1.1 - 2.0, u, v, -1);
    const double beam = 1.1 + (2.0 + lower.along - 1.1) * (7 - 3.64) / 7;
    ASSERT_TRUE(plan.clearanceCm.has_value());
    EXPECT_NEAR(*plan.clearanceCm, (beam - 1.3) * 100, 1e-7);
}

// Both lenses above the centre: the bottom edge (now the far one) spreads most, 10.71 mm
// against 2.24 mm at the top.
TEST(RoomPlan, StackedPairAboveTheCentreSpreadsAtTheBottom) {
    RoomPlanInputs in;
    in.second = SecondProjector::Stacked;
    in.lensHeight = 2.5;
    const RoomPlan plan = ComputeRoomPlan(State(90, 7, 34.8, 23.4), in);
    const double u = 34.8 / 180, v = 23.4 / 180;
    const EdgeByFormula a = Pitched(7, 0.6, u, v, -1);
    const EdgeByFormula b = Pitched(7, 0.4, u, v, -1);
    ASSERT_TRUE(plan.pairMismatchMm.has_value());
    EXPECT_NEAR(*plan.pairMismatchMm,
                std::hypot(a.along - b.along, a.halfAcross - b.halfAcross) * 1000, 1e-6);
    EXPECT_NEAR(*plan.pairMismatchMm, 10.7076, 0.0001);
    EXPECT_EQ(plan.pairMismatchEdge, Edge::Bottom);
}

// Side by side, at the centre's height: the stacked case turned a quarter, with the slide's
// width and height changing roles.
TEST(RoomPlan, SideBySidePairIsTheStackedCaseTurned) {
    const ProjectionState s = State(100, 4, 60, 40);
    RoomPlanInputs in;
    in.second = SecondProjector::SideBySide;
    in.lensSpacingCm = 30;
    in.lensHeight = 2.0; // the centre's height: no tilt
    const RoomPlan plan = ComputeRoomPlan(s, in);
    const double across = 40.0 / 200, along = 60.0 / 200;
    double largest = 0;
    for (int sign : {+1, -1}) {
        const EdgeByFormula a = Pitched(4, 0.15, across, along, sign);
        const EdgeByFormula b = Pitched(4, -0.15, across, along, sign);
        largest = std::max(largest, std::hypot(a.along - b.along, a.halfAcross - b.halfAcross));
    }
    ASSERT_TRUE(plan.pairMismatchMm.has_value());
    EXPECT_NEAR(*plan.pairMismatchMm, largest * 1000, 1e-6);
    // Symmetric about the centre, all four corners lie equally far apart: the top is named.
    EXPECT_EQ(plan.pairMismatchEdge, Edge::Top);
    EXPECT_NEAR(plan.tiltDegrees, 0.0, 1e-12);
}

TEST(RoomPlan, WarningsInTheirOwnCases) {
    // 2 x 2 m image at 4 m in a 3 m room 2.5 m high, the screen from 1 to 3 m.
    const ProjectionState s = State(100, 4, 50, 50);
    RoomPlanInputs in;
    in.roomLength = 3.0;
    in.ceilingHeight = 2.5;
    const RoomPlan plan = ComputeRoomPlan(s, in);
    EXPECT_TRUE(plan.projectorOutsideRoom);
    EXPECT_TRUE(plan.screenAboveCeiling);
    EXPECT_TRUE(plan.imageAboveCeiling); // top at 1.2 + 4 x tan(theta + beta) = 1.2 + 4 x 0.45 /
                                         // 0.95 = 3.09 m
    // First row at 4 m, the last cut to 3 m.
    EXPECT_TRUE(plan.firstRowBehindLast);
    EXPECT_TRUE(plan.rows.empty());
    EXPECT_EQ(plan.seats, 0);
    EXPECT_EQ(plan.projectorAmongRows, ProjectorAmongRows::NoRows);

    in = RoomPlanInputs{};
    const RoomPlan fine = ComputeRoomPlan(State(90, 7, 34.8, 23.4), in);
    EXPECT_FALSE(fine.projectorOutsideRoom || fine.screenAboveCeiling || fine.imageAboveCeiling ||
                 fine.firstRowBehindLast);
}

TEST(RoomPlan, InputsClampedToTheirStatedLimits) {
    RoomPlanInputs in;
    in.roomLength = 1e9;
    in.roomWidth = -3;
    in.ceilingHeight = std::nan("");
    in.screenGain = 0;
    in.lumen = 1e12;
    in.lensSpacingCm = 0;
    in.rowPitch = 0.1;
    in.seatWidth = 9;
    in.lastRowFactor = 5;
    in.second = static_cast<SecondProjector>(7);
    const RoomPlanInputs out = Clamped(in);
    EXPECT_EQ(out.roomLength, 100.0);
    EXPECT_EQ(out.roomWidth, 2.0);
    EXPECT_EQ(out.ceilingHeight, 3.0); // NaN: the default
    EXPECT_EQ(out.screenGain, 0.1);
    EXPECT_EQ(out.lumen, 100000.0);
    EXPECT_EQ(out.lensSpacingCm, 1.0);
    EXPECT_EQ(out.rowPitch, 0.5);
    EXPECT_EQ(out.seatWidth, 1.5);
    EXPECT_EQ(out.lastRowFactor, 6);
    EXPECT_EQ(out.second, SecondProjector::None);
    for (const auto& [factor, expected] : {std::pair{0, 4}, {4, 4}, {7, 8}, {100, 8}})
        EXPECT_EQ(Clamped(RoomPlanInputs{.lastRowFactor = factor}).lastRowFactor, expected);
    // The plan works on the clamped inputs.
    EXPECT_EQ(ComputeRoomPlan(State(90, 7, 34.8, 23.4), in).inputs.roomLength, 100.0);
}

} // namespace
