/*
 * Checks the rows and distance table built for the user's own lenses: fixed lenses, zooms with two
 * focal lengths, and beamers with two projection ratios. Hall sets up a screen and distance with
 * the default 34.8 × 23.4 mm slide and solves the image width. BuildOwnLensRow then works out the
 * focal length handed to the calculator, the landscape and upright images at that setting, and for
 * each end the distance that fills the screen. OwnDistanceColumns and BuildOwnDistanceTable give
 * image widths per distance. CheckLens refuses entries the calculator cannot use.
 */
#include "OwnLenses.h"

#include "Numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Screen sizes arrive in centimetres and are stored in metres. Solving for the image width leaves
// the state consistent before a row is built from it.
ProjectionState Hall(int screenWidthCm, int screenHeightCm, double distance) {
    ProjectionState state; // slide 34.8 x 23.4 mm
    state.screenWidth = screenWidthCm * 0.01;
    state.screenHeight = screenHeightCm * 0.01;
    state.distance = distance;
    state.resultType = ResultImageWidth;
    state.Solve();
    return state;
}

// An expected image: its size in whole centimetres, the percent of the screen it covers, and
// whether it runs past the screen in either direction, as an upright 297 cm on a 200 cm-high
// screen does.
struct Image {
    int widthCm;
    int heightCm;
    int coverage;
    bool overflow;
};

void ExpectImage(const ImageAtDistance& got, const Image& want) {
    EXPECT_EQ(got.widthCm, want.widthCm);
    EXPECT_EQ(got.heightCm, want.heightCm);
    EXPECT_EQ(got.coveragePercent, want.coverage);
    EXPECT_EQ(got.overflow, want.overflow);
}

// Worked out by hand (widths and heights in whole centimetres, truncated; coverage in whole
// percent, truncated): the image fills the screen's height when the slide (34.8 : 23.4) is
// narrower than the screen, else its width, plus half a centimetre; the fill focal length
// is distance x 34.8 / that width, rounded to a tenth and held within the zoom's range.
struct ZoomCase {
    const char* name;
    int screenWidthCm, screenHeightCm;
    double distance;
    // Zoom ends are given in tenths of a millimetre.
    int fromTenths, toTenths;
    const char* setting; // focal length handed to the calculator
    bool inside;
    // The images at the setting, with the slide turned flat and upright.
    Image landscape, upright;
    const char* fillFrom;
    const char* fillTo;
};

// First case: 34.8 : 23.4 is 1.487, narrower than 3 : 2. So the fill width is 2 × 34.8 / 23.4 +
// 0.005 = 2.9794 m, and the fill focal length is 7 × 34.8 / 2.9794 = 81.76 mm, shown as 81.8. The
// ends fill at 2.9794 × 70 / 34.8 = 5.99 m and 2.9794 × 120 / 34.8 = 10.27 m.
const ZoomCase kZooms[] = {
    {"fill 81.76 mm inside 70-120",
     300,
     200,
     7.0,
     700,
     1200,
     "81.8",
     true,
     {297, 200, 99, false},
     {200, 297, 66, true},
     "5.99",
     "10.27"},
    {"fill below 110-200: the short end",
     300,
     200,
     7.0,
     1100,
     2000,
     "110.0",
     false,
     {221, 148, 54, false},
     {148, 221, 49, true},
     "9.42",
     "17.12"},
    {"fill above 35-70: the long end",
     300,
     200,
     7.0,
     350,
     700,
     "70.0",
     false,
     {348, 234, 100, true},
     {234, 348, 77, true},
     "3.00",
     "5.99"},
    {"square screen, fill 86.78 mm above 25-60",
     200,
     200,
     5.0,
     250,
     600,
     "60.0",
     false,
     {290, 195, 97, true},
     {195, 290, 97, true},
     "1.44",
     "3.46"},
    {"square screen, fill by width inside 60-120",
     200,
     200,
     5.0,
     600,
     1200,
     "86.8",
     true,
     {200, 134, 67, false},
     {134, 200, 67, false},
     "3.46",
     "6.91"},
    {"fill on the zoom's short end",
     300,
     200,
     7.0,
     818,
     900,
     "81.8",
     true,
     {297, 200, 99, false},
     {200, 297, 66, true},
     "7.00",
     "7.71"},
};

TEST(OwnLensRows, ZoomFillsTheScreenWithinItsRangeOrTakesTheNearerEnd) {
    for (const ZoomCase& c : kZooms) {
        SCOPED_TRACE(c.name);
        const ProjectionState state = Hall(c.screenWidthCm, c.screenHeightCm, c.distance);
        const OwnLens zoom{"Zoom", LensKind::Zoom, c.fromTenths, c.toTenths};
        const OwnLensRow row = BuildOwnLensRow(state, zoom);
        EXPECT_EQ(row.settingInside, c.inside);
        // A zoom row must carry a focal length before it is dereferenced below.
        ASSERT_TRUE(row.FocalLength().has_value());
        EXPECT_EQ(FormatOneDecimal(*row.FocalLength()), c.setting);
        ExpectImage(row.setting.landscape, c.landscape);
        ExpectImage(row.setting.upright, c.upright);
        EXPECT_EQ(FormatTwoDecimals(row.ends[0].fitDistance), c.fillFrom);
        EXPECT_EQ(FormatTwoDecimals(row.ends[1].fitDistance), c.fillTo);
    }
}

// A beamer of projection ratio r throws an image distance / r wide in its own format; it
// fills the screen's width when its format is wider than the screen, else the height (plus
// half a centimetre), at distance = that width x r.
struct BeamerCase {
    const char* name;
    int screenWidthCm, screenHeightCm;
    double distance;
    // Projection ratios are given in hundredths.
    int fromHundredths, toHundredths;
    BeamerFormat format;
    const char* fillFrom;
    const char* fillTo;
    Image from, to;
};

const BeamerCase kBeamers[] = {
    {"16:9 wider than a 3:2 screen",
     300,
     200,
     7.0,
     150,
     200,
     BeamerFormat::Wide16x9,
     "4.51",
     "6.01",
     {466, 262, 100, true},
     {350, 196, 98, true}},
    {"4:3 narrower than a 3:2 screen",
     300,
     200,
     7.0,
     100,
     120,
     BeamerFormat::Classic4x3,
     "2.67",
     "3.21",
     {700, 525, 100, true},
     {583, 437, 100, true}},
    {"16:10 wider than a square screen",
     200,
     200,
     5.0,
     80,
     160,
     BeamerFormat::Wide16x10,
     "1.60",
     "3.21",
     {625, 390, 100, true},
     {312, 195, 97, true}},
    {"1:1 narrower than a 3:2 screen, image inside",
     300,
     200,
     4.0,
     200,
     250,
     BeamerFormat::Square1x1,
     "4.01",
     "5.01",
     {200, 200, 66, false},
     {160, 160, 42, false}},
};

TEST(OwnLensRows, BeamerFillsTheScreenInItsOwnFormat) {
    for (const BeamerCase& c : kBeamers) {
        SCOPED_TRACE(c.name);
        const ProjectionState state = Hall(c.screenWidthCm, c.screenHeightCm, c.distance);
        const OwnLens beamer{"Beamer", LensKind::Beamer, c.fromHundredths, c.toHundredths,
                             c.format};
        const OwnLensRow row = BuildOwnLensRow(state, beamer);
        // A beamer sets no focal length in the calculator.
        EXPECT_FALSE(row.FocalLength().has_value());
        EXPECT_EQ(FormatTwoDecimals(row.ends[0].fitDistance), c.fillFrom);
        EXPECT_EQ(FormatTwoDecimals(row.ends[1].fitDistance), c.fillTo);
        ExpectImage(row.ends[0].landscape, c.from);
        ExpectImage(row.ends[1].landscape, c.to);
    }
}

TEST(OwnLensRows, FixedLensIsTheStandardRowOfItsFocalLength) {
    const ProjectionState state = Hall(300, 200, 7.0);
    const OwnLensRow row = BuildOwnLensRow(state, {"Mijn 85", LensKind::Fixed, 850, 850});
    ASSERT_TRUE(row.FocalLength().has_value());
    EXPECT_DOUBLE_EQ(*row.FocalLength(), 85.0);
    // 7 x 34.8 / 85 = 2.8659 m; height x 23.4 / 34.8 = 1.9271 m; 2.8659 x 1.9271 / 6 = 92 %.
    ExpectImage(row.setting.landscape, {286, 192, 92, false});
    // It fills the screen at (2 x 34.8 / 23.4 + 0.005) m x 85 / 34.8 = 7.277 m.
    EXPECT_EQ(FormatTwoDecimals(row.setting.fitDistance), "7.28");
    // In this case a row is marked current only when its focal length equals the calculator's, 90
    // mm by default.
    EXPECT_FALSE(row.setting.current);
    EXPECT_TRUE(BuildOwnLensRow(state, {"", LensKind::Fixed, 900, 900}).setting.current);
}

// A fixed lens gives one column named after it, and a zoom gives one column per end, captioned
// with its focal length. A zoom whose ends coincide gives a single column. An unnamed beamer is
// captioned by its ratio range and end.
TEST(OwnLensDistances, ZoomAndBeamerGiveTwoColumnsFixedOne) {
    const ProjectionState state = Hall(300, 200, 7.0);
    const std::vector<OwnLens> lenses{
        {"Vast", LensKind::Fixed, 900, 900},
        {"Zoom", LensKind::Zoom, 700, 1200},
        {"", LensKind::Beamer, 150, 200, BeamerFormat::Wide16x9},
        {"Gelijk", LensKind::Zoom, 1000, 1000},
    };
    const std::vector<OwnDistanceColumn> columns = OwnDistanceColumns(state, lenses);
    std::vector<std::string> captions;
    for (const OwnDistanceColumn& column : columns)
        captions.push_back(column.caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Vast", "Zoom (70.0 mm)", "Zoom (120.0 mm)",
                                                  "1.50 - 2.00 (1.50)", "1.50 - 2.00 (2.00)",
                                                  "Gelijk (100.0 mm)"}));
    // The distances are in centimetres, and the repeated 300 yields no third row. At 3 m the 90 mm
    // lens gives 3 × 34.8 / 90 = 1.16 m, and the 1.5 ratio gives 3 / 1.5 = 2 m.
    const DistanceTable table = BuildOwnDistanceTable(state, columns, {300, 600, 300});
    ASSERT_EQ(table.rows.size(), 2u);
    // 3 m: 3 x 34.8 / f for the lenses, 3 / r for the beamer; 6 m likewise.
    EXPECT_EQ(table.rows[0].widthsCm, (std::vector<std::int32_t>{116, 149, 87, 200, 150, 104}));
    EXPECT_EQ(table.rows[1].widthsCm, (std::vector<std::int32_t>{232, 298, 174, 400, 300, 208}));
}

struct CheckCase {
    const char* name;
    OwnLens lens;
    LensProblem problem;
};

// CheckLens accepts focal lengths from the 250-tenth minimum to the given maximum and refuses a
// from above its to. It accepts beamer ratios of 10 to 1500 hundredths and only the known kinds
// and formats. Names are limited to 40 characters, counted as characters rather than bytes.
TEST(OwnLensCheck, RefusesWhatTheCalculatorCannotUse) {
    const std::string forty(40, 'x');
    const CheckCase cases[] = {
        {"fixed within the limits", {"a", LensKind::Fixed, 250, 250}, LensProblem::None},
        {"fixed below the minimum", {"a", LensKind::Fixed, 249, 249}, LensProblem::FocalOutOfRange},
        {"fixed above the maximum",
         {"a", LensKind::Fixed, 2001, 2001},
         LensProblem::FocalOutOfRange},
        {"zoom reversed", {"a", LensKind::Zoom, 1200, 700}, LensProblem::FromAboveTo},
        {"zoom end above the maximum",
         {"a", LensKind::Zoom, 700, 2001},
         LensProblem::FocalOutOfRange},
        {"beamer reversed", {"a", LensKind::Beamer, 200, 150}, LensProblem::FromAboveTo},
        {"beamer ratio 0.09", {"a", LensKind::Beamer, 9, 150}, LensProblem::RatioOutOfRange},
        {"beamer ratio 15.01", {"a", LensKind::Beamer, 150, 1501}, LensProblem::RatioOutOfRange},
        {"beamer format unknown",
         {"a", LensKind::Beamer, 150, 200, static_cast<BeamerFormat>(4)},
         LensProblem::UnknownFormat},
        {"kind unknown", {"a", static_cast<LensKind>(3), 900, 900}, LensProblem::UnknownKind},
        {"name of 40 characters", {forty, LensKind::Fixed, 900, 900}, LensProblem::None},
        {"name of 41 characters",
         {forty + "y", LensKind::Fixed, 900, 900},
         LensProblem::NameTooLong},
        {"40 accented characters are 80 bytes",
         {[] {
              // Forty two-byte UTF-8 sequences make 80 bytes but only 40 characters.
              std::string s;
              for (int i = 0; i < 40; ++i)
                  s += "\xc3\xab";
              return s;
          }(),
          LensKind::Fixed, 900, 900},
         LensProblem::None},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses 2000 tenths, 200 mm, as the stored maximum.
        EXPECT_EQ(CheckLens(c.lens, ProjectionState::focalMin, 2000), c.problem);
    }
    // A stored maximum below the minimum leaves the minimum alone.
    EXPECT_EQ(CheckLens({"", LensKind::Fixed, 250, 250}, 250, 100), LensProblem::None);
}

} // namespace
