/*
 * Implements the calculator's arithmetic. Focal length (mm), distance and image width (m) are tied
 * by focal = distance × slideWidth / imageWidth, and Solve recomputes whichever one resultType
 * names from the other two. Commits, slider moves, spin steps and the Ctrl-click fit first move
 * resultType off the quantity being changed (ShiftResultType), then set that quantity clamped to
 * its limits in its field's unit, then call Solve. Values are quantised with AddHalfAndTruncate
 * before clamping. When snapping is on, the lens raster's slots (tenths, forward scans ending at
 * the first value <= 0) pull the focal slider onto listed lenses.
 */
#include "ProjectionState.h"

#include "Numbers.h"
#include "ScrollCodes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Focal length, distance and image width: when a stored maximum lies below the fixed
// minimum, the minimum wins.
std::int64_t ClampMinimumWins(std::int64_t v, std::int64_t minimum, std::int64_t maximum) {
    // The maximum is applied last, so an inverted range yields the minimum: v 4000, limits
    // 250..200 gives min(200, 4000) = 200, then max(250, 200) = 250.
    return std::max(minimum, std::min(maximum, v));
}

// Screen and slide sizes, whose limits are constants in order.
template <typename T> T ClampMaximumWins(T v, T minimum, T maximum) {
    // The minimum is applied last; for limits in order this matches ClampMinimumWins.
    return std::min(maximum, std::max(minimum, v));
}

// The slider position an operation works with: the slider's own position, one lower or
// higher for a wheel step, always within the slider's range. An inverted range (a maximum
// below the minimum) leaves only its minimum.
std::int32_t SliderPosition(const SliderScale& scale, int code, int position) {
    // 64-bit, so one step past an int32 extreme cannot overflow before the clamp.
    std::int64_t p = position;
    if (code == WheelStepDown) {
        --p;
    } else if (code == WheelStepUp) {
        ++p;
    }
    return static_cast<std::int32_t>(ClampMinimumWins(p, scale.minimum, scale.maximum));
}

// A quantity in small units moved by a step and clamped, as a 32-bit count.
std::int32_t Stepped(std::int32_t units, int delta, std::int32_t minimum, std::int32_t maximum) {
    const std::int64_t v = std::int64_t{units} + delta;
    return static_cast<std::int32_t>(ClampMinimumWins(v, minimum, maximum));
}

double SlideSize(std::string_view text) {
    // Text that ReadNumber reads as 0 ends up at slideMin, 10 mm.
    return ClampMaximumWins(ReadNumber(text), ProjectionState::slideMin, ProjectionState::slideMax);
}

std::int32_t ScreenCentimetres(std::int32_t cm) {
    return ClampMaximumWins(cm, ProjectionState::screenMin, ProjectionState::screenMax);
}

} // namespace

ProjectionState::ProjectionState() {
    // With the defaults this gives an image width of 7 × 34.8 / 90 = 2.70667 m.
    Solve();
}

// Millimetres cancel between the focal length and slide width, leaving metres for distance and
// image width.
void ProjectionState::Solve() {
    switch (resultType) {
    case ResultFocalLength:
        focalLength = distance * slideWidth / imageWidth;
        break;
    case ResultDistance:
        distance = imageWidth * focalLength / slideWidth;
        break;
    default:
        imageWidth = distance * slideWidth / focalLength;
        break;
    }
}

void ProjectionState::ClampInputs(EditedValues& edited) {
    // CommitEdits overrides this with the type it kept.
    resultType = edited.resultSelection;

    edited.screenWidthCm = ScreenCentimetres(edited.screenWidthCm);
    screenWidth = edited.screenWidthCm * 0.01;
    edited.screenHeightCm = ScreenCentimetres(edited.screenHeightCm);
    screenHeight = edited.screenHeightCm * 0.01;

    slideWidth = SlideSize(edited.slideWidthText);
    slideHeight = SlideSize(edited.slideHeightText);

    // Text "90,04" reads as 90.04, becomes 900.4 + 0.5, truncates to 900 tenths, and gives 90.0
    // mm. The clamp is 64-bit because focalMax is a member and may lie below focalMin.
    const std::int64_t focalTenths = AddHalfAndTruncate(ReadNumber(edited.focalLengthText) * 10);
    focalLength = ClampMinimumWins(focalTenths, focalMin, focalMax) * 0.1;

    const std::int64_t distanceCm = AddHalfAndTruncate(ReadNumber(edited.distanceText) * 100);
    distance = ClampMinimumWins(distanceCm, distanceMin, distanceMax) * 0.01;

    // The image width comes from the record's integer centimetres, not from text.
    edited.imageWidthCm = static_cast<std::int32_t>(
        ClampMinimumWins(edited.imageWidthCm, imageWidthMin, imageWidthMax));
    imageWidth = edited.imageWidthCm * 0.01;
}

void ProjectionState::ShiftResultType(Quantity changed) {
    switch (changed) {
    case Quantity::FocalLength:
        if (resultType == ResultFocalLength) {
            resultType = ResultDistance;
        }
        break;
    case Quantity::Distance:
        if (resultType == ResultDistance) {
            resultType = ResultImageWidth;
        }
        break;
    case Quantity::ImageWidth:
        if (resultType == ResultImageWidth) {
            resultType = ResultDistance;
        }
        break;
    }
}

void ProjectionState::CommitEdits(std::optional<Quantity> edited, EditedValues& values) {
    if (edited) {
        ShiftResultType(*edited);
    }
    // The result buttons still show the type from before the shift; the shift stands.
    const std::int32_t kept = resultType;
    ClampInputs(values);
    resultType = kept;
    Solve();
}

// The image width button only shifts the result away from image width, so distance or focal length
// is solved from the fitted width. resultType then returns to ImageWidth. Unknown buttons change
// nothing.
void ProjectionState::FitImageToScreen(int button) {
    switch (button) {
    case FocalLengthButton:
        resultType = ResultFocalLength;
        break;
    case DistanceButton:
        resultType = ResultDistance;
        break;
    case ImageWidthButton:
        ShiftResultType(Quantity::ImageWidth);
        break;
    default:
        return;
    }
    // The default slide (34.8 × 23.4, aspect 1.487) on a 3 × 2 screen (aspect 1.5) fills the
    // height: 1.487 × 2 = 2.974 m, stored as 2.979, shown as 297.
    const double slideAspect = slideWidth / slideHeight;
    const double screenAspect = screenWidth / screenHeight;
    // A slide narrower than the screen fills the screen's height, otherwise its width.
    const double fit = slideAspect < screenAspect ? slideAspect * screenHeight : screenWidth;
    // Half a centimetre more, so the width shown in whole centimetres is the nearest one.
    imageWidth = fit + 0.005;
    Solve();
    if (button == ImageWidthButton) {
        resultType = ResultImageWidth;
    }
}

void ProjectionState::TrackDistance(int code, int position) {
    ShiftResultType(Quantity::Distance);
    // Each position is 5 cm (the scale divides centimetre limits by 5), so position 140 sets 7.00
    // m.
    distance = SliderPosition(DistanceSliderScale(), code, position) * 0.05;
    Solve();
}

void ProjectionState::TrackImageWidth(int code, int position) {
    ShiftResultType(Quantity::ImageWidth);
    imageWidth = SliderPosition(ImageWidthSliderScale(), code, position) * 0.05;
    Solve();
}

void ProjectionState::TrackFocalLength(int code, int position) {
    ShiftResultType(Quantity::FocalLength);
    const std::int32_t p = SliderPosition(FocalSliderScale(), code, position);
    // Within the focal slider's range, p whole millimetres fit into tenths.
    const std::int32_t target = p * 10;
    // Without snapping, SnapNearest returns the target rounded to whole millimetres, which is p mm
    // itself.
    if (!lensRaster.snapEnabled) {
        focalLength = SnapNearest(target);
    } else {
        // Line/page down and wheel up move to the next raster lens above the current focal length;
        // the up codes move to the next one below. A thumb release moves toward the direction from
        // lastFocalPosition and leaves the value alone when equal. Other codes snap to the lens
        // nearest the position.
        switch (code) {
        case TB_LINEDOWN:
        case TB_PAGEDOWN:
        case WheelStepUp:
            focalLength = SnapUp(focalLength);
            break;
        case TB_LINEUP:
        case TB_PAGEUP:
        case WheelStepDown:
            focalLength = SnapDown(focalLength);
            break;
        case TB_THUMBPOSITION:
            if (p > lastFocalPosition) {
                focalLength = SnapUp(focalLength);
            } else if (p < lastFocalPosition) {
                focalLength = SnapDown(focalLength);
            }
            break;
        default:
            focalLength = SnapNearest(target);
            break;
        }
    }
    Solve();
}

void ProjectionState::StepDistance(int delta) {
    ShiftResultType(Quantity::Distance);
    StepAfterShift(Quantity::Distance, delta);
}

void ProjectionState::StepImageWidth(int delta) {
    ShiftResultType(Quantity::ImageWidth);
    StepAfterShift(Quantity::ImageWidth, delta);
}

void ProjectionState::StepFocalLength(int delta) {
    ShiftResultType(Quantity::FocalLength);
    StepAfterShift(Quantity::FocalLength, delta);
}

// Each step starts from the value its field shows. A focal length of 89.96 with delta +1 becomes
// 900 + 1 = 901 tenths, so 90.1 mm.
void ProjectionState::StepAfterShift(Quantity quantity, int delta) {
    switch (quantity) {
    case Quantity::FocalLength:
        focalLength =
            Stepped(AddHalfAndTruncate(focalLength * 10), delta, focalMin, focalMax) * 0.1;
        break;
    case Quantity::Distance:
        distance =
            Stepped(AddHalfAndTruncate(distance * 100), delta, distanceMin, distanceMax) * 0.01;
        break;
    case Quantity::ImageWidth:
        // The truncating field value is used, so a computed 2.70667 m steps from 270 to 271 cm.
        imageWidth = Stepped(ImageWidthFieldCm(), delta, imageWidthMin, imageWidthMax) * 0.01;
        break;
    }
    Solve();
}

// Only the record changes; the state is untouched until the caller commits.
void ProjectionState::StepScreenSize(Side side, int delta, EditedValues& edited) const {
    std::int32_t& cm = side == Side::Width ? edited.screenWidthCm : edited.screenHeightCm;
    cm = static_cast<std::int32_t>(
        ClampMaximumWins<std::int64_t>(std::int64_t{cm} + delta, screenMin, screenMax));
}

void ProjectionState::StepSlideSize(Side side, int delta, EditedValues& edited) {
    // Other typed fields become state first. The step then works from the clamped size: 34.8 + 0.1
    // gives 34.9.
    ClampInputs(edited);
    double& size = side == Side::Width ? slideWidth : slideHeight;
    size = ClampMaximumWins(size + 0.1 * delta, slideMin, slideMax);
}

double ProjectionState::SnapNearest(std::int32_t targetTenths) const {
    // Rounds to whole millimetres, halves up: 903 gives 908 / 10 × 10 = 900, so 90.0 mm; 905 gives
    // 91.0 mm.
    const double fallback = (std::int64_t{targetTenths} + 5) / 10 * 10 * 0.1;
    if (!lensRaster.snapEnabled) {
        return fallback;
    }
    // best stays 0 when no slot before the terminator lies within the focal limits; the fallback
    // is then used.
    std::int32_t best = 0;
    std::int64_t bestDistance = 2147483647;
    for (const std::int32_t v : lensRaster.lenses) {
        if (v <= 0) {
            break;
        }
        if (focalMin <= v && v <= focalMax) {
            // Strictly nearer only: on a tie the earlier slot stays.
            const std::int64_t d = std::llabs(std::int64_t{v} - targetTenths);
            if (d < bestDistance) {
                best = v;
                bestDistance = d;
            }
        }
    }
    return best > 0 ? best * 0.1 : fallback;
}

double ProjectionState::SnapUp(double current) const {
    // Compares in tenths as the field shows them. A slot is taken only when strictly above, so a
    // value on a slot moves to the next one, and with no slot above the current value is returned.
    const std::int32_t c = AddHalfAndTruncate(current * 10);
    if (!lensRaster.snapEnabled) {
        return current;
    }
    // The first qualifying slot in list order, not the smallest one.
    for (const std::int32_t v : lensRaster.lenses) {
        if (v <= 0) {
            break;
        }
        if (v > c && v <= focalMax) {
            return v * 0.1;
        }
    }
    return current;
}

double ProjectionState::SnapDown(double current) const {
    const std::int32_t c = AddHalfAndTruncate(current * 10);
    if (!lensRaster.snapEnabled) {
        return current;
    }
    // From the last slot back, past any terminator.
    for (auto it = lensRaster.lenses.rbegin(); it != lensRaster.lenses.rend(); ++it) {
        if (*it < c && *it >= focalMin) {
            return *it * 0.1;
        }
    }
    return current;
}

SliderScale ProjectionState::FocalSliderScale() const {
    // Whole millimetres: positions 25 to 300 with the default maximum, a page of 5 mm.
    return {focalMin / 10, focalMax / 10, 1, 5};
}

SliderScale ProjectionState::DistanceSliderScale() const {
    // Positions of 5 cm: 4 to 1000 by default, a page of 10 positions (50 cm).
    return {distanceMin / 5, distanceMax / 5, 1, 10};
}

SliderScale ProjectionState::ImageWidthSliderScale() const {
    return {imageWidthMin / 5, imageWidthMax / 5, 1, 10};
}

std::int32_t ProjectionState::FocalSliderPosition() const {
    // Focal length is already in millimetres, so it is rounded to a whole position, halves up.
    return AddHalfAndTruncate(focalLength);
}

std::int32_t ProjectionState::DistanceSliderPosition() const {
    // × 20 turns metres into 5 cm positions: 7.0 m gives 140.
    return AddHalfAndTruncate(distance * 20);
}

std::int32_t ProjectionState::ImageWidthSliderPosition() const {
    return AddHalfAndTruncate(imageWidth * 20);
}

std::int32_t ProjectionState::ImageWidthFieldCm() const {
    // TruncateDecimal counts 2.05 × 100 = 204.99999999999997 as 205, where plain truncation would
    // give 204.
    return TruncateDecimal(imageWidth * 100);
}
