#include "PreviewGeometry.h"
#include "ProjectionState.h"
#include "ProjectionTable.h"
#include "ScreenCover.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The usable sizes of the standard mobile screens, in centimetres (10 cm less than their
// outer sizes).
struct Screen {
    std::int32_t widthCm, heightCm;
};
constexpr Screen kScreens[] = {
    {200, 200}, {240, 240}, {290, 290}, {340, 340}, {390, 390},  {490, 490}, {590, 590}, {200, 150},
    {230, 170}, {270, 200}, {310, 235}, {350, 260}, {390, 290},  {490, 370}, {590, 440}, {230, 150},
    {300, 200}, {360, 240}, {440, 290}, {490, 330}, {590, 390},  {400, 200}, {490, 240}, {590, 290},
    {790, 390}, {600, 200}, {740, 240}, {890, 290}, {1190, 390},
};

// The windows of the Wess mounts, in tenths of a millimetre, as the mount lies.
struct Mount {
    std::int32_t width, height;
};
constexpr Mount kMounts[] = {
    {343, 228}, {348, 234}, {311, 234}, {358, 244}, {373, 373}, {348, 348}, {540, 401},
    {540, 234}, {540, 540}, {535, 535}, {552, 552}, {675, 540}, {675, 310}, {675, 227},
};

// The calculator's fit (Ctrl+"Bepalen") fills the screen's width or height, half a centimetre
// more in width; it is never shown as an image larger than the screen, neither by the preview's
// outline nor by the table's and the sheet's remark.
TEST(FitToScreen, TheFitOfEveryStandardMountOnEveryStandardScreenIsNoOverflow) {
    const PreviewRect pane{0, 0, 361, 241};
    int fits = 0;
    for (const Screen& screen : kScreens) {
        for (const Mount& mount : kMounts) {
            for (const bool upright : {false, true}) {
                for (const ResultButton button :
                     {FocalLengthButton, DistanceButton, ImageWidthButton}) {
                    SCOPED_TRACE(std::to_string(screen.widthCm) + " x " +
                                 std::to_string(screen.heightCm) + " cm, mount " +
                                 std::to_string(mount.width) + " x " +
                                 std::to_string(mount.height) + (upright ? " upright" : "") +
                                 ", button " + std::to_string(button));
                    ProjectionState state;
                    state.screenWidth = screen.widthCm * 0.01;
                    state.screenHeight = screen.heightCm * 0.01;
                    state.slideWidth = (upright ? mount.height : mount.width) * 0.1;
                    state.slideHeight = (upright ? mount.width : mount.height) * 0.1;
                    state.Solve();
                    state.FitImageToScreen(button);
                    EXPECT_FALSE(ImageOnScreen(state).overflow);
                    EXPECT_EQ(ComputePreviewGeometry(pane, PreviewInputs::Of(state), 1).overflow,
                              0);
                    // The fit does fill the screen: two centimetres wider would be too large.
                    const double aspect = state.slideWidth / state.slideHeight;
                    const double grown = state.imageWidth + 0.02;
                    EXPECT_TRUE(ImageOverflowsScreen(grown, grown / aspect, state.screenWidth,
                                                     state.screenHeight));
                    ++fits;
                }
            }
        }
    }
    EXPECT_EQ(fits, 29 * 14 * 2 * 3);
}

TEST(FitToScreen, TheHeightToleranceGrowsOnlyForUprightImages) {
    struct Case {
        const char* name;
        double imageWidth, imageHeight;
        bool overflow;
    };
    // On a 3.00 x 2.00 m screen. For the 23.4 x 34.8 mm upright slide the height may exceed
    // the screen by 0.0051 m x 34.8 / 23.4 = 0.0075846 m.
    const double upright = 23.4 / 34.8;
    const Case cases[] = {
        {"upright, the fit: 0.005 m x 34.8 / 23.4 higher", 1.3498276, 2.0074359, false},
        {"upright, just within its tolerance", 2.0075 * upright, 2.0075, false},
        {"upright, just beyond its tolerance", 2.0077 * upright, 2.0077, true},
        {"upright, wider than the screen", 3.0052, 3.0052 / upright, true},
        {"landscape 1.2 : 1, 0.0050 m higher", 2.0050 * 1.2, 2.0050, false},
        {"landscape 1.2 : 1, 0.0052 m higher", 2.0052 * 1.2, 2.0052, true},
        {"landscape 34.8 x 23.4, 0.0052 m higher", 2.0052 * 34.8 / 23.4, 2.0052, true},
        {"square, 0.0052 m higher", 2.0052, 2.0052, true},
        {"square, 0.0050 m higher", 2.0050, 2.0050, false},
        {"landscape, 0.0052 m wider", 3.0052, 2.0, true},
        {"landscape, 0.0050 m wider", 3.0050, 2.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ImageOverflowsScreen(c.imageWidth, c.imageHeight, 3.0, 2.0), c.overflow);
    }
}

} // namespace
