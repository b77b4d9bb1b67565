/*
 * Checks how a ProjectionState takes typed input. Each test starts from a state, takes the record
 * its fields would show through DisplayedValuesOf, and overwrites one field as a user would.
 * ClampInputs then reads the texts and integers back into the state, clamps each quantity to its
 * range and rounds some of them. Solve derives the computed quantity from the other two,
 * multiplying before it divides. CommitEdits clamps, decides which quantity stays computed, and
 * solves.
 */
#include "DisplayedValues.h"
#include "ProjectionState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// The 32-bit extremes check that the integer centimetre fields saturate at their limits instead of
// wrapping.
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

struct TextCase {
    std::string typed;
    double expected;
};

// Types each text into one field of the displayed record and checks the clamped quantity.
void ExpectTypedBecomes(ProjectionState state, std::string EditedValues::*field,
                        double ProjectionState::*quantity, const std::vector<TextCase>& cases) {
    // Each case clamps its own copy of the starting state, so one case cannot shift the next.
    for (const auto& c : cases) {
        SCOPED_TRACE("typed \"" + c.typed + "\"");
        ProjectionState typedInto = state;
        // Starting from the displayed record keeps every other field at what the state already
        // holds, so only the edited field can change the result.
        EditedValues edited = DisplayedValuesOf(typedInto);
        edited.*field = c.typed;
        typedInto.ClampInputs(edited);
        EXPECT_DOUBLE_EQ(typedInto.*quantity, c.expected);
    }
}

// Distance reads a comma as the decimal mark, rounds half up to centimetres and holds 0.2 to 50 m.
// So "1.125" becomes 1.13, and empty or unreadable text reads as 0 and becomes 0.2. "1e400" lies
// beyond the double range and reads as the largest double, hence 50. "inf" is not read as a number
// at all, so it gives 0.2.
TEST(ClampInputs, DistanceIsReadClampedAndRoundedToCentimetres) {
    ExpectTypedBecomes(ProjectionState{}, &EditedValues::distanceText, &ProjectionState::distance,
                       {
                           {"7,5", 7.5},
                           {"1,2,5", 1.2},
                           {"1.125", 1.13},
                           {"0.125", 0.2}, // 0.13 m lies below the minimum
                           {"8.504", 8.5},
                           {"", 0.2},
                           {"abc", 0.2},
                           {"51", 50.0},
                           {"1e300", 50.0},
                           {"-1e300", 0.2},
                           {"1e400", 50.0},
                           {"inf", 0.2},
                       });
}

// Focal length rounds to tenths within 25 to 300 mm. "12 mm" reads only its leading 12, which lies
// below the minimum.
TEST(ClampInputs, FocalLengthIsReadClampedAndRoundedToTenths) {
    ExpectTypedBecomes(ProjectionState{}, &EditedValues::focalLengthText,
                       &ProjectionState::focalLength,
                       {
                           {"90.06", 90.1},
                           {"85,04", 85.0},
                           {"500", 300.0},
                           {"12 mm", 25.0},
                           {"1e300", 300.0},
                           {"-1e300", 25.0},
                       });
}

// Both slide sizes share one range, 10 to 500, and keep their decimals, so 35.25 survives
// unchanged.
TEST(ClampInputs, SlideSizesAreClampedButNotRounded) {
    const std::vector<TextCase> cases = {
        {"5", 10.0}, {"600", 500.0}, {"35,25", 35.25}, {"1e400", 500.0}, {"-1e400", 10.0},
    };
    ExpectTypedBecomes(ProjectionState{}, &EditedValues::slideWidthText,
                       &ProjectionState::slideWidth, cases);
    ExpectTypedBecomes(ProjectionState{}, &EditedValues::slideHeightText,
                       &ProjectionState::slideHeight, cases);
}

// When a maximum falls below its fixed minimum, every input lands on the minimum, even one below
// both. A focalMax of 100 tenths is 10 mm.
TEST(ClampInputs, AMaximumBelowItsMinimumLeavesTheMinimum) {
    ProjectionState state;
    state.focalMax = 100;
    state.distanceMax = 10;
    ExpectTypedBecomes(state, &EditedValues::focalLengthText, &ProjectionState::focalLength,
                       {{"90", 25.0}, {"5", 25.0}, {"1e300", 25.0}});
    ExpectTypedBecomes(state, &EditedValues::distanceText, &ProjectionState::distance,
                       {{"7", 0.2}, {"1e300", 0.2}});

    // Even a negative maximum leaves the image-width field at its 20 cm minimum.
    state.imageWidthMax = -5;
    EditedValues edited = DisplayedValuesOf(state);
    state.ClampInputs(edited);
    EXPECT_EQ(edited.imageWidthCm, 20);
}

struct CentimetreCase {
    std::int32_t typed;
    std::int32_t clamped;
};

// The screen sizes hold 20 to 2000 cm and the image width 20 to 1500 cm. The clamped whole
// centimetres are written back into the edited record. The state keeps them as metres, centimetres
// times 0.01.
TEST(ClampInputs, IntegerFieldsAreClampedAndWrittenBack) {
    const CentimetreCase screen[] = {
        {300, 300}, {19, 20}, {2001, 2000}, {Int32Max, 2000}, {Int32Min, 20},
    };
    for (const auto& c : screen) {
        SCOPED_TRACE(c.typed);
        ProjectionState state;
        EditedValues edited = DisplayedValuesOf(state);
        edited.screenWidthCm = c.typed;
        edited.screenHeightCm = c.typed;
        state.ClampInputs(edited);
        EXPECT_EQ(edited.screenWidthCm, c.clamped);
        EXPECT_EQ(edited.screenHeightCm, c.clamped);
        EXPECT_DOUBLE_EQ(state.screenWidth, c.clamped * 0.01);
        EXPECT_DOUBLE_EQ(state.screenHeight, c.clamped * 0.01);
    }
    const CentimetreCase image[] = {
        {270, 270}, {5, 20}, {1501, 1500}, {Int32Max, 1500}, {Int32Min, 20},
    };
    for (const auto& c : image) {
        SCOPED_TRACE(c.typed);
        ProjectionState state;
        EditedValues edited = DisplayedValuesOf(state);
        edited.imageWidthCm = c.typed;
        state.ClampInputs(edited);
        EXPECT_EQ(edited.imageWidthCm, c.clamped);
        EXPECT_DOUBLE_EQ(state.imageWidth, c.clamped * 0.01);
    }
}

// ClampInputs copies the selection, even -1, into resultType and does not call Solve. The image
// width therefore keeps its displayed 270 cm instead of the 10 × 34.8 / 90 = 3.87 m a solve would
// give.
TEST(ClampInputs, TakesTheResultSelectionAndDoesNotSolve) {
    ProjectionState state;
    EditedValues edited = DisplayedValuesOf(state);
    edited.resultSelection = -1;
    edited.distanceText = "10";
    state.ClampInputs(edited);
    EXPECT_EQ(state.resultType, -1);
    EXPECT_DOUBLE_EQ(state.distance, 10.0);
    EXPECT_DOUBLE_EQ(state.imageWidth, 2.70); // the field's truncated centimetres, unsolved
}

// The defaults are a 7 m distance, a 34.8 mm slide width and a 90 mm focal length. They already
// satisfy width = distance × slide width / focal length, giving 2.7067 m, so a fresh state needs
// no Solve. The slider positions 90, 140 and 54 are pinned for exactly these values.
TEST(ProjectionState, DefaultsAgreeWithTheProjectionRule) {
    const ProjectionState state;
    EXPECT_DOUBLE_EQ(state.imageWidth, 7.0 * 34.8 / 90.0);
    EXPECT_NEAR(state.imageWidth, 2.706667, 1e-6);
    EXPECT_EQ(DisplayedValuesOf(state).imageWidthCm, 270); // truncated, not 271
    EXPECT_EQ(state.FocalSliderPosition(), 90);
    EXPECT_EQ(state.DistanceSliderPosition(), 140);
    EXPECT_EQ(state.ImageWidthSliderPosition(), 54);
    EXPECT_EQ(state.resultType, ResultImageWidth);
}

// The image-width field shows whole centimetres truncated, as the decimal value reads: a
// typed width comes back as typed, however its metres fall in binary (205 x 0.01 x 100 is
// 204.99999999999997).
TEST(DisplayedValues, ATypedImageWidthShowsAsTyped) {
    // Every width from 1 to 10000 cm is tried. The loop stops after five mismatches so that a
    // systematic error does not flood the output.
    int wrong = 0;
    for (std::int32_t typed = 1; typed <= 10000; ++typed) {
        ProjectionState state;
        EditedValues edited = DisplayedValuesOf(state);
        edited.imageWidthCm = typed;
        state.ClampInputs(edited);
        // Setting the metres after the clamp also covers widths below the 20 cm minimum, which
        // ClampInputs would have raised.
        state.imageWidth = typed * 0.01; // also below the field's minimum
        if (DisplayedValuesOf(state).imageWidthCm != typed) {
            ADD_FAILURE() << typed << " cm shows as " << DisplayedValuesOf(state).imageWidthCm;
            if (++wrong == 5)
                break;
        }
    }
}

// A computed width is cut, not rounded. 2.71 m less 1e-6 is 270.9999 cm, a ten-thousandth short of
// 271. That is far more than the tolerance that lets a typed 205 show as 205, so it shows 270.
TEST(DisplayedValues, AComputedImageWidthIsTruncated) {
    const struct {
        const char* name;
        double metres;
        std::int32_t shown;
    } cases[] = {
        {"defaults, 2.70667 m", 7.0 * 34.8 / 90.0, 270},
        {"1.5 m x 34.8 / 90 is 0.58 m", 1.5 * 34.8 / 90.0, 58},
        {"just short of a centimetre", 2.7099, 270},
        {"a micrometre short is not enough", 2.71 - 1e-6, 270},
        {"beyond the 32-bit range", 1e300, Int32Max},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectionState state;
        state.imageWidth = c.metres;
        EXPECT_EQ(DisplayedValuesOf(state).imageWidthCm, c.shown);
    }
}

// Solve multiplies before it divides; the other order shows other numbers.
TEST(Solve, MultipliesBeforeItDivides) {
    // 1.25 × 36 / 50 gives the width that shows as 90 cm. The other grouping lands just under it,
    // and truncation then shows 89.
    ProjectionState state;
    state.distance = 125 * 0.01;
    state.slideWidth = 36.0;
    state.focalLength = 50.0;
    state.Solve();
    EXPECT_EQ(state.imageWidth, 1.25 * 36.0 / 50.0);
    EXPECT_EQ(DisplayedValuesOf(state).imageWidthCm, 90); // 1.25 * (36 / 50) shows 89

    // Switching resultType makes the next Solve write the distance, with the slide width as
    // divisor.
    state.resultType = ResultDistance;
    state.imageWidth = 0.7;
    state.focalLength = 90.0;
    state.slideWidth = 24.0;
    state.Solve();
    EXPECT_EQ(state.distance, 0.7 * 90.0 / 24.0);
    EXPECT_EQ(state.DistanceSliderPosition(), 52); // 0.7 * (90 / 24) is 2.625: 53

    state.resultType = ResultFocalLength;
    state.distance = 125 * 0.01;
    state.imageWidth = 90 * 0.01;
    state.slideWidth = 23.4;
    state.Solve();
    EXPECT_EQ(state.focalLength, 1.25 * 23.4 / 0.9);
    EXPECT_EQ(state.FocalSliderPosition(), 33); // 1.25 * (23.4 / 0.9) is 32.4999...: 32
}

// The edited quantity is empty when a field outside the three solved quantities, such as a size,
// was changed.
struct CommitCase {
    const char* name;
    std::optional<Quantity> edited;
    std::int32_t resultBefore;
    std::int32_t resultAfter;
};

// When the edited quantity is the one currently computed, the computed role moves: to the image
// width if the distance was edited, otherwise to the distance. Any other edit keeps the role, and
// so does a result type outside the known three, such as 7.
TEST(CommitEdits, TheEditedQuantityIsNeverTheComputedOne) {
    const CommitCase cases[] = {
        {"distance edited while computed", Quantity::Distance, ResultDistance, ResultImageWidth},
        {"image width edited while computed", Quantity::ImageWidth, ResultImageWidth,
         ResultDistance},
        {"focal length edited while computed", Quantity::FocalLength, ResultFocalLength,
         ResultDistance},
        {"distance edited, image width computed", Quantity::Distance, ResultImageWidth,
         ResultImageWidth},
        {"focal length edited, distance computed", Quantity::FocalLength, ResultDistance,
         ResultDistance},
        {"size field edited", std::nullopt, ResultFocalLength, ResultFocalLength},
        {"unknown result type kept", std::nullopt, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectionState state;
        state.resultType = c.resultBefore;
        EditedValues edited = DisplayedValuesOf(state);
        edited.resultSelection = -1; // the buttons never decide the type in a commit
        state.CommitEdits(c.edited, edited);
        EXPECT_EQ(state.resultType, c.resultAfter);
    }
}

// CommitEdits clamps first and then solves. "8,5" becomes 8.5 m, and the image width follows as
// 8.5 × 34.8 / 90. With the focal length computed, a typed 300 cm width gives 8.5 × 34.8 / 3.0,
// about 98.6 mm.
TEST(CommitEdits, ClampsThenSolvesForTheComputedQuantity) {
    ProjectionState state;
    EditedValues edited = DisplayedValuesOf(state);
    edited.distanceText = "8,5";
    state.CommitEdits(Quantity::Distance, edited);
    EXPECT_DOUBLE_EQ(state.distance, 8.5);
    EXPECT_DOUBLE_EQ(state.imageWidth, 8.5 * 34.8 / 90.0);
    EXPECT_EQ(DisplayedValuesOf(state).distanceText, "8.50");

    state.resultType = ResultFocalLength;
    edited = DisplayedValuesOf(state);
    edited.imageWidthCm = 300;
    state.CommitEdits(Quantity::ImageWidth, edited);
    EXPECT_EQ(state.resultType, ResultFocalLength);
    EXPECT_DOUBLE_EQ(state.imageWidth, 3.0);
    EXPECT_DOUBLE_EQ(state.focalLength, 8.5 * 34.8 / 3.0);
}

// The displayed distance of about 129.31 m is clamped to 50 m on the way in. Because the distance
// is the computed quantity, Solve overwrites it again, so the out-of-range result stands.
TEST(CommitEdits, AComputedValueBeyondItsLimitsIsRecomputedNotClamped) {
    ProjectionState state;
    state.resultType = ResultDistance;
    state.imageWidth = 15.0;
    state.focalLength = 300.0;
    state.Solve(); // 15 m × 300 mm / 34.8 mm, beyond the 50 m maximum
    EditedValues edited = DisplayedValuesOf(state);
    state.CommitEdits(std::nullopt, edited);
    EXPECT_DOUBLE_EQ(state.distance, 15.0 * 300.0 / 34.8);
}

} // namespace
