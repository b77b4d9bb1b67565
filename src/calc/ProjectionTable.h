#pragma once

#include "ProjectionState.h"

#include <cstdint>
#include <vector>

// The image a lens throws at the calculator's current distance, as the calculator would
// show it, and how it sits on the screen.
struct ImageAtDistance {
    std::int32_t widthCm = 0;  // whole centimetres, truncated like the image-width field
    std::int32_t heightCm = 0; // whole centimetres by the same rule
    // Share of the screen's area that the image, centred on it, covers: whole percent,
    // truncated; 100 at most.
    std::int32_t coveragePercent = 0;
    bool overflow = false; // wider or higher than the screen (the preview's magenta outline)
};

// One lens of the projection table.
struct LensRow {
    double focalLength = 0.0; // millimetres
    // Where the projector stands when the image fills the screen (the fit of a Ctrl-click on
    // the distance's "Bepalen"), in metres; never clamped.
    double fitDistance = 0.0;
    bool fitDistanceInRange = true; // within the distance limits, as the field shows it
    ImageAtDistance landscape;      // the slide as it is
    ImageAtDistance upright;        // the slide turned a quarter (width and height swapped)
    bool current = false;           // the calculator's focal length
    bool listed = true;             // false only for a current focal length not in the list
};

// Distances of the distance table, in centimetres. Rows run from `from` up to `to` in steps
// of `step`; a step of 0 or less, or `to` below `from`, gives the one row `from`.
struct DistanceRange {
    std::int32_t fromCm = 200;
    std::int32_t toCm = 2000;
    std::int32_t stepCm = 100;
};

// More rows than this are left off (and the table says so).
inline constexpr int kMaxDistanceRows = 1000;

struct DistanceRow {
    double distance = 0.0;              // metres
    bool inRange = true;                // within the distance limits
    std::vector<std::int32_t> widthsCm; // image width per lens column, as the field shows it
};

struct DistanceTable {
    std::vector<double> focalLengths; // the lens columns, millimetres
    std::vector<DistanceRow> rows;
    bool cut = false; // rows beyond kMaxDistanceRows were left off
};

// The image as the state has it now, on its screen.
ImageAtDistance ImageOnScreen(const ProjectionState& state);

// The lens list's focal lengths within the focal limits, in list order (up to its
// terminator), in millimetres.
std::vector<double> ListedFocalLengths(const ProjectionState& state);

// The state as its fields show it: the distance to the centimetre, the focal length to the
// tenth of a millimetre. A computed distance or focal length carries more digits than the
// user sees; the table's rows are worked out from what the user sees.
ProjectionState AsShown(const ProjectionState& state);

// The row of one focal length at the distance the state's field shows; current marks the
// calculator's own lens, whose image width is the state's.
LensRow LensRowFor(const ProjectionState& state, double focalLength, bool current);

// One row per listed focal length, then the current focal length when it is not among them.
std::vector<LensRow> BuildLensRows(const ProjectionState& state);

// The image width of every listed lens at every distance of the range.
DistanceTable BuildDistanceTable(const ProjectionState& state, const DistanceRange& range);

// The image width of every lens at every distance of the range: each lens is a state whose
// focal length and slide give the width at a distance; focalLengths stays empty.
DistanceTable BuildDistanceTable(const ProjectionState& state,
                                 const std::vector<ProjectionState>& lenses,
                                 const DistanceRange& range);
