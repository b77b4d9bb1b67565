#include "EditedValues.h"
#include "ProjectionState.h"
#include "ScrollCodes.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>

namespace {

// The commit of a typed distance: shift, read and clamp every field, solve.
void BM_CommitEdits(benchmark::State& run) {
    const std::array<std::string, 4> typed{"7,5", "12.25", "0.125", "1e300"};
    ProjectionState state;
    EditedValues edited;
    edited.screenWidthCm = 300;
    edited.screenHeightCm = 200;
    edited.slideWidthText = "34.8";
    edited.slideHeightText = "23.4";
    edited.focalLengthText = "90.0";
    edited.imageWidthCm = 270;
    edited.resultSelection = ResultImageWidth;
    std::size_t i = 0;
    for (auto _ : run) {
        edited.distanceText = typed[i++ % typed.size()];
        state.CommitEdits(Quantity::Distance, edited);
        benchmark::DoNotOptimize(state.imageWidth);
    }
}
BENCHMARK(BM_CommitEdits);

// Dragging the focal slider across its range with the lens raster on.
void BM_TrackFocalLength(benchmark::State& run) {
    ProjectionState state;
    const SliderScale scale = state.FocalSliderScale();
    int position = scale.minimum;
    for (auto _ : run) {
        state.TrackFocalLength(TB_THUMBTRACK, position);
        state.lastFocalPosition = state.FocalSliderPosition();
        position = position == scale.maximum ? scale.minimum : position + 1;
        benchmark::DoNotOptimize(state.focalLength);
    }
}
BENCHMARK(BM_TrackFocalLength);

// A line step with the raster on: the next list value up or down.
void BM_TrackFocalLengthLineStep(benchmark::State& run) {
    ProjectionState state;
    int code = TB_LINEDOWN;
    for (auto _ : run) {
        state.TrackFocalLength(code, state.FocalSliderPosition());
        if (state.focalLength >= 300.0) {
            code = TB_LINEUP;
        } else if (state.focalLength <= 25.0) {
            code = TB_LINEDOWN;
        }
        benchmark::DoNotOptimize(state.focalLength);
    }
}
BENCHMARK(BM_TrackFocalLengthLineStep);

} // namespace
