#pragma once

#include "EditedValues.h"
#include "LensRaster.h"
#include "ResultType.h"

#include <cstdint>
#include <optional>

// The program's own two slider codes, beside the trackbar's scroll codes: a wheel step on
// the focused slider, one position down or up.
inline constexpr int WheelStepDown = 1234;
inline constexpr int WheelStepUp = 1235;

// Range, line size and page size of one of the calculator's sliders, in positions.
struct SliderScale {
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t lineSize;
    std::int32_t pageSize;
};

// The whole arithmetic of the calculator: the seven quantities, their limits, which
// quantity is computed, and the lens raster. Focal length and slide sizes are in
// millimetres; distance, image width and screen sizes in metres. Limits are integers in
// tenths of a millimetre or centimetres, the slide limits doubles in millimetres.
struct ProjectionState {
    double focalLength = 90.0;
    double distance = 7.0;
    double imageWidth = 0.0; // computed by the constructor
    double screenWidth = 3.0;
    double screenHeight = 2.0;
    double slideWidth = 34.8;
    double slideHeight = 23.4;

    static constexpr std::int32_t focalMin = 250;
    std::int32_t focalMax = 3000;
    static constexpr std::int32_t distanceMin = 20;
    std::int32_t distanceMax = 5000;
    static constexpr std::int32_t imageWidthMin = 20;
    std::int32_t imageWidthMax = 1500;
    static constexpr std::int32_t screenMin = 20;
    static constexpr std::int32_t screenMax = 2000;
    static constexpr double slideMin = 10.0;
    static constexpr double slideMax = 500.0;

    std::int32_t resultType = ResultImageWidth;
    LensRaster lensRaster;
    std::int32_t lastFocalPosition = 0; // whole millimetres, set by every display refresh

    // Defaults, then Solve.
    ProjectionState();

    // Recomputes the quantity that resultType selects.
    void Solve();

    // Takes the read-back values as the new inputs, clamped and quantised; writes the
    // clamped integers back into the record; takes the result selection as resultType.
    void ClampInputs(EditedValues& edited);

    // The quantity the user is about to change is never the one Solve overwrites.
    void ShiftResultType(Quantity changed);

    // The commit of an edit field: shift for the edited quantity (if any), remember the
    // result type, clamp the read-back values, restore the result type, solve.
    void CommitEdits(std::optional<Quantity> edited, EditedValues& values);

    // A Ctrl-click of a result button (ResultButton): fits the image to the screen and solves.
    void FitImageToScreen(int button);

    // Slider moves: the trackbar scroll code (the framework's ScrollCodes.h) or a wheel step
    // code, and the slider's position after its own move. The position a move works with
    // stays within the slider's range; when a maximum lies below its minimum, the minimum is
    // the only position.
    void TrackDistance(int code, int position);
    void TrackImageWidth(int code, int position);
    void TrackFocalLength(int code, int position);

    // Spin and wheel steps: a signed delta in centimetres or tenths of a millimetre, from
    // the value its field shows.
    void StepDistance(int delta);
    void StepImageWidth(int delta);
    void StepFocalLength(int delta);

    // The same steps after their result-type shift has been made: the spin controls move
    // the keyboard focus between the shift and the step, which may commit another field.
    void StepAfterShift(Quantity quantity, int delta);

    // Wheel step over a screen field: moves that side's centimetres in the record by delta
    // within the screen limits. The caller then shows the record and commits the field.
    void StepScreenSize(Side side, int delta, EditedValues& edited) const;

    // Wheel step over a slide field: takes every typed value (ClampInputs), then moves that
    // side by delta tenths of a millimetre within the slide limits. The caller then
    // refreshes the fields and commits the field.
    void StepSlideSize(Side side, int delta, EditedValues& edited);

    // The lens raster's snapping, in millimetres.
    double SnapNearest(std::int32_t targetTenths) const;
    double SnapUp(double current) const;
    double SnapDown(double current) const;

    // The three sliders' scales, set anew whenever a maximum changes. A maximum that is
    // not a multiple of the divisor cuts the range short.
    SliderScale FocalSliderScale() const;
    SliderScale DistanceSliderScale() const;
    SliderScale ImageWidthSliderScale() const;

    // The slider positions that show the current state.
    std::int32_t FocalSliderPosition() const;
    std::int32_t DistanceSliderPosition() const;
    std::int32_t ImageWidthSliderPosition() const;

    // The image width in the whole centimetres its field shows: truncated, as the decimal
    // value reads (a computed 2.70667 m shows 270, a typed 205 cm shows 205).
    std::int32_t ImageWidthFieldCm() const;
};
