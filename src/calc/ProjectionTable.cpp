#include "ProjectionTable.h"

#include "Numbers.h"
#include "ScreenCover.h"

#include <algorithm>
#include <cstdint>

namespace {

// Whether a distance lies within the limits as the distance field would show it (whole
// centimetres, halves up). A maximum below the minimum leaves the minimum alone.
bool DistanceInRange(const ProjectionState& state, double distance) {
    const std::int32_t cm = AddHalfAndTruncate(distance * 100);
    return cm >= ProjectionState::distanceMin &&
           cm <= std::max(ProjectionState::distanceMin, state.distanceMax);
}

// The focal lengths compare as the focal field shows them: to the tenth of a millimetre.
std::int32_t Tenths(double focalLength) {
    return AddHalfAndTruncate(focalLength * 10);
}

// The state with the given lens, its image width computed at the given distance.
ProjectionState WithLens(const ProjectionState& state, double focalLength, double distance) {
    ProjectionState lens = state;
    lens.focalLength = focalLength;
    lens.distance = distance;
    lens.resultType = ResultImageWidth;
    lens.Solve();
    return lens;
}

} // namespace

ProjectionState AsShown(const ProjectionState& state) {
    ProjectionState shown = state;
    shown.distance = AddHalfAndTruncate(state.distance * 100) * 0.01;
    shown.focalLength = Tenths(state.focalLength) * 0.1;
    return shown;
}

ImageAtDistance ImageOnScreen(const ProjectionState& lens) {
    ImageAtDistance image;
    image.widthCm = lens.ImageWidthFieldCm();
    const double height = lens.imageWidth / (lens.slideWidth / lens.slideHeight);
    // A height is a length like the width: the same whole centimetres by the same rule, so
    // the upright image's height reads as the landscape image's width.
    image.heightCm = TruncateDecimal(height * 100);
    const double covered = std::min(lens.imageWidth, lens.screenWidth) *
                           std::min(height, lens.screenHeight) /
                           (lens.screenWidth * lens.screenHeight);
    image.coveragePercent = SaturatingTrunc(covered * 100);
    image.overflow =
        ImageOverflowsScreen(lens.imageWidth, height, lens.screenWidth, lens.screenHeight);
    return image;
}

namespace {

// The state with its slide turned a quarter, the image width computed anew.
ProjectionState Upright(const ProjectionState& lens) {
    ProjectionState turned = lens;
    std::swap(turned.slideWidth, turned.slideHeight);
    turned.resultType = ResultImageWidth;
    turned.Solve();
    return turned;
}

// The row of a focal length, at the distance the calculator shows (shown is AsShown of the
// calculator's state). The current lens keeps the calculator's own image width: solved anew it
// could differ in the last bit and show a centimetre less.
LensRow RowFor(const ProjectionState& state, const ProjectionState& shown, double focalLength,
               bool current) {
    LensRow row;
    row.focalLength = focalLength;
    row.current = current;
    ProjectionState fitted = shown;
    fitted.focalLength = focalLength;
    fitted.FitImageToScreen(DistanceButton);
    row.fitDistance = fitted.distance;
    row.fitDistanceInRange = DistanceInRange(state, row.fitDistance);
    const ProjectionState lens = WithLens(shown, focalLength, shown.distance);
    row.landscape = ImageOnScreen(current ? state : lens);
    row.upright = ImageOnScreen(Upright(lens));
    return row;
}

} // namespace

LensRow LensRowFor(const ProjectionState& state, double focalLength, bool current) {
    return RowFor(state, AsShown(state), focalLength, current);
}

std::vector<double> ListedFocalLengths(const ProjectionState& state) {
    std::vector<double> focalLengths;
    for (const std::int32_t slot : state.lensRaster.lenses) {
        if (slot <= 0) {
            break;
        }
        if (slot >= ProjectionState::focalMin && slot <= state.focalMax) {
            focalLengths.push_back(slot * 0.1);
        }
    }
    return focalLengths;
}

std::vector<LensRow> BuildLensRows(const ProjectionState& state) {
    std::vector<LensRow> rows;
    const ProjectionState shown = AsShown(state);
    const std::int32_t current = Tenths(state.focalLength);
    bool currentListed = false;
    for (const double focalLength : ListedFocalLengths(state)) {
        // A lens stored twice is the current one only once, at its first row.
        const bool isCurrent = !currentListed && Tenths(focalLength) == current;
        rows.push_back(RowFor(state, shown, focalLength, isCurrent));
        currentListed = currentListed || isCurrent;
    }
    if (!currentListed) {
        rows.push_back(RowFor(state, shown, shown.focalLength, true));
        rows.back().listed = false;
    }
    return rows;
}

DistanceTable BuildDistanceTable(const ProjectionState& state, const DistanceRange& range) {
    std::vector<ProjectionState> lenses;
    for (const double focalLength : ListedFocalLengths(state))
        lenses.push_back(WithLens(state, focalLength, state.distance));
    DistanceTable table = BuildDistanceTable(state, lenses, range);
    table.focalLengths = ListedFocalLengths(state);
    return table;
}

DistanceTable BuildDistanceTable(const ProjectionState& state,
                                 const std::vector<ProjectionState>& lenses,
                                 const DistanceRange& range) {
    DistanceTable table;
    const std::int64_t from = range.fromCm;
    const std::int64_t to = std::max<std::int64_t>(range.toCm, from);
    const std::int64_t step = range.stepCm > 0 ? range.stepCm : to - from + 1;
    for (std::int64_t cm = from; cm <= to; cm += step) {
        if (table.rows.size() == kMaxDistanceRows) {
            table.cut = true;
            break;
        }
        DistanceRow& row = table.rows.emplace_back();
        row.distance = static_cast<double>(cm) * 0.01;
        row.inRange = DistanceInRange(state, row.distance);
        row.widthsCm.reserve(lenses.size());
        for (const ProjectionState& lens : lenses) {
            row.widthsCm.push_back(
                WithLens(lens, lens.focalLength, row.distance).ImageWidthFieldCm());
        }
    }
    return table;
}
