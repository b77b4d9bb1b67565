#pragma once

#include "EditedValues.h"
#include "Numbers.h"
#include "ProjectionState.h"

// The record as the calculator's fields show a state: what a user starts typing over.
inline EditedValues DisplayedValues(const ProjectionState& state) {
    EditedValues shown;
    shown.screenWidthCm = HalfUp(state.screenWidth * 100);
    shown.screenHeightCm = HalfUp(state.screenHeight * 100);
    shown.slideWidthText = FormatOneDecimal(state.slideWidth);
    shown.slideHeightText = FormatOneDecimal(state.slideHeight);
    shown.focalLengthText = FormatOneDecimal(state.focalLength);
    shown.distanceText = FormatTwoDecimals(state.distance);
    // The image-width field shows whole centimetres truncated.
    shown.imageWidthCm = SaturatingTrunc(state.imageWidth * 100);
    const bool known = state.resultType >= 0 && state.resultType <= 2;
    shown.resultSelection = known ? state.resultType : -1;
    return shown;
}
