/*
 * Turns a ProjectionState into the values the calculator's fields show, each rounded or formatted
 * to the unit of its field.
 */
#include "DisplayedValues.h"

#include "Numbers.h"

EditedValues DisplayedValuesOf(const ProjectionState& state) {
    EditedValues shown;
    // Metres to centimetres, rounded half up: 1.806 m gives 180.6 + 0.5, truncated to 181.
    shown.screenWidthCm = AddHalfAndTruncate(state.screenWidth * 100);
    shown.screenHeightCm = AddHalfAndTruncate(state.screenHeight * 100);
    shown.slideWidthText = FormatOneDecimal(state.slideWidth);
    shown.slideHeightText = FormatOneDecimal(state.slideHeight);
    shown.focalLengthText = FormatOneDecimal(state.focalLength);
    shown.distanceText = FormatTwoDecimals(state.distance);
    shown.imageWidthCm = state.ImageWidthFieldCm();
    // Any other resultType shows as no radio button pressed.
    const bool known = state.resultType >= 0 && state.resultType <= 2;
    shown.resultSelection = known ? state.resultType : -1;
    return shown;
}
